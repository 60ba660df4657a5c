#include "meta/kitchen/kitchen_scroller.h"

#include "engine/input/input.h"
#include "engine/widgets/scroll_view.h"
#include "support/world_test.h"
#include "ui/button.h"

namespace morvane::meta {
namespace {

// A kitchen five screens wide with its two arrows. The chains of the kitchen (a new order, a souvenir to show) wait
// for its turns, and hold its buttons until then.
class KitchenTurn : public WorldTest {
 protected:
  static constexpr Vec2 kRightArrow{150, 0};

  KitchenTurn() { view.Content().SetWidth(2000); }

  static void PressRightArrow() {
    input::PushDown(0, kRightArrow);
    Frames();
    input::PushUp(0, kRightArrow);
    Frames();
  }

  ScrollView& view = scene.AddChild<ScrollView>("Scroller", Placement{}.Sized(400, 400), Stack::Axis::Horizontal);
  ui::Button& left = scene.AddChild<ui::Button>("Left", Placement{.position = {-150, 0}}.Sized(40, 40));
  ui::Button& right = scene.AddChild<ui::Button>("Right", Placement{.position = kRightArrow}.Sized(40, 40));
  KitchenScroller& scroller = scene.Add<KitchenScroller>(view, left, right);
  int finished = 0;
  int replacedFinished = 0;
};

TEST_F(KitchenTurn, AFingerOnAnArrowStopsTheTurnAndTheChainGoesOn) {
  scroller.MoveHorizontal(1800, [this] { ++finished; });
  Seconds(0.3f);
  const float stoppedNear = view.NormalizedPosition();
  ASSERT_GT(stoppedNear, 0);
  ASSERT_LT(stoppedNear, 1);
  PressRightArrow();
  EXPECT_EQ(finished, 1);
  Seconds(3);
  EXPECT_EQ(finished, 1);
}

TEST_F(KitchenTurn, ATurnThatReplacesAnotherLetsBothChainsGoOn) {
  scroller.MoveHorizontal(1800, [this] { ++replacedFinished; });
  Seconds(0.3f);
  scroller.MoveHorizontal(200, [this] { ++finished; });
  EXPECT_EQ(replacedFinished, 1);
  EXPECT_EQ(finished, 0);
  Seconds(3);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(replacedFinished, 1);
  EXPECT_FLOAT_EQ(view.NormalizedPosition(), 0);
}

// Cut into pages as wide as the screen, the kitchen never rests between two: not after a turn to something on it, an
// arrow, or a finger that drags and lets go.
TEST_F(KitchenTurn, AKitchenOfPagesRestsOnWholePages) {
  scroller.SetPages(5);
  // Half way into the third page, it is the third page that comes.
  scroller.MoveHorizontal(900, [this] { ++finished; });
  Seconds(2);
  EXPECT_EQ(finished, 1);
  EXPECT_FLOAT_EQ(view.NormalizedPosition(), 0.5f);

  // A short press of an arrow turns one whole page.
  PressRightArrow();
  Seconds(2);
  EXPECT_FLOAT_EQ(view.NormalizedPosition(), 0.75f);

  // A finger that drags a little less than half a page back lets it spring back; a little more turns it.
  for (const auto& [drag, rests] : {std::pair{150.f, 0.75f}, std::pair{250.f, 0.5f}}) {
    input::PushDown(0, {0, 0});
    Frames();
    for (int step = 1; step <= 10; ++step) {
      input::PushMove(0, {drag * static_cast<float>(step) / 10, 0});
      Seconds(0.1f);
    }
    Seconds(0.3f);
    input::PushUp(0, {drag, 0});
    Seconds(2);
    EXPECT_FLOAT_EQ(view.NormalizedPosition(), rests) << "dragged by " << drag;
  }
}

}  // namespace
}  // namespace morvane::meta
