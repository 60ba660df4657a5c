#include <gmock/gmock.h>

#include "support/player.h"

namespace morvane::test {
namespace {

// The last level of Naples, the last town of Italy, ends in the country's gift box, with three prizes.
constexpr int kLastLevelOfItaly = 9;

bool Overlap(const SeenNode& a, const SeenNode& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// On every shape of screen the box's dimmer hides all of the level-complete window behind it, the box wears the
// country gift's colours, and once it is open its prizes stand clear of the booster counters beside it.
TEST(GiftBox, DimsTheWholeScreenAndKeepsThePrizesClearOfTheCountersOnEveryShape) {
  struct Shape {
    const char* size;
    int width, height;
  };
  for (const Shape& shape :
       {Shape{"640x1136", 640, 1136}, Shape{"540x1260", 540, 1260}, Shape{"768x1024", 768, 1024}}) {
    SCOPED_TRACE(shape.size);
    Player player{{.size = shape.size, .offline = true}};
    player.SetPref("_firstLoading", false);
    player.SetPref("_currentLevelEn", kLastLevelOfItaly);
    player.SolveLevel();
    player.PlayOnwardUntil("the gift box", [&] { return player.Sees("GiftBox/TapToOpen/Text"); });
    const std::optional<SeenNode> dimmer = player.Find("Gift/GiftBox/Background");
    ASSERT_TRUE(dimmer.has_value());
    EXPECT_LE(dimmer->x, 0);
    EXPECT_LE(dimmer->y, 0);
    EXPECT_GE(dimmer->x + dimmer->width, shape.width);
    EXPECT_GE(dimmer->y + dimmer->height, shape.height);
    const std::optional<SeenNode> box = player.Find("GiftBox/Box/Rig");
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->rig, "gift_box");
    EXPECT_EQ(box->skin, "violet");

    player.Tap("GiftBox/TapToOpen");
    player.WaitUntil("the prizes", [&] { return player.Sees("GiftBox/Take/Primary"); });
    std::vector<SeenNode> prizes, counters;
    for (const SeenNode& node : player.Tree()) {
      if (node.path.ends_with("Prizes/Prize")) prizes.push_back(node);
      if (node.path.starts_with("Vfx/Boosters/View/Counter") && node.path.ends_with("/Plate")) counters.push_back(node);
    }
    EXPECT_EQ(prizes.size(), 3u);
    ASSERT_FALSE(counters.empty());
    for (const SeenNode& prize : prizes) {
      for (const SeenNode& counter : counters) EXPECT_FALSE(Overlap(prize, counter)) << counter.path;
    }
    player.ExpectNoClippedText();
  }
}

}  // namespace
}  // namespace morvane::test
