#include <gmock/gmock.h>

#include "support/player.h"

namespace morvane::test {
namespace {

// The last level of Johannesburg ends in the town's gift box.
constexpr int kLastLevelOfJohannesburg = 15;

// On every shape of screen the box's dimmer hides all of the level-complete window behind it, and the box wears the
// town gift's colours.
TEST(GiftBox, DimsTheWholeScreenBehindTheBoxOnEveryShape) {
  struct Shape {
    const char* size;
    int width, height;
  };
  for (const Shape& shape :
       {Shape{"640x1136", 640, 1136}, Shape{"540x1260", 540, 1260}, Shape{"768x1024", 768, 1024}}) {
    SCOPED_TRACE(shape.size);
    Player player{{.size = shape.size, .offline = true}};
    player.SetPref("_firstLoading", false);
    player.SetPref("_currentLevelEn", kLastLevelOfJohannesburg);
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
    EXPECT_EQ(box->skin, "yellow");
    player.ExpectNoClippedText();
  }
}

}  // namespace
}  // namespace morvane::test
