#include <gmock/gmock.h>

#include "support/player.h"

namespace morvane::test {
namespace {

class FinalLevel : public testing::Test {
 protected:
  void SetUp() override {
    player.SolveLevel();
    player.WaitForWindow("FinalLevelDialog");
  }

  Player player{{.offline = true}};
};

TEST_F(FinalLevel, TheFirstLevelIsPraisedAndItsNextButtonStartsTheSecond) {
  EXPECT_EQ(player.Text("Ribbon/Title"), "Level passed!");
  EXPECT_EQ(player.Text("TownRow/Town"), "Venice");
  player.WaitUntil("the bar has moved on", [&] { return player.Text("Progress/Amount") == "1/5"; });
  EXPECT_EQ(player.Text("Paper/Primary"), "Level 2");
  player.ExpectNoClippedText();

  player.Tap("Paper/Primary");
  player.WaitUntil("the window has gone", [&] { return player.Windows().empty(); });
  player.PlayOnward();
  EXPECT_EQ(player.LevelNumber(), 1);
}

TEST_F(FinalLevel, NeitherTheBackKeyNorASecondTapActsTwice) {
  player.WaitUntil("the next button answers", [&] { return player.CanTap("Paper/Primary"); });
  for (int press = 0; press < 3; ++press) player.Back();
  player.Wait(1);
  EXPECT_TRUE(player.HasWindow("FinalLevelDialog")) << "The back key must not close it.";

  const SeenNode next = *player.Find("Paper/Primary");
  player.TapAt(next.CenterX(), next.CenterY());
  player.TapAt(next.CenterX(), next.CenterY());
  player.Back();
  player.PlayOnward();
  EXPECT_EQ(player.LevelNumber(), 1) << "Two taps must not skip a level.";
}

// Taps the next button's place and presses Escape in every frame from the last word on, so that some land while the
// window comes in and some while it goes.
TEST(FinalLevelHammered, NothingActsTwiceOrSticks) {
  constexpr std::string_view kNext = "FinalLevelDialog/Panel/Frame/Paper/Primary";
  Player scout{{.offline = true}};
  scout.SolveLevel();
  scout.WaitUntil("the next button answers", [&] { return scout.CanTap(kNext); });
  const SeenNode next = *scout.Find(kNext);

  Player player{{.offline = true}};
  player.SolveLevel();
  for (int frame = 0; frame < 200; ++frame) {
    player.TapAt(next.CenterX(), next.CenterY());
    player.Back();
  }
  player.PlayOnward();
  EXPECT_EQ(player.LevelNumber(), 1);
  EXPECT_THAT(player.Windows(), testing::IsEmpty());
}

}  // namespace
}  // namespace morvane::test
