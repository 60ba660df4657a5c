/*
 * Puts the country's decorations on letters of the board and moves them into the frame as the
 * letters are used. Apply hides the frame's places, decides whether the level carries decorations
 * at all, shows those already won, and then either trims the marks of a restored board or places
 * new ones. UseCell and UseCellWithoutView both clear the mark and go through Collect, which
 * raises the stored count and saves the level. That count is shared by all these steps: it is both
 * the number won and the index of the next place.
 */
#include "engagement/decorations/custom_game_screen_logic_mechanic.h"

#include "analytics/reports/decor_reports.h"
#include "engagement/decorations/custom_game_screen_view.h"
#include "engagement/decorations/decoration_rules.h"
#include "engagement/tablecloth/tablecloth_logic_mechanic.h"
#include "engine/util/random.h"
#include "frame/startup/async_steps.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "frame/world/town.h"
#include "mechanics/board/board_access.h"
#include "mechanics/board/marker_show.h"
#include "puzzle/grid/letter_view.h"
#include "puzzle/grid/salver_words.h"
#include "puzzle/state/level_state.h"

namespace morvane::engagement {
namespace {

using puzzle::Mechanic;

constexpr float kMarkerShowTime = 0.3f;
// As large as the other marks on cells.
constexpr float kMarkerScale = 0.62f;

frame::LocaleDataBase& Stored() { return frame::GameSettings::Instance().LocaleDataBase; }

bool IsOn() { return !CustomGameScreenView::IsCustomViewElementsProhibited(); }

}  // namespace

CustomGameScreenLogicMechanic::CustomGameScreenLogicMechanic(CustomGameScreenView& view, Node& flightLayer)
    : BaseMechanicWithPool({.rig = "cell_marker", .rigScale = kMarkerScale}),
      _customGameScreenView(view),
      _forMechanicsRectTransform(flightLayer) {}

Task<> CustomGameScreenLogicMechanic::AwakeCall(frame::BreakerHelper& breaker) {
  co_await BaseMechanicWithPool::AwakeCall(breaker);
  CustomGameLoader::ClearNotUseCache();
}

bool CustomGameScreenLogicMechanic::IsActivityMechanic(int& startLevel) {
  // The start level is written in either case; zero or less switches the decorations off.
  startLevel = Decoration()->DecorationElementsStartLvl();
  return startLevel > 0;
}

void CustomGameScreenLogicMechanic::Apply() {
  CustomGameScreenView& frame = *_customGameScreenView;
  // All places are hidden before any early return, so a level without decorations leaves the frame
  // empty.
  frame.ReInit();
  const puzzle::LevelState& level = mechanics::Level();
  const mechanics::Views cells = mechanics::Grid().LetterViews();

  int startLevel = 0;
  const CustomGameLoader::Sprites* sprites = nullptr;
  bool carries = IsActivityMechanic(startLevel);
  if (carries) {
    // Kept in the member because Collect names this country in its report, long after Apply has
    // returned.
    _countryType = TableclothLogicMechanic::GetCountryForUse();
    sprites = CustomGameLoader::Instance().GetElements(_countryType);
    const frame::Town& base = level.BaseCurrentTownGame ? *level.BaseCurrentTownGame : *level.CurrentTownGame;
    // The start level counts from 1 and is compared less one: a start of 5 lets the stored level 4
    // through. The pictures must also be loaded and number exactly six.
    const int current = frame::Prefs::Instance().CurrentLevel();
    // Replays carry none: only the level that moves the player on.
    carries = base.CurrentGlobalLevel() == current && current >= startLevel - 1 && sprites &&
              sprites->size() == static_cast<size_t>(decoration_rules::kElementsPerCountry);
  }
  if (!carries) {
    // A restored board may still carry marks. They are taken off here, since their places in the
    // frame are not filled on such a level.
    for (puzzle::LetterView* cell : cells) {
      if (cell->IndexTypeMechanic == Mechanic::CustomGameScreen) cell->ClearMechanic();
    }
    return;
  }

  const CountrySetting* setting = SettingOf(_countryType);
  const int collected = Stored().DecorationElementIndexActivate.Value();
  frame.ReInitState(*sprites, setting->ElementSettings);
  frame.ShowMoment(collected);

  const int onBoard = static_cast<int>(std::ranges::count_if(
      cells, [](const puzzle::LetterView* cell) { return cell->IndexTypeMechanic == Mechanic::CustomGameScreen; }));
  // Marks already on the board, or a complete country, mean that nothing new is placed. With 4 won
  // and 3 marks the country lacks 2, so one mark goes, the first in grid order.
  if (onBoard > 0 || collected >= decoration_rules::kElementsPerCountry) {
    int surplus = decoration_rules::Surplus(onBoard, collected);
    for (puzzle::LetterView* cell : cells) {
      if (surplus == 0) break;
      if (cell->IndexTypeMechanic != Mechanic::CustomGameScreen) continue;
      cell->ClearMechanic();
      --surplus;
    }
    return;
  }
  if (cells.empty()) return;

  // The board has one entry for each cell in the same order, so the indexes that Place returns can
  // be used on `cells` directly.
  std::vector<decoration_rules::Cell> board;
  for (const puzzle::LetterView* cell : cells) {
    board.push_back({.wordRight = cell->DirectionConjunctionWithWord[puzzle::Direction::Right],
                     .wordDown = cell->DirectionConjunctionWithWord[puzzle::Direction::Bottom],
                     .isFree = !cell->IsSuccessLetter && cell->IndexTypeMechanic == Mechanic::None});
  }
  // The count of words lives in storage, so the spacing carries on from one level to the next. An
  // interval of 4 is passed on as a gap of 3.
  frame::ValueData<int>& counter = Stored().DecorationWordInterval;
  const decoration_rules::Placement placement =
      decoration_rules::Place(board, level.LevelDescription->CountWords(), collected,
                              setting->DecorationWordInterval - 1, StoredWordsToPass(), Random::Shared());
  for (const size_t index : placement.cells) cells[index]->IndexTypeMechanic = Mechanic::CustomGameScreen;
  if (counter.Value() != placement.counter) counter.SetValue(placement.counter);
}

int CustomGameScreenLogicMechanic::StoredWordsToPass() {
  // Limits the stored count to one million either way, with 0 as the value to fall back on.
  return Stored().DecorationWordInterval.ValueWithin(-decoration_rules::kMostCounter, decoration_rules::kMostCounter,
                                                     0);
}

void CustomGameScreenLogicMechanic::ShowStartLevelAnimation() {
  if (IsOn()) mechanics::ShowMarkers(Mechanic::CustomGameScreen, kMarkerShowTime);
}

puzzle::BaseMechanicView* CustomGameScreenLogicMechanic::GetBaseMechanicView(puzzle::LetterView& /*cell*/) {
  // Without a view the mark itself stays on the cell; only its marker is not drawn.
  if (!IsOn()) return nullptr;
  puzzle::BaseMechanicView& view = Pool().Pop();
  ReInitSkin(view);
  mechanics::PlayThenIdle(view, mechanics::MarkerClip::Empty);
  return &view;
}

void CustomGameScreenLogicMechanic::ReInitSkin(puzzle::BaseMechanicView& view) const {
  const auto country = static_cast<CountryType>(std::clamp(mechanics::Level().IndexFlag, 0, 14));
  view.ChangeSkin("flag_" + std::string(CountryDecorationData::ValueCountries().Name(country)));
}

void CustomGameScreenLogicMechanic::UseCell(puzzle::LetterView& cell, puzzle::BaseMechanicView& view) {
  // The mark goes before Use, because Collect saves the level and the saved board must no longer
  // hold it.
  cell.ClearMechanic();
  if (!IsOn()) {
    view.ReturnInPool();
    return;
  }
  Use(view);
}

void CustomGameScreenLogicMechanic::UseCellWithoutView(puzzle::LetterView& cell) {
  cell.ClearMechanic();
  if (!IsOn()) return;
  if (const std::optional<int> index = Collect()) _customGameScreenView->Appear(*index);
}

void CustomGameScreenLogicMechanic::Use(puzzle::BaseMechanicView& view) {
  // The marker leaves its cell for the flight layer but keeps its place on the screen, so it does
  // not jump as the flight begins.
  if (_forMechanicsRectTransform) view.GetNode().SetParent(*_forMechanicsRectTransform, Keep::WorldPlace);
  const std::optional<int> index = Collect();
  if (!index) {
    view.ReturnInPool();
    return;
  }
  _customGameScreenView->FlyToCustomGameViewAndActivate(view, *index);
}

std::optional<int> CustomGameScreenLogicMechanic::Collect() {
  frame::ValueData<int>& collected = Stored().DecorationElementIndexActivate;
  // The count before the win is the place to fill: with 2 won, place 2 is returned and 3 is
  // stored. At six there is no place left, and nothing is stored or reported.
  const int index = collected.Value();
  if (index >= decoration_rules::kElementsPerCountry) return std::nullopt;
  collected.SetValue(index + 1);
  // The letter was stored open with its decoration as the word was found; without this, a game that ends before the
  // next word would win the decoration again at the next start.
  mechanics::Level().Save();
  analytics::DecorElementsGetFlagReportEvent::Send(
      std::string(CountryDecorationData::ValueCountries().Name(_countryType)), *mechanics::Level().CurrentTownGame,
      index);
  return index;
}

}  // namespace morvane::engagement
