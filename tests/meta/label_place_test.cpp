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

// Towns close together: the first takes its place under its pin; the second would cover the first's name there, so
// it goes over its own pin; the third has room neither under its pin nor over it nor to its right, and goes to its
// left; the fourth, blocked under its pin by the third's pin, goes over it; the fifth has room nowhere, and shows no
// name rather than cover a name or a pin.
TEST(LabelPlace, NamesOfNeighbouringTownsKeepClearOfEachOtherAndOfThePins) {
  const LabelSpacing spacing{.below = 4, .above = 50, .margin = 8, .beside = 4, .pin = {30, 44}};
  const Vec2 pins[] = {{0, 0}, {100, -20}, {-100, -20}, {-100, 50}, {-200, 30}};
  const Vec2 names[] = {{120, 30}, {120, 30}, {120, 30}, {120, 30}, {120, 30}};
  const std::vector<std::optional<Vec2>> placed = PlaceLabels(pins, names, kScreen, spacing);
  const std::optional<Vec2> expected[] = {Vec2{0, -19}, Vec2{0, 65}, Vec2{-79, 22}, Vec2{0, 65}, std::nullopt};
  ASSERT_EQ(placed.size(), std::size(expected));
  for (size_t i = 0; i < placed.size(); ++i) {
    ASSERT_EQ(placed[i].has_value(), expected[i].has_value()) << i;
    if (!placed[i]) continue;
    EXPECT_FLOAT_EQ(placed[i]->x, expected[i]->x) << i;
    EXPECT_FLOAT_EQ(placed[i]->y, expected[i]->y) << i;
  }
}

// A vehicle that stands on a pin, as one does as it sets off, sends the town's name over the pin, beside it or over the
// vehicle, as long as that stays near the pin.
TEST(LabelPlace, ANameMakesWayForAVehicleOnItsPin) {
  const LabelSpacing spacing{.below = 4, .above = 50, .margin = 8, .beside = 4, .pin = {30, 44}};
  const Vec2 pins[] = {{0, 0}};
  const Vec2 names[] = {{120, 30}};
  const struct {
    Rect vehicle;
    std::optional<Vec2> offset;
  } cases[] = {{Rect::Around({0, 0}, {90, 90}), Vec2{0, 65}},
               {Rect::Around({0, 20}, {30, 130}), Vec2{79, 22}},
               {Rect::Around({62, 20}, {154, 130}), Vec2{-79, 22}},
               // Larger, it stands over the pin's head and its sides: the name goes over the vehicle.
               {Rect::Around({0, 10}, {110, 110}), Vec2{0, 84}},
               {Rect::Around({0, 20}, {400, 400}), std::nullopt}};
  for (const auto& [vehicle, offset] : cases) {
    const std::vector<std::optional<Vec2>> placed = PlaceLabels(pins, names, kScreen, spacing, {&vehicle, 1});
    ASSERT_EQ(placed[0].has_value(), offset.has_value()) << vehicle.Width();
    if (offset) EXPECT_EQ(*placed[0], *offset) << vehicle.Width();
  }
}

// A button over the map hides no name: one that would lie under it goes over its pin, or is not shown.
TEST(LabelPlace, NamesKeepClearOfButtonsOverTheMap) {
  const LabelSpacing spacing{.below = 4, .above = 50, .margin = 8, .pin = {30, 44}};
  const Vec2 pins[] = {{-250, 420}, {250, 300}};
  const Vec2 names[] = {{120, 30}, {120, 30}};
  const Rect buttons[] = {Rect::Around({-250, 380}, {80, 80}), Rect::Around({250, 300}, {80, 200})};
  const std::vector<std::optional<Vec2>> placed = PlaceLabels(pins, names, kScreen, spacing, buttons);
  ASSERT_TRUE(placed[0].has_value());
  EXPECT_FLOAT_EQ(placed[0]->y, 65);
  EXPECT_FALSE(placed[1].has_value());
}

}  // namespace
}  // namespace morvane::meta
