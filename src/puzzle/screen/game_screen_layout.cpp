#include "engine/gfx/sprite.h"
#include "engine/gfx/texture.h"
#include "engine/input/touchable.h"
#include "engine/scene/world.h"
#include "presentation/widgets/coins_view.h"
#include "presentation/widgets/score_view.h"
#include "puzzle/combo/combo_vfx.h"
#include "puzzle/combo/inscriptions.h"
#include "puzzle/controls/board_with_rope.h"
#include "puzzle/controls/book_button_view.h"
#include "puzzle/controls/city_view.h"
#include "puzzle/controls/daily_level_progress.h"
#include "puzzle/controls/kitchen_button_view.h"
#include "puzzle/controls/language_game_view.h"
#include "puzzle/controls/settings_button_view.h"
#include "puzzle/grid/salver_words.h"
#include "puzzle/platter/platter.h"
#include "puzzle/platter/selection_mode_switcher.h"
#include "puzzle/screen/game_screen.h"
#include "puzzle/state/game_state_process.h"
#include "ui/box.h"

namespace morvane::puzzle {
namespace {

// From the bottom up: the banner, the pizza, the traced word, the hem, the board and the top bar.
constexpr float kBannerHeight = 90;
constexpr float kPlatterSize = 440;
constexpr float kTracedWordHeight = 80;
constexpr float kHemAboveTable = 18;
constexpr float kTopBarHeight = 92;
// The score line sits on the hem, and the row of the country's decorations above it.
constexpr float kScoreLineDown = 8;
constexpr float kScoreLineHeight = 28;
constexpr float kClothEdgeHeight = 64;
constexpr float kGapOverScoreLine = 4;

// What a screen has beyond the reference height goes mostly to the board.
constexpr float kTableShareOfSpareHeight = 0.3f;
// The backdrop reaches under a notch.
constexpr float kBleed = 200;
constexpr float kWidestBoard = 780;
constexpr float kWidestButtonReach = 320;
constexpr float kSideButtonSize = 84;
constexpr float kTopButtonSize = 74;

float SpareTableHeight() { return (world::CanvasSize().y - world::kReferenceSize.y) * kTableShareOfSpareHeight; }

// A sprite on each page that a level shows from its first frame: the table, the buttons, the board, the platter, the
// pizza and the town's flag.
constexpr const char* kOnFirstFrame[] = {"table/wood",     "ui/coin",     "game/board",
                                         "platter/letter", "pizza/dough", "flags/it"};

}  // namespace

void GameScreen::ReadAhead() {
  for (const char* name : kOnFirstFrame) {
    if (const Sprite sprite(name); sprite) sprite->texture->ReadSoon();
  }
}

void GameScreen::OnCreate() {
  const float tableHeight = kBannerHeight + kPlatterSize + kTracedWordHeight + SpareTableHeight();
  const float boardSide = std::max(6.f, (world::CanvasSize().x - kWidestBoard) / 2);
  ui::Box screen(this);

  LayOutBackdrop(tableHeight);
  comboVfx = &screen.Add<ComboVfx>({.name = "Combo", .at = ui::Fill()});
  salverWords = &screen.Add<SalverWords>(
      {.name = "Board", .at = ui::Fill({boardSide, kTopBarHeight - 8, boardSide, tableHeight + kHemAboveTable - 6})});
  // On the cloth's edge, over the foot of the board and just clear of the score line below.
  const float clothEdge =
      tableHeight - kScoreLineDown + kScoreLineHeight / 2 + kGapOverScoreLine + kClothEdgeHeight / 2;
  places.onClothEdge =
      &screen.Group({.name = "ClothEdge", .at = ui::Bottom(clothEdge), .size = {600, kClothEdgeHeight}}).GetNode();
  LayOutTable(tableHeight);
  LayOutTopBar();
  inscriptionsManager = &screen.Add<InscriptionsManager>({.name = "Praise", .at = ui::Bottom(tableHeight - 44)});
  places.banner = &screen.Group({.name = "Banner", .at = ui::BottomBand(kBannerHeight)}).GetNode();
  boardWithRope = &screen.Add<BoardWithRope>({.name = "BoardWithRope", .at = ui::Fill()});
  boardWithRope->SetCeiling(kTopBarHeight);
  places.overlay = &screen.Group({.name = "Overlay", .at = ui::Fill()}).GetNode();
}

void GameScreen::LayOutBackdrop(float tableHeight) {
  ui::Box backdrop = ui::Box(this).Group({.name = "Backdrop", .at = ui::Fill()});
  backdrop.Image(
      {.name = "Wood", .sprite = "table/wood", .at = ui::BottomBand(tableHeight), .mode = Image::Mode::Cover});
  // The built-in cloth, until a country's own takes its place as a level opens.
  tablecloth = &backdrop.Image({.name = "Tablecloth",
                                .sprite = "table/cloth",
                                .at = ui::Fill({.top = -kBleed, .bottom = tableHeight}),
                                .mode = Image::Mode::Tile});
  places.onCloth =
      &backdrop
           .Group({.name = "OnCloth", .at = ui::Fill({.top = kTopBarHeight, .bottom = tableHeight + kHemAboveTable})})
           .GetNode();
  backdrop.Image(
      {.name = "Hem", .sprite = "table/hem", .at = ui::Bottom(tableHeight + kHemAboveTable).Pivoted(0.5f, 1)});
  places.scoreLine =
      &backdrop
           .Group(
               {.name = "ScoreLine", .at = ui::Bottom(tableHeight - kScoreLineDown), .size = {600, kScoreLineHeight}})
           .GetNode();
  scoreView = &places.scoreLine->Add<presentation::ScoreView>();
}

void GameScreen::LayOutTable(float tableHeight) {
  const float floor = kBannerHeight + SpareTableHeight() / 3;
  ui::Box table = ui::Box(this).Group({.name = "Table", .at = ui::BottomBand(tableHeight)});
  const auto place = [&](std::string name, float x, float aboveMiddle, Vec2 size = Vec2(kSideButtonSize)) {
    return &table.Group({std::move(name), ui::Bottom(floor + kPlatterSize / 2 + aboveMiddle, x), size}).GetNode();
  };
  const float side = std::min(world::CanvasSize().x / 2 - 50, kWidestButtonReach);

  places.table = &table.GetNode();
  platter = &place("Platter", 0, 0, Vec2(kPlatterSize))->Add<Platter>();
  places.leftCorner = place("LeftCorner", 8 - side, 236, {104, 44});
  places.rightCorner = place("RightCorner", side - 8, 236, {104, 44});
  places.shuffle = place("Shuffle", -side, 160);
  places.videoHint = place("VideoHint", -side, 10);
  places.letterHint = place("LetterHint", side, 160);
  places.pointerHint = place("PointerHint", side, 10);
  places.lightningHint = place("LightningHint", side, -150);
  for (Node* button : {places.shuffle, places.videoHint, places.letterHint, places.pointerHint, places.lightningHint}) {
    platter->SelectionModeSwitcher().AddSwipeModeButton(*button);
  }

  bookButtonView = &place("BookButton", -side, -150)->Add<BookButtonView>();
  _play.AddButton(*bookButtonView);
  // The first level has no book yet, so the language badge can have its place.
  languageGameView = &place("Language", -side, -150)->Add<LanguageGameView>();
  _play.AddButton(*languageGameView->button);
}

void GameScreen::LayOutTopBar() {
  ui::Box bar = ui::Box(this).Group({.name = "TopBar", .at = ui::TopBand(kTopBarHeight)});
  const Vec2 buttonSize(kTopButtonSize);
  const Vec2 badgeSize{250, 78};
  const Placement badgePlace = ui::Center(world::CanvasSize().x > 700 ? 0 : -26, -3);

  kitchenButtonView = &bar.Add<KitchenButtonView>({"KitchenButton", ui::Left(49, -2), buttonSize});
  auto& settings = bar.Add<SettingsButtonView>({"SettingsButton", ui::Left(128, -2), buttonSize});
  cityView = &bar.Add<CityView>({"City", badgePlace, badgeSize});
  dailyLevelProgress = &bar.Add<DailyLevelProgress>({"DailyProgress", badgePlace, badgeSize});
  places.coins = &bar.Group({"Coins", ui::Right(112, -1), {196, 64}}).GetNode();
  coinsView = &places.coins->Add<presentation::CoinsView>();

  _play.AddButton(*kitchenButtonView);
  _play.AddButton(settings);
  // The way to the map closes with play too: between the last word and the level-complete window it would lead off
  // the screen that the window is about to open on.
  _play.AddButton(*cityView->GetNode().Get<Touchable>());
}

}  // namespace morvane::puzzle
