#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/player.h"
#include "support/wheel_document.h"

// What a player sees is whole and uncovered from a tall phone to a tablet: the controls near the edges stay on the
// screen, and what shows over them for a moment leaves them readable.
namespace morvane::test {
namespace {

struct ScreenFit : testing::TestWithParam<const char*> {
  ScreenFit() : player({.size = GetParam(), .offline = true}) {}

  // The window, in the tree's pixels.
  SeenNode Screen() const {
    SeenNode screen;
    const std::string size = GetParam();
    screen.width = std::stof(size.substr(0, size.find('x')));
    screen.height = std::stof(size.substr(size.find('x') + 1));
    return screen;
  }

  // Everything drawn under `folder` lies on the screen.
  void ExpectOnTheScreen(std::string_view folder) {
    int drawn = 0;
    for (const SeenNode& node : player.Tree()) {
      const bool draws = (!node.image.empty() || !node.text.empty()) && node.width > 0 && node.height > 0;
      if (!draws || node.path.find(folder) == std::string::npos) continue;
      ++drawn;
      EXPECT_TRUE(node.Within(Screen())) << node.path << " at " << node.x << ", " << node.y << " size " << node.width
                                         << " x " << node.height;
    }
    EXPECT_GT(drawn, 0) << "Nothing of " << folder << " is in sight.";
  }

  Player player;
};

TEST_P(ScreenFit, TheCoinCounterShowsWholeWithItsPlus) {
  player.PlayOnward();
  player.WaitFor("TopBar/Coins/Plus");
  ExpectOnTheScreen("/TopBar/Coins/");
}

// The kitchen's wheel stands near the right edge: the glove that points at it stays on the screen all through its
// bounce.
TEST_P(ScreenFit, TheWheelTutorialsGloveStaysOnTheScreen) {
  player.SetRemote("MvDailyBonusSettings", PlainWheel());
  player.SolveLevel();
  player.PlayOnwardUntil("the wheel", [&] { return player.HasWindow("WheelFortuneDialog"); });
  player.WaitUntil("the wheel's close button", [&] { return player.CanTap("WheelFortuneDialog/Panel/Column/Close"); });
  player.Tap("WheelFortuneDialog/Panel/Column/Close");
  player.WaitUntil("the wheel to close", [&] { return player.Windows().empty(); });
  player.Tap("KitchenButton");
  player.WaitForScreen("Kitchen");
  player.WaitUntil("the wheel's tutorial", [&] {
    const std::optional<SeenNode> glove = player.Find("TutorialDialog/Panel/Pointer");
    return glove && glove->width > 0;
  });
  for (int look = 0; look < 6; ++look) {
    player.Wait(0.13f);
    ExpectOnTheScreen("TutorialDialog/Panel/Pointer");
  }
}

// The chef's sign of a returning player's gift hangs from behind the top bar, and the letters that open under it
// sparkle under it too.
TEST_P(ScreenFit, TheWelcomeBackSignLeavesTheTopBarAndItsMessageUncovered) {
  player.SetRemote("MvStartSessionOpenLetters", 0);
  player.SolveLevel();
  player.PlayOnward();
  player.SetRemote("MvStartSessionOpenLetters", 2);
  player.Restart(3600);
  player.PlayOnwardUntil("the sign", [&] { return player.Sees("BoardWithRope/Sign/Message"); });
  player.WaitUntil("a letter to open", [&] { return player.Sees("LetterView/ActivateParticleSystem"); });

  const std::vector<SeenNode> tree = player.Tree();
  const auto at = [&](std::string_view name) {
    return std::ranges::find_if(tree, [name](const SeenNode& node) { return node.path.ends_with(name); });
  };
  ASSERT_NE(at("Sign/Message"), tree.end());
  EXPECT_LT(at("LetterView/ActivateParticleSystem"), at("BoardWithRope/Sign")) << "A burst is drawn over the sign.";
  float barFoot = 0;
  for (const SeenNode& node : tree) {
    if (node.path.find("/TopBar/") != std::string::npos) barFoot = std::max(barFoot, node.y + node.height);
  }
  int ropes = 0;
  for (const SeenNode& node : tree) {
    if (!node.path.ends_with("BoardWithRope/Sign/Rope")) continue;
    ++ropes;
    EXPECT_GE(node.y, barFoot - 1) << "A rope shows across the top bar, down to " << node.y + node.height;
  }
  EXPECT_EQ(ropes, 2);
}

INSTANTIATE_TEST_SUITE_P(EveryShape, ScreenFit, testing::Values("640x1136", "480x1120", "1536x2048"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           const std::string size = info.param;
                           return size == "640x1136" ? "Phone" : size == "480x1120" ? "TallPhone" : "Tablet";
                         });

}  // namespace
}  // namespace morvane::test
