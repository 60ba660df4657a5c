/*
 * Follows a tutorial overlay through its whole life: it takes a button out of its panel, fades in,
 * accepts one tap, hands the button back and destroys itself. The counters sit outside the overlay
 * where they must outlive it.
 */
#include <gmock/gmock.h>

#include "dialogs/tutorials/base_custom_tutorial.h"
#include "support/world_test.h"

namespace morvane::dialogs {
namespace {

struct Overlay : BaseCustomTutorial {
  void OnStartShow() override { ++starts; }
  void OnFinishHide() override { ++*hides; }
  int starts = 0;
  // Points to a counter in the test, because the overlay is already destroyed when the count is
  // read. It must be set before the overlay hides, as OnFinishHide dereferences it.
  int* hides = nullptr;
};

struct CustomTutorial : WorldTest {
  Node& panel = scene.AddChild("Panel", {.position = {100, 50}});
  Node& button = panel.AddChild("Button", {.position = {20, -30}});
  Node& other = panel.AddChild("Other");
  Overlay& overlay = scene.AddChild("Overlay", Placement::Filling()).Add<Overlay>();
};

TEST_F(CustomTutorial, LiftsInPlaceTakesOneTapAfterTheFadeAndGivesBackWhereItWas) {
  int hides = 0;
  overlay.hides = &hides;
  Frames();
  // Taken before the lift, since the button's local position means something else under a new
  // parent.
  const Vec2 onScreen = button.WorldPosition();
  int taps = 0;
  bool lifted = false;
  // The lambda captures nothing and gets all it needs as parameters: those live in the coroutine's
  // frame, while captures would die with the temporary lambda at the first suspension.
  Spawn(&overlay, [](Overlay* tutorial, Ref<Node> element, int* count, bool* done) -> Task<> {
    co_await tutorial->Show({element}, [count] { ++*count; });
    *done = true;
  }(&overlay, &button, &taps, &lifted));
  Frames(3);
  ASSERT_TRUE(lifted);
  EXPECT_EQ(button.Parent(), &overlay.GetNode());
  EXPECT_THAT(button.WorldPosition(), IsAt(onScreen.x, onScreen.y));
  EXPECT_EQ(overlay.starts, 1);
  EXPECT_FALSE(overlay.GetNode().TakesInput()) << "Still fading in.";
  Seconds(0.4f);
  EXPECT_TRUE(overlay.GetNode().TakesInput());

  overlay.OnClick();
  overlay.OnClick();
  EXPECT_EQ(taps, 1);

  const Ref<Node> overlayNode = &overlay.GetNode();
  overlay.HideAndDestroy();
  // The button is back as soon as hiding starts, before the fade has run, and at index 0, ahead of
  // Other.
  EXPECT_EQ(button.Parent(), &panel);
  EXPECT_EQ(button.SiblingIndex(), 0);
  EXPECT_THAT(button.Position(), IsAt(20, -30));
  Seconds(0.4f);
  EXPECT_EQ(hides, 1);
  EXPECT_FALSE(overlayNode) << "Gone once faded out.";
  EXPECT_EQ(other.Parent(), &panel);
}

}  // namespace
}  // namespace morvane::dialogs
