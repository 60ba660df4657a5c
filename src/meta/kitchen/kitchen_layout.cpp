#include <algorithm>

#include "engine/gfx/image.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/scroll_view.h"
#include "frame/localization/language.h"
#include "frame/storage/prefs.h"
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

// The picture is three views side by side, each as wide as the screen: the oven, the order with its visitor under
// the window, and the souvenir shelf. The kitchen opens on the middle one and always rests on a whole view, so what
// stands in a view is placed from that view's middle and never reaches into the next. Heights below count from the
// floor of the picture, those above from its top, so a taller screen shows more wall.
enum Page { OvenPage, OrderPage, ShelfPage, kPages };
constexpr float kCounterHeight = 250;
constexpr float kTilesTop = 540;
constexpr float kAwningHeight = 132;
constexpr float kShortestCanvas = 1136;

constexpr float kWindowUp = kTilesTop + 216;
constexpr Vec2 kWindowSize{330, 440};
constexpr float kRoomForSign = 240;
constexpr float kSignWidth = 380;

// Where things stand from the middle of their view.
constexpr float kOvenX = -70;
constexpr Vec2 kOvenSize{400, 420};
constexpr float kPeelX = 150;
constexpr float kClockX = 172;
constexpr float kClockDown = kAwningHeight + 328;
constexpr float kPlantX = 112;
constexpr float kFlourX = -210;
constexpr float kTreeX = 190;

constexpr int kSouvenirsOnAShelf = 5;
constexpr float kSouvenirSize = 80;
constexpr float kSouvenirStep = 78;
constexpr float kFirstShelfDown = 300;
constexpr float kShelfStep = 120;
// Short of the round buttons that stand at the screen's sides.
constexpr Vec2 kBoardSize{420, 44};
constexpr TextStyle kUnknownStyle{.font = Font::Black, .size = 40, .color = Color::Hex(0xC9A77A), .wrap = false};

constexpr Vec2 kPanelSize{720, 560};
constexpr float kPlayButtonUp = 108;
constexpr Vec2 kPlayButtonSize{380, 112};
// The arrows stand on the counter at either side of the play button, clear of the picture's visitor and bubble and
// of the features' round buttons that stand down the screen's sides.
constexpr float kArrowUp = kPlayButtonUp;
constexpr float kArrowIn = 50;
constexpr Vec2 kArrowSize{68, 68};
constexpr float kTopBarDown = 44;
constexpr Vec2 kRanksAt{136, -56};
constexpr Vec2 kRanksSize{230, 60};
constexpr Vec2 kSlotSize{88, 88};
constexpr float kSlotStep = 96;
// The wheel's button and its badge keep clear of the offer's countdown under the coins.
constexpr float kRightSlotsDown = kTopBarDown + 158;
// Far enough from the right edge that a button's badge in its top corner stays clear of the edge.
constexpr float kRightSlotsIn = 64;
constexpr float kLeftSlotsDown = kTopBarDown + 84 + kSlotStep;
constexpr float kFireFlicker = 0.9f;

float PageWidth() { return world::CanvasSize().x; }
// A tablet's views are a third wider than a phone's: what stands apart from a view's middle moves out by as much, and
// the shelves and the oven grow a little, so that the picture fills the width rather than keep to a phone's column.
constexpr float kPhoneWidth = 640;
float Spread() { return std::clamp(PageWidth() / kPhoneWidth, 1.f, 1.4f); }
float Grow() { return std::min(Spread(), 1.15f); }
// What hangs from the top of the wall moves down by half the wall that a taller screen adds, so that the pans and
// the shelves stay in the middle of it.
float WallToSpare() { return std::max(0.f, world::CanvasSize().y - kShortestCanvas) / 2; }
float PageMiddle(Page page) { return PageWidth() * (static_cast<float>(page) + 0.5f); }

Placement FromFloor(Page page, float x, float up) { return ui::At({0, 0}, {PageMiddle(page) + x, up}); }
Placement FromTop(Page page, float x, float down) { return ui::At({0, 1}, {PageMiddle(page) + x, -down}); }

struct Prop {
  const char* name;
  const char* sprite;
  Page page;
  // From the middle of the view, or from its left end with `fromLeft`, or its right end with `fromRight`.
  float x;
  Vec2 size;
  enum { FromMiddle, FromLeft, FromRight } from = FromMiddle;
};

