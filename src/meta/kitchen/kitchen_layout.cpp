#include "engine/gfx/image.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/scroll_view.h"
#include "mechanics/ranks/skill_points_views.h"
#include "meta/daily/daily_level_view.h"
#include "meta/kitchen/kitchen_controller.h"
#include "meta/kitchen/kitchen_hooks.h"
#include "meta/kitchen/kitchen_scroller.h"
#include "meta/kitchen/punch_button.h"
#include "meta/kitchen/rewards.h"
#include "meta/kitchen/timer_view.h"
#include "meta/kitchen/wall_clock.h"
#include "presentation/widgets/coins_view.h"
#include "ui/box.h"

namespace morvane::meta {
namespace {

// The picture is two screens wide and as tall as the screen. Heights below count from the floor of the picture,
// those above from its top, so a taller screen shows more wall.
constexpr float kContentWidth = 1400;
constexpr float kStartPosition = 0.5f;
constexpr float kCounterHeight = 250;
constexpr float kTilesTop = 540;
constexpr float kAwningHeight = 132;

// Where things stand along the kitchen, from its left end.
constexpr float kOvenX = 215;
constexpr float kClockX = 470;
constexpr float kWindowX = 740;
constexpr float kPanelX = 700;
constexpr float kShelvesX = 1160;

constexpr int kSouvenirsOnAShelf = 5;
constexpr float kSouvenirSize = 80;
constexpr float kSouvenirStep = 78;
constexpr float kFirstShelfDown = 300;
constexpr float kShelfStep = 120;
constexpr TextStyle kUnknownStyle{.font = Font::Black, .size = 40, .color = Color::Hex(0xC9A77A), .wrap = false};

constexpr Vec2 kPanelSize{720, 560};
constexpr float kPlayButtonUp = 108;
constexpr Vec2 kPlayButtonSize{380, 112};
constexpr float kArrowUp = 660;
constexpr float kTopBarDown = 44;
constexpr Vec2 kRanksAt{136, -44};
constexpr Vec2 kRanksSize{230, 60};
constexpr Vec2 kSlotSize{88, 88};
constexpr float kSlotStep = 96;
constexpr float kFireFlicker = 0.9f;

Placement FromFloor(float x, float up) { return ui::At({0, 0}, {x, up}); }
Placement FromTop(float x, float down) { return ui::At({0, 1}, {x, -down}); }

struct Prop {
  const char* name;
  const char* sprite;
  float x;
  Vec2 size;
};

// What stands on the counter, in front of the tiles.
constexpr Prop kCounterProps[] = {
    {"Tomato", "kitchen/tomatoes", 60, {78, 78}}, {"Garlic", "kitchen/garlic", 118, {60, 60}},
    {"Flour", "kitchen/flour", 1050, {92, 112}},  {"Basil", "kitchen/basil_pot", 1245, {84, 84}},
    {"Cheese", "kitchen/cheese", 1310, {84, 84}}, {"Oil", "kitchen/olive_oil", 1372, {50, 118}},
};

}  // namespace

void KitchenController::Layout() {
  ui::Box screen(this);
  scrollView = &GetNode().AddChild<ScrollView>("Scroller", Placement::Filling(), Stack::Axis::Horizontal);
  Node& content = scrollView->Content();
  content.SetSize({kContentWidth, world::CanvasSize().y});
  rewards = &GetNode().Add<Rewards>(*this);
  LayOutPicture(content);
  LayOutControls();
  scrollView->SetNormalizedPosition(kStartPosition);
}

void KitchenController::LayOutPicture(Node& node) {
  ui::Box content(node);
  content.Image({.name = "Wall", .sprite = "kitchen/wall", .at = ui::Fill(), .mode = Image::Mode::Tile});
  content.Image({.name = "Tiles",
                 .sprite = "kitchen/tiles",
                 .at = ui::BottomBand(kTilesTop - kCounterHeight + 20, kCounterHeight - 20),
                 .mode = Image::Mode::Tile});
  content.Image({.name = "Rail", .sprite = "kitchen/rail", .at = ui::BottomBand(26, kTilesTop - 8)});

  content.Image(
      {.name = "Window", .sprite = "kitchen/window", .at = FromFloor(kWindowX, kTilesTop + 216), .size = {330, 440}});
  content.Image(
      {.name = "Plant", .sprite = "kitchen/plant", .at = FromFloor(kWindowX + 112, kTilesTop + 46), .size = {96, 104}});
  content.Image(
      {.name = "Pans", .sprite = "kitchen/pans", .at = FromTop(kOvenX, kAwningHeight + 120), .size = {330, 190}});
  content.Add<WallClock>({.name = "Clock", .at = FromTop(kClockX, kAwningHeight + 150), .size = {150, 150}});

  ui::Box shelves = content.Group({.name = "Shelf", .at = FromTop(kShelvesX, 0), .size = {440, 0}});
  for (int i = 0; i < kRewardCount; ++i) {
    const int row = i / kSouvenirsOnAShelf;
    const int column = i % kSouvenirsOnAShelf;
    const float standsAt = kFirstShelfDown + kShelfStep * static_cast<float>(row);
    if (column == 0)
      shelves.Image({.name = "Board", .sprite = "kitchen/shelf", .at = ui::Top(standsAt + 8), .size = {440, 44}});
    const float x = (static_cast<float>(column) - (kSouvenirsOnAShelf - 1) / 2.f) * kSouvenirStep;
    const Placement place = ui::Top(standsAt - kSouvenirSize / 2 + 6, x);
    // Where a souvenir is still to come, a question mark keeps its place.
    Label& mark = shelves.Label({.name = "Unknown",
                                 .text = ui::Literal("?"),
                                 .style = kUnknownStyle,
                                 .at = place,
                                 .size = Vec2(kSouvenirSize)});
    Reward& reward = shelves.Add<Reward>({.name = "Souvenir", .at = place, .size = Vec2(kSouvenirSize)}, *this,
                                         static_cast<RewardType>(i));
    reward.SetPlaceholder(mark.GetNode());
    rewards->AddReward(reward);
  }

  ui::Box oven = content.Group({.name = "Oven", .at = FromFloor(kOvenX, kCounterHeight + 190), .size = {400, 420}});
  oven.Image({.name = "Dome", .sprite = "kitchen/oven", .at = ui::Fill()});
  Image& glow =
      oven.Image({.name = "Glow", .sprite = "kitchen/oven_glow", .at = ui::Center(0, -90), .size = {300, 220}});
  tween::Fade(glow, kFireFlicker, 0.7f).SetEase(Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo);
  Image& fire = oven.Image({.name = "Fire", .sprite = "kitchen/fire", .at = ui::Center(0, -96), .size = {150, 96}});
  tween::Scale(fire, Vec2(1.06f, 0.9f), 0.45f).SetEase(Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo);
  content.Image({.name = "Peel",
                 .sprite = "kitchen/peel",
                 .at = FromFloor(kOvenX + 215, kCounterHeight + 160),
                 .size = {70, 330}});

  dailyLevelView = &content.Add<meta::DailyLevelView>(
      {.name = "DailyOrder", .at = FromFloor(kPanelX, kCounterHeight).Pivoted(0.5f, 0), .size = kPanelSize}, *this);

  content.Image({.name = "Counter",
                 .sprite = "kitchen/counter",
                 .at = ui::BottomBand(kCounterHeight + 20),
                 .mode = Image::Mode::Tile});
  for (const Prop& prop : kCounterProps) {
    content.Image({.name = prop.name,
                   .sprite = prop.sprite,
                   .at = FromFloor(prop.x, kCounterHeight + prop.size.y / 2 - 6),
                   .size = prop.size});
  }
  content.Image(
      {.name = "Awning", .sprite = "kitchen/awning", .at = ui::TopBand(kAwningHeight), .mode = Image::Mode::Tile});

  ui::Box newYear = content.Group({.name = "NewYear", .at = ui::Fill()});
  newYearStaticDecoration = &newYear.GetNode();
  newYear.Image({.name = "Garland",
                 .sprite = "kitchen/garland",
                 .at = ui::TopBand(70, kAwningHeight - 18),
                 .mode = Image::Mode::Tile});
  newYear.Image({.name = "Tree",
                 .sprite = "kitchen/new_year_tree",
                 .at = FromFloor(1150, kCounterHeight + 74),
                 .size = {150, 0}});
  newYear.Image(
      {.name = "Wreath", .sprite = "kitchen/wreath", .at = FromFloor(kWindowX, kTilesTop + 470), .size = {120, 120}});
}

void KitchenController::LayOutControls() {
  ui::Box screen(this);
  auto& left = screen.RoundButton(
      {.name = "ArrowLeft", .icon = "ui/icon_back", .at = ui::BottomLeft(52, kArrowUp), .size = {76, 76}});
  auto& right = screen.RoundButton(
      {.name = "ArrowRight", .icon = "ui/icon_next", .at = ui::BottomRight(52, kArrowUp), .size = {76, 76}});
  scroller = &GetNode().Add<KitchenScroller>(*scrollView, left, right);

  playButton = &screen.PrimaryButton({.name = "Primary",
                                      .text = "kitchen_level",
                                      .at = ui::Bottom(kPlayButtonUp),
                                      .size = kPlayButtonSize,
                                      .onClick = [this] { PlayButtonOnClick(); }});
  playButton->GetNode().Add<PunchStartButton>();
  // The settings stand under the player's rank, clear of the coin counter's band.
  auto& settings = screen.RoundButton({.name = "Settings",
                                       .icon = "game/icon_settings",
                                       .at = ui::TopLeft(52, kTopBarDown + 84),
                                       .size = {72, 72},
                                       .onClick = [this] { SettingOnClick(); }});
  buttons = {left, right, *playButton, settings};
  // The coin counter stands in the top band, under the safe area's inset.
  Node& coins = screen.Group({.name = "Coins", .at = ui::TopRight(118, kTopBarDown), .size = {196, 64}}).GetNode();
  coinsView = &coins.Add<presentation::CoinsView>();
  // The player's rank and total, under the top band; it keeps its own place below the safe area.
  auto& ranks = screen.Add<mechanics::SkillPointsAllKitchenView>(
      {.name = "SkillPoints", .at = ui::TopLeft(kRanksAt.x, -kRanksAt.y), .size = kRanksSize});
  ranks.anchoredPositions = {kRanksAt, kRanksAt};
  // The offer's countdown, under the coins; it shows itself only while an offer runs.
  Node& timer =
      screen.Group({.name = "OfferTimer", .at = ui::TopRight(98, kTopBarDown + 64), .size = {150, 52}}).GetNode();
  timerView = &timer.Add<TimerView>();
  rectTransformsForSafeArea = {coins, timer, settings.GetNode()};
  LayOutFeatureSlots(screen);
}

void KitchenController::LayOutFeatureSlots(ui::Box& screen) {
  // The features' buttons stand in two short columns under the top band: the wheel and the piggy bank under the
  // coins, the postcards and the event under the settings.
  struct SlotPlace {
    KitchenSlot slot;
    std::string_view name;
    Placement at;
  };
  const SlotPlace places[] = {
      {KitchenSlot::Wheel, "WheelSlot", ui::TopRight(60, kTopBarDown + 130)},
      {KitchenSlot::PiggyBank, "PiggyBankSlot", ui::TopRight(60, kTopBarDown + 130 + kSlotStep)},
      {KitchenSlot::Postcards, "PostcardsSlot", ui::TopLeft(52, kTopBarDown + 84 + kSlotStep)},
      {KitchenSlot::Event, "EventSlot", ui::TopLeft(52, kTopBarDown + 84 + 2 * kSlotStep)},
  };
  for (const SlotPlace& place : places) {
    const auto build = Kitchen().slots.find(place.slot);
    if (build == Kitchen().slots.end()) continue;
    Node& slot = screen.Group({.name = std::string(place.name), .at = place.at, .size = kSlotSize}).GetNode();
    rectTransformsForSafeArea.push_back(slot);
    build->second(*this, slot);
  }
}

}  // namespace morvane::meta
