/*
 * Drives the scene tree through whole frames and checks what holds across them: hook order,
 * destruction from inside a callback, reparenting, draw order, canvas size and scene loading.
 * Destroy does not take a node away at once; the node lives on to the end of the frame, so the
 * tests run frames before they count what is left. Draw order is read by joining the names of the
 * collected items into one string. The canvas cases and the held scene load go through the world
 * and scenes functions instead of nodes of their own.
 */
#include "engine/input/input.h"
#include "engine/scene/draw_order.h"
#include "engine/scene/scenes.h"
#include "engine/task/waits.h"
#include "engine/tween/tweens.h"
#include "support/world_test.h"

namespace morvane {
namespace {

using SceneTree = WorldTest;

// Writes a word for each hook into one string, so that the string shows the order of calls. It
// holds the caller's string by reference, and OnDestroy still writes to it, so the string must
// outlive the component.
class Diary : public Component {
 public:
  explicit Diary(std::string& lines) : _lines(lines) {}

 private:
  void OnCreate() override { _lines += "create "; }
  void OnEnable() override { _lines += "enable "; }
  void OnStart() override { _lines += "start "; }
  void Update() override { _lines += "update "; }
  void LateUpdate() override { _lines += "late "; }
  void OnPause(bool) override { _lines += "pause "; }
  void OnDisable() override { _lines += "disable "; }
  void OnDestroy() override { _lines += "destroy "; }

