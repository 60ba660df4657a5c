/*
 * Checks that a negative x scale on a node mirrors the picture, the touch area and the rig parts
 * below it about that node. Both tests begin with the node from Turned, at x = 100 with scale -1,
 * read world positions, and then set the scale to 1 to compare. Tap runs a frame after its push
 * and release, so the clicks can be counted as soon as it returns.
 */
#include <gmock/gmock.h>

#include "engine/gfx/image.h"
#include "engine/input/input.h"
#include "engine/input/touchable.h"
#include "engine/rig/rig.h"
#include "support/world_test.h"

// A character turns round by a negative x scale on a node above it: what it draws, where its parts are and where it
// takes a finger all mirror about that node, and nothing turns inside out.
namespace morvane {
namespace {

class Facing : public WorldTest {
 protected:
  Node& Turned() {
    Node& turned = scene.AddChild("Turned", {.position = {100, 0}, .sizeDelta = {200, 200}});
    turned.SetScale({-1, 1});
    return turned;
  }

  static void Tap(Vec2 at) {
    input::PushDown(0, at);
    input::PushUp(0, at);
    Frames();
  }
};

TEST_F(Facing, APictureAndAFingerMirrorAboutTheTurnedNode) {
  Node& turned = Turned();
  auto& picture = turned.AddChild<Image>("Picture", {.position = {30, 10}, .sizeDelta = {20, 40}});
  auto& target = turned.AddChild<Touchable>("Target", {.position = {30, 10}, .sizeDelta = {20, 40}});
  int clicks = 0;
  target.Click.Subscribe(target, [&clicks] { ++clicks; });
  Frames();

  // The child's local x is 30 and the node stands at 100, so its middle lands at 100 - 30 = 70;
  // unturned it would be at 130.
  const Rect rect = picture.GetNode().WorldRect();
  EXPECT_THAT(rect.Center(), IsAt(70, 10));
  EXPECT_FLOAT_EQ(rect.Width(), 20);
  EXPECT_FLOAT_EQ(rect.Height(), 40);
  // The rectangle's width stays positive, so it is the determinant's sign that tells that the
  // picture is mirrored.
  EXPECT_LT(picture.GetNode().WorldTransform().Determinant(), 0);

  Tap({130, 10});
  EXPECT_EQ(clicks, 0) << "where it stood before turning";
  Tap({70, 10});
  EXPECT_EQ(clicks, 1);
  turned.SetScale({1, 1});
  Tap({130, 10});
  EXPECT_EQ(clicks, 2) << "turned back";
}

TEST_F(Facing, ARigsPartsMirrorAndItsEventsKeepComing) {
  Node& turned = Turned();
  Rig& rig = turned.AddChild<Rig>("Ladybug", Placement::Filling(), "ladybug");
  Frames();
  const Vec2 head = rig.PartWorldPosition("head");
  turned.SetScale({1, 1});
  const Vec2 ahead = rig.PartWorldPosition("head");
  // Both offsets are measured from the node's own x, so mirrored ones differ in sign alone.
  EXPECT_NEAR(head.x - 100, -(ahead.x - 100), 0.01f);
  EXPECT_NEAR(head.y, ahead.y, 0.01f);
  EXPECT_GT(ahead.x, 100) << "she is drawn looking to the right";

  turned.SetScale({-1, 1});
  std::vector<std::string> completed;
  rig.Completed.Subscribe(rig, [&completed](std::string_view name) { completed.emplace_back(name); });
  rig.Play("action");
  Seconds(rig.ClipLength("action") + 0.1f);
  EXPECT_THAT(completed, testing::ElementsAre("action"));
}

}  // namespace
}  // namespace morvane
