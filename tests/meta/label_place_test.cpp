#include <gmock/gmock.h>

#include "meta/map/label_place.h"

namespace morvane::meta {
namespace {

// A phone's screen with its origin in the middle, and a name a little wider than "Constantine".
const Rect kScreen{{-320, -568}, {320, 568}};
constexpr Vec2 kName{150, 30};
constexpr LabelSpacing kSpacing{.below = 18, .above = 20, .margin = 8};

struct Case {
  const char* where;
  Vec2 pin;
  std::optional<Vec2> offset;
};

TEST(LabelPlace, KeepsTheNameWholeOnTheScreenBesideItsPin) {
  const Case cases[] = {
      {"in the middle: centred under the pin", {0, 0}, Vec2{0, -33}},
      {"by the left edge: pushed right", {-300, 0}, Vec2{63, -33}},
      {"as far left as the name can follow", {-305, 0}, Vec2{68, -33}},
      {"by the right edge: pushed left", {290, 100}, Vec2{-53, -33}},
      {"near the bottom: over the pin", {0, -540}, Vec2{0, 35}},
      {"in the bottom left corner: over and to the right", {-310, -550}, Vec2{73, 35}},
      {"in the bottom right corner: over and to the left", {306, -556}, Vec2{-69, 35}},
      {"near the top: under the pin, where there is room", {0, 560}, Vec2{0, -33}},
      {"in the top left corner", {-308, 555}, Vec2{71, -33}},
      // Past these the name would have to leave its pin, so it is not shown at all.
      {"on the left edge", {-315, 0}, std::nullopt},
      {"on the right edge", {319, -200}, std::nullopt},
      {"far to the left", {-900, 0}, std::nullopt},
      {"below the screen", {0, -700}, std::nullopt},
      {"just above the screen, where its name would hang down into it", {0, 575}, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<Vec2> offset = PlaceLabel(c.pin, kName, kScreen, kSpacing);
    ASSERT_EQ(offset.has_value(), c.offset.has_value()) << c.where;
    if (!offset) continue;
    EXPECT_FLOAT_EQ(offset->x, c.offset->x) << c.where;
    EXPECT_FLOAT_EQ(offset->y, c.offset->y) << c.where;
    const Rect name = Rect::Around(c.pin + *offset, kName);
    EXPECT_TRUE(kScreen.Contains(name.min) && kScreen.Contains(name.max)) << c.where;
  }
}

TEST(LabelPlace, ANameWiderThanTheScreenIsNotShown) {
  EXPECT_FALSE(PlaceLabel({0, 0}, {700, 30}, kScreen, kSpacing).has_value());
}

}  // namespace
}  // namespace morvane::meta