  std::string& _lines;
};

TEST_F(SceneTree, CallsHooksInOrderAndOnlyWhileActive) {
  std::string lines;
  Node& parent = scene.AddChild("Parent");
  parent.SetActive(false);
  parent.AddChild<Diary>("Child", {}, lines);
  Frames();
  parent.SetActive(true);
  Frames();
  world::SetPaused(true);
  // While the parent is inactive the frame that follows adds nothing, and switching it on again
  // gives enable without a second start.
  parent.SetActive(false);
  Frames();
  parent.SetActive(true);
  // The destroyed child still gets update and late in the frame under way, and disable and destroy
  // come after them. The second frame shows that nothing follows.
  parent.Destroy();
  Frames(2);
  EXPECT_EQ(lines, "create enable start update late pause disable enable update late disable destroy ");
}

// The loop has no way out, so the task ends only when its owner does. It touches the node once
// before its first wait and once more in the frame that the node still has, which makes the two
// touches expected below.
Task<> DestroyThenTouch(Node* node, int* touches) {
  node->Destroy();
  while (true) {
    node->SetX(static_cast<float>(++*touches));
    co_await NextFrame();
  }
}

// Each goes on using the node for as long as it is let; the sanitizers would see a use after its end.
TEST_F(SceneTree, ANodeMayDestroyItselfFromItsOwnTweenTaskOrHandler) {
  const int nodesBefore = world::LiveNodeCount();
  int touches = 0;

  Node& tweened = scene.AddChild("Tweened");
  // The first callback destroys the timeline's own target. The test runs for two seconds, longer
  // than the one-second move, so a timeline that lived on would reach FAIL.
  Timeline(tweened).AppendCallback([&] { tweened.Destroy(); }).Append(tween::MoveX(tweened, 9, 1)).AppendCallback([] {
    FAIL();
  });

  Node& tasked = scene.AddChild("Tasked");
  Spawn(tasked, DestroyThenTouch(&tasked, &touches));

  auto& button = scene.AddChild<Touchable>("Button", Placement{}.Sized(100, 100));
  // A frame passes between the push and the release, so the button has gone by then and its Up
  // handler must stay silent.
  button.Down.Subscribe(button, [&](const Pointer&) { button.GetNode().Destroy(); });
  button.Up.Subscribe(button, [](const Pointer&) { FAIL(); });
  input::PushDown(0, {});
  Frames();
  input::PushUp(0, {});
  Seconds(2);

  EXPECT_EQ(touches, 2);
  EXPECT_EQ(world::LiveNodeCount(), nodesBefore);
  EXPECT_EQ(tween::LiveCount() + tasks::LiveCount(), 0);
}

// An event that nobody touches again must not hold the handlers of the nodes that have gone, nor what they capture.
TEST_F(SceneTree, AnEventLetsGoOfAGoneNodesHandlersWithItsFrame) {
  Event<> event;
  const int before = LiveSubscriptionCount();
  Node& kept = scene.AddChild("Kept");
  Node& doomed = scene.AddChild("Doomed");
  const auto captured = std::make_shared<int>();
  event.Subscribe(kept, [] {});
  event.Subscribe(doomed, [captured] {});
  doomed.Destroy();
  Frames();
  EXPECT_EQ(LiveSubscriptionCount(), before + 1);
  // The one owner left is the local variable: the copy inside the handler has been freed although
  // the event was never raised.
  EXPECT_EQ(captured.use_count(), 1);
  EXPECT_TRUE(event.HasSubscribers());
}

TEST_F(SceneTree, ReparentingKeepsTheWorldPlaceAndTheTouch) {
  Node& from = scene.AddChild("From", {.position = {100, 50}, .sizeDelta = {200, 100}});
  from.SetScale({-2, 2});
  from.SetRotation(30);
  Node& to = scene.AddChild("To", {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .sizeDelta = {50, 50}});
  to.SetScale(0.5f);
  auto& moved = from.AddChild<Touchable>("Moved", Placement::Filling());
  // The filled node is 200 by 100, so this point lies 10 units inside a corner, where a wrong
  // scale, flip or angle would show.
  const Vec2 corner = moved.GetNode().ToWorld({90, 40});

  moved.GetNode().SetParent(to, Keep::WorldPlace);
  // The node keeps its size in its own units although its new parent is only 50 by 50. The change
  // of parent scale from 2 to 0.5 has to be made up by the node's own scale, four times as large.
  EXPECT_THAT(moved.GetNode().Size(), IsAt(200, 100));
  EXPECT_THAT(moved.GetNode().ToWorld({90, 40}), IsAt(corner.x, corner.y));
  EXPECT_EQ(input::HitTest(corner), &moved);
  // The target is now the parent of the moved node, so this would close a ring in the tree.
  EXPECT_THROW(to.SetParent(moved.GetNode(), Keep::LocalPlace), std::logic_error);
}

TEST_F(SceneTree, SortingLiftsANodeOutOfOrderAndClip) {
  Node& clipper = scene.AddChild("Clipper", Placement{}.Sized(10, 10));
  clipper.SetClipsChildren(true);
  clipper.AddChild("Lifted").SetSorting(SortingType::Dialogs);
  clipper.AddChild("Clipped");
  scene.AddChild("Hidden").SetVisible(false);
  scene.AddChild("Under").SetSorting(SortingType::Default, -1);

  DrawOrder order;
  order.Collect(scene);
  std::string names;
  // A star marks an item clipped to the ten-unit box. Clipper itself has none, since the clip is
  // for its children, and Lifted has none because its own sorting takes it out of the clip as well
  // as to the end. Under comes before the root through its order of -1, and Hidden is not
  // collected.
  for (const DrawItem& item : order.Items()) names += item.node->Name() + (item.clip.Width() == 10 ? "* " : " ");
  EXPECT_EQ(names, "Under Scene Clipper Clipped* Lifted ");
}

// Few sortings keep each in the tree's order; many are put in order outright. Both draw by layer, then by order,
// then by place in the tree, and a child draws with its parent's sorting unless it has its own.
TEST_F(SceneTree, SortingPutsLayersThenOrdersThenTheTreeInOrder) {
  for (const int sortings : {3, 12}) {
    Node& root = scene.AddChild("Root");
    std::string expected;
    std::vector<std::string> lifted(sortings);
    for (int i = 0; i < sortings; ++i) {
      // Orders from the highest down, in two layers, so that the tree's order is the opposite of the drawing's.
      const int order = sortings - i;
      Node& group = root.AddChild("G" + std::to_string(i));
      group.SetSorting(i % 2 ? SortingType::Dialogs : SortingType::Foreground, order);
      group.AddChild("C" + std::to_string(i));
      root.AddChild("Plain" + std::to_string(i));
      expected += "Plain" + std::to_string(i) + " ";
    }
    // Orders fall as i rises, so each layer is read from the last group back. With 3 sortings the
    // orders are 3, 2 and 1, and the groups draw as G2 C2 G0 C0 in Foreground, then G1 C1 in
    // Dialogs, after Root and the plain nodes.
    for (const SortingType layer : {SortingType::Foreground, SortingType::Dialogs}) {
      for (int i = sortings - 1; i >= 0; --i) {
        if ((i % 2 ? SortingType::Dialogs : SortingType::Foreground) != layer) continue;
        expected += "G" + std::to_string(i) + " C" + std::to_string(i) + " ";
      }
    }
    DrawOrder order;
    order.Collect(root);
    std::string names;
    for (const DrawItem& item : order.Items()) names += item.node->Name() + " ";
    EXPECT_EQ(names, "Root " + expected) << sortings << " sortings";
    // Again, into what the first collection left behind.
    order.Collect(root);
    std::string again;
    for (const DrawItem& item : order.Items()) again += item.node->Name() + " ";
    EXPECT_EQ(again, names);
    root.Destroy();
  }
}

TEST_F(SceneTree, TheCanvasGrowsOnOneAxisWithinItsLimits) {
  // A narrow screen keeps the width of 640 and grows in height: 640 * 1260 / 540 = 1493.33. A wide
  // one keeps the height of 1136 and grows in width: 1136 * 768 / 1024 = 852. That is also the
  // widest it gets, so 2000 by 1000 gives the same canvas.
  const std::pair<Vec2, Vec2> cases[] = {
      {{540, 1260}, {640, 1493.33f}}, {{768, 1024}, {852, 1136}}, {{2000, 1000}, {852, 1136}}};
  for (const auto& [pixels, canvas] : cases) {
    world::SetScreen({.pixels = pixels});
    EXPECT_THAT(world::CanvasSize(), IsAt(canvas.x, canvas.y));
    // Pixels count from the top left corner with y going down, while the canvas has its origin in
    // the middle with y going up. The middle of the top edge is therefore at half the canvas
    // height.
    EXPECT_THAT(world::FromPixels({pixels.x / 2, 0}), IsAt(0, canvas.y / 2));
  }
}

TEST_F(SceneTree, AHeldSceneReplacesTheOthersOnlyWhenAllowed) {
  Ref<Node> kept;
  scenes::Register("First", [&](Node& first) { kept = first.AddChild("Kept"); });
  scenes::Register("Second", [](Node&) {});
  scenes::LoadNow("First");
  scenes::KeepAcrossLoads(*kept);

  scenes::HeldLoad load("Second");
  // Without leave to activate, the load comes close to its end and waits there, with Second not
  // yet counted as loaded.
  Frames(3);
  EXPECT_GE(load.Progress(), 0.88f);
  EXPECT_FALSE(scenes::IsLoaded("Second"));
  load.AllowActivation();
  Frames();
  // The kept node belonged to First, so its reference still holding shows that it outlived the
  // scene it was made in.
  EXPECT_TRUE(load.IsDone() && scenes::IsLoaded("Second") && kept);
  EXPECT_FALSE(scenes::IsLoaded("First"));
}

}  // namespace
}  // namespace morvane
