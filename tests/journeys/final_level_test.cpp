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

}  // namespace
}  // namespace morvane::test