// What stands on the counter, in front of the tiles.
constexpr Prop kCounterProps[] = {
    {"Tomato", "kitchen/tomatoes", OvenPage, 60, {78, 78}, Prop::FromLeft},
    {"Garlic", "kitchen/garlic", OvenPage, 118, {60, 60}, Prop::FromLeft},
    {"Flour", "kitchen/flour", ShelfPage, kFlourX, {92, 112}},
    {"Basil", "kitchen/basil_pot", ShelfPage, 155, {84, 84}, Prop::FromRight},
    {"Cheese", "kitchen/cheese", ShelfPage, 90, {84, 84}, Prop::FromRight},
    {"Oil", "kitchen/olive_oil", ShelfPage, 28, {50, 118}, Prop::FromRight},
};

float PropX(const Prop& prop) {
  const float half = PageWidth() / 2;
  switch (prop.from) {
    case Prop::FromLeft: return prop.x - half;
    case Prop::FromRight: return half - prop.x;
    case Prop::FromMiddle: break;
  }
  return prop.x * Spread();
}

}  // namespace

void KitchenController::Layout() {
  ui::Box screen(this);
  scrollView = &GetNode().AddChild<ScrollView>("Scroller", Placement::Filling(), Stack::Axis::Horizontal);
  Node& content = scrollView->Content();
  content.SetSize({PageWidth() * static_cast<float>(kPages), world::CanvasSize().y});
  rewards = &GetNode().Add<Rewards>(*this);
  LayOutPicture(content);
  LayOutControls();
  scroller->SetPages(kPages);
  scroller->SetHomePage(OrderPage);
  scrollView->SetNormalizedPosition(scroller->HomePosition());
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
      {.name = "Window", .sprite = "kitchen/window", .at = FromFloor(OrderPage, 0, kWindowUp), .size = kWindowSize});
  // A tall screen has wall to spare above the window: the pizzeria's sign hangs there.
  const float windowTop = kWindowUp + kWindowSize.y / 2;
  const float spare = world::CanvasSize().y - kAwningHeight - windowTop;
  if (spare >= kRoomForSign) {
    const bool isRussian = frame::Prefs::Instance().CurrentLanguage() == frame::Language::Ru;
    content.Image({.name = "Sign",
                   .sprite = isRussian ? "loading_variants/logo_ru" : "loading/logo",
                   .at = FromFloor(OrderPage, 0, windowTop + spare / 2),
                   .size = {kSignWidth, 0}});
  }
  content.Image({.name = "Plant",
                 .sprite = "kitchen/plant",
                 .at = FromFloor(OrderPage, kPlantX, kTilesTop + 46),
                 .size = {96, 104}});
  content.Image({.name = "Pans",
                 .sprite = "kitchen/pans",
                 .at = FromTop(OvenPage, kOvenX * Spread(), kAwningHeight + 120 + WallToSpare()),
                 .size = Vec2{330, 190} * Grow()});
  // The clock hangs above the peel, under the features' round buttons that stand down the right, and a taller wall
  // lowers it with the pans.
  content.Add<WallClock>(
      {.name = "Clock", .at = FromTop(OvenPage, kClockX * Spread(), kClockDown + WallToSpare()), .size = {130, 130}});

  ui::Box shelves = content.Group({.name = "Shelf", .at = FromTop(ShelfPage, 0, 0), .size = {440 * Spread(), 0}});
  const float souvenirStep = kSouvenirStep * Spread();
  const float souvenirSize = kSouvenirSize * Grow();
  for (int i = 0; i < kRewardCount; ++i) {
    const int row = i / kSouvenirsOnAShelf;
    const int column = i % kSouvenirsOnAShelf;
    const float standsAt = kFirstShelfDown + WallToSpare() + kShelfStep * static_cast<float>(row);
    if (column == 0)
      shelves.Image({.name = "Board",
                     .sprite = "kitchen/shelf",
                     .at = ui::Top(standsAt + 8),
                     .size = {kBoardSize.x * Spread(), kBoardSize.y}});
    const float x = (static_cast<float>(column) - (kSouvenirsOnAShelf - 1) / 2.f) * souvenirStep;
    const Placement place = ui::Top(standsAt - souvenirSize / 2 + 6, x);
    // Where a souvenir is still to come, a question mark keeps its place.
    Label& mark = shelves.Label(
        {.name = "Unknown", .text = ui::Literal("?"), .style = kUnknownStyle, .at = place, .size = Vec2(souvenirSize)});
    Reward& reward = shelves.Add<Reward>({.name = "Souvenir", .at = place, .size = Vec2(souvenirSize)}, *this,
                                         static_cast<RewardType>(i));
    reward.SetPlaceholder(mark.GetNode());
    rewards->AddReward(reward);
  }

  ui::Box oven =
      content.Group({.name = "Oven",
                     .at = FromFloor(OvenPage, kOvenX * Spread(), kCounterHeight - 20 + kOvenSize.y / 2 * Grow()),
                     .size = kOvenSize});
  // Grown about its middle, its foot kept on the counter.
  oven.GetNode().SetScale(Grow());
  oven.Image({.name = "Dome", .sprite = "kitchen/oven", .at = ui::Fill()});
  Image& glow =
      oven.Image({.name = "Glow", .sprite = "kitchen/oven_glow", .at = ui::Center(0, -90), .size = {300, 220}});
  tween::Fade(glow, kFireFlicker, 0.7f).SetEase(Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo);
  Image& fire = oven.Image({.name = "Fire", .sprite = "kitchen/fire", .at = ui::Center(0, -96), .size = {150, 96}});
  tween::Scale(fire, Vec2(1.06f, 0.9f), 0.45f).SetEase(Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo);
  content.Image({.name = "Peel",
                 .sprite = "kitchen/peel",
                 .at = FromFloor(OvenPage, kPeelX * Spread(), kCounterHeight + 160),
                 .size = {70, 330}});

  dailyLevelView = &content.Add<meta::DailyLevelView>(
      {.name = "DailyOrder", .at = FromFloor(OrderPage, 0, kCounterHeight).Pivoted(0.5f, 0), .size = kPanelSize},
      *this);

  content.Image({.name = "Counter",
                 .sprite = "kitchen/counter",
                 .at = ui::BottomBand(kCounterHeight + 20),
                 .mode = Image::Mode::Tile});
  for (const Prop& prop : kCounterProps) {
    content.Image({.name = prop.name,
                   .sprite = prop.sprite,
                   .at = FromFloor(prop.page, PropX(prop), kCounterHeight + prop.size.y / 2 - 6),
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
                 .at = FromFloor(ShelfPage, kTreeX * Spread(), kCounterHeight + 74),
                 .size = {150, 0}});
  newYear.Image({.name = "Wreath",
                 .sprite = "kitchen/wreath",
                 .at = FromFloor(OrderPage, 0, kTilesTop + 470),
                 .size = {120, 120}});
}

