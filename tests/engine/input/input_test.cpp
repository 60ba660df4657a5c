/*
 * Pushes pointer events and compares what the targets heard with a written-out string. Events wait
 * for the next frame, so those pushed before one Frames call are handled together, in order.
 * Target adds a touchable that notes its name on being entered and on being clicked, and Stroke is
 * a press and a release within one frame.
 */
#include "engine/input/input.h"

#include "engine/widgets/scroll_view.h"
#include "support/world_test.h"

namespace morvane {
namespace {

class Input : public WorldTest {
 protected:
  Touchable& Target(Node& parent, std::string name, Vec2 position, float side = 40) {
    auto& target = parent.AddChild<Touchable>(name, {.position = position, .sizeDelta = Vec2(side)});
    // The name is captured by value, as the handlers outlive this call.
    target.Enter.Subscribe(target, [this, name](const Pointer&) { notes += ">" + name + " "; });
    target.Click.Subscribe(target, [this, name] { notes += name + "! "; });
    return target;
  }

  static void Stroke(Vec2 from, Vec2 to) {
    input::PushDown(0, from);
    input::PushUp(0, to);
    Frames();
  }

  std::string notes;
};

TEST_F(Input, AStrokeWithinOneFrameEntersAllThatItCrosses) {
  Target(scene, "a", {-200, 0});
  Target(scene, "b", {0, 0});
  Target(scene, "c", {200, 0});
  Stroke({-200, 0}, {200, 0});
  EXPECT_EQ(notes, ">a >b >c ");
}

TEST_F(Input, TheFrontTargetTakesThePressUnlessItLetsItThrough) {
  Target(scene, "back", {}, 200);
  Touchable& front = Target(scene, "front", {}, 100);
  front.hitFilter = [](Vec2 point) { return point.x > 0; };
  Stroke({10, 0}, {10, 0});
  Stroke({-10, 0}, {-10, 0});
  // Not interactable, the front still takes the press and nobody is told; once its node takes no
  // input, the press reaches the back.
  front.SetInteractable(false);
  Stroke({10, 0}, {10, 0});
  front.GetNode().SetTakesInput(false);
  Stroke({10, 0}, {10, 0});
  EXPECT_EQ(notes, ">front front! >back back! >back back! ");
}

TEST_F(Input, HoverAPauseAndASecondFingerClickNothing) {
  Target(scene, "a", {});
  Target(scene, "b", {100, 0});
  input::SetMultiTouch(false);
  input::PushMove(0, {100, 0});
  input::PushDown(0, {});
  // With multi-touch off the second finger is ignored, and the pause before the release keeps the
  // first from clicking.
  input::PushDown(1, {100, 0});
  input::PushUp(1, {100, 0});
  Frames();
  input::SetMultiTouch(true);
  world::SetPaused(true);
  input::PushUp(0, {});
  Frames();
  EXPECT_EQ(notes, ">a ");
}

TEST_F(Input, AListTakesADragFromItsRowFlingsAndSpringsBack) {
  auto& list = scene.AddChild<ScrollView>("List", Placement{}.Sized(200, 200));
  list.Content().SetHeight(1000);
  // The content overhangs by 1000 - 200 = 800, so at offset 0 a child at y 400 lies in the middle
  // of the view.
  Target(list.Content(), "row", {0, 400}, 200);
  Stroke({0, -40}, {0, 40});
  EXPECT_EQ(notes, ">row ");
  EXPECT_FLOAT_EQ(list.Offset(), 80);

  input::PushWheel({}, -100);
  Frames();
  EXPECT_FLOAT_EQ(list.NormalizedPosition(), 1);
  input::PushDown(0, {0, 0});
  input::PushMove(0, {0, 60});
  Frames();
  EXPECT_GT(list.Offset(), list.MaxOffset());
  input::PushUp(0, {0, 60});
  Seconds(2);
  EXPECT_FLOAT_EQ(list.NormalizedPosition(), 1);

  input::PushDown(0, {0, 0});
  input::PushMove(0, {0, -40});
  Frames();
  input::PushUp(0, {0, -40});
  Seconds(1);
  // The finger moved 40; the rest of the distance comes from the fling after its release.
  EXPECT_LT(list.Offset(), list.MaxOffset() - 100);
}

TEST_F(Input, AButtonThatHoldsItsPressKeepsItsListStillAndClicksOnComingBack) {
  auto& list = scene.AddChild<ScrollView>("List", Placement{}.Sized(200, 200));
  list.Content().SetHeight(1000);
  Target(list.Content(), "button", {0, 400}, 80).holdsPress = true;
  input::PushDown(0, {0, 0});
  // 60 is outside the button's half side of 40 and 10 is back inside, hence two entries.
  input::PushMove(0, {0, 60});
  Frames();
  input::PushMove(0, {0, 10});
  input::PushUp(0, {0, 10});
  Frames();
  EXPECT_FLOAT_EQ(list.Offset(), 0);
  EXPECT_EQ(notes, ">button >button button! ");
}

}  // namespace
}  // namespace morvane