void KitchenController::LayOutControls() {
  ui::Box screen(this);
  auto& left = screen.RoundButton(
      {.name = "ArrowLeft", .icon = "ui/icon_back", .at = ui::BottomLeft(kArrowIn, kArrowUp), .size = kArrowSize});
  auto& right = screen.RoundButton(
      {.name = "ArrowRight", .icon = "ui/icon_next", .at = ui::BottomRight(kArrowIn, kArrowUp), .size = kArrowSize});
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
  Node& coins = screen.Group({.name = "Coins", .at = ui::TopRight(132, kTopBarDown), .size = {196, 64}}).GetNode();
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
  // The features' buttons stand in two short columns under the top band: the right one under the coins and the
  // offer's countdown, the left one a row below the settings.
  std::vector<const KitchenSlot*> slots;
  for (const KitchenSlot& slot : Kitchen().slots) slots.push_back(&slot);
  std::ranges::stable_sort(slots, {}, [](const KitchenSlot* slot) { return std::pair(slot->column, slot->row); });
  for (const KitchenSlot* place : slots) {
    const float down = static_cast<float>(place->row) * kSlotStep;
    const Placement at = place->column == KitchenColumn::Right ? ui::TopRight(kRightSlotsIn, kRightSlotsDown + down)
                                                               : ui::TopLeft(52, kLeftSlotsDown + down);
    Node& slot = screen.Group({.name = place->name, .at = at, .size = kSlotSize}).GetNode();
    rectTransformsForSafeArea.push_back(slot);
    if (place->build) place->build(*this, slot);
  }
}

}  // namespace morvane::meta
