/*
 * Puts a level's cells on the board and decides what a found word changes. ReInit indexes the
 * level, restores a stored board, lays out pooled tiles and gives them their looks before the
 * panel is shown. SuccessWord opens cells, starts the animation and passes on to CheckSuccessGame,
 * which gives play back and saves, or finishes the level. Whether a word is complete and how it is
 * spelled is worked out from the tiles each time. ReInit has to come first, because it sets
 * `_level` and fills `_letterViews`.
 */
#include "puzzle/grid/salver_words.h"

#include <algorithm>

#include "analytics/reports/level_reports.h"
#include "dialogs/tutorials/tutorials_manager.h"
#include "economy/ads/interstitial_helper.h"
#include "engine/util/strings.h"
#include "frame/pools/pool_manager.h"
#include "frame/storage/game_settings.h"
#include "frame/world/countries.h"
#include "mechanics/board/level_end_mechanics.h"
#include "mechanics/pizza/pizza.h"
#include "mechanics/ranks/skill_points_logic_mechanic.h"
#include "meta/daily/daily_level_logic_mechanic.h"
#include "puzzle/combo/combo_logic_mechanic.h"
#include "puzzle/flow/game_controller.h"
#include "puzzle/grid/arrangement_letters.h"
#include "puzzle/grid/salver_words_animation.h"
#include "puzzle/grid/table_panels.h"
#include "puzzle/mechanics/mechanics_manager.h"
#include "puzzle/platter/first_level_tutorial_view.h"
#include "puzzle/platter/platter.h"
#include "puzzle/screen/game_screen.h"
#include "puzzle/state/board_text.h"
#include "remote/config/remote_configs_manager.h"

namespace morvane::puzzle {
namespace {

dialogs::TutorialsManager& Tutorials() { return frame::Services().TutorialsManager(); }

using State = StateViewHelper::State;

// From a word's acceptance until its letters have about landed.
constexpr float kLandingSeconds = 0.3f;

GameController& Game() { return frame::Services().GameController(); }
MechanicsManager& Mechanics() { return frame::Services().MechanicsManager(); }

bool IsOpen(const LetterView* cell) { return cell->IsSuccessLetter; }

// RestoreState calls this only when no board is stored, so a level resumed from one does not start
// its chapter again.
void ChapterStart(const LevelState& levelState) {
  const frame::Town& town = *levelState.CurrentTownGame;
  if (levelState.IsDailyLevel() || !town.CurrentCountry().IsFirstTown(town) || !town.IsFirstLevel()) return;
  for (const Action& step : SalverWords::ChapterStarts()) step();
  analytics::ChapterStartReportEvent::Send(town);
}

}  // namespace

void SalverWords::OnCreate() { tablePanels = &GetNode().Add<puzzle::TablePanels>(); }

void SalverWords::ReInit(bool isFirstLoad) {
  LevelState& levelState = Game().LevelState();
  LevelDescription& level = *levelState.LevelDescription;
  tablePanels->CompleteSlide();
  // Sorting has to come before the indexing, because cells refer to words by index and by pointer.
  if (level.TypeLevel == TypeLevel::List && remote::Config().MvUsualLvlSortAlphabet.Value()) level.Sorted();

  // The old tiles go back to the pool only in the callback of ShowPanel, so they can stay on
  // screen until then. The list itself has to be empty for LayOut to fill.
  const std::vector<LetterView*> oldCells = std::exchange(_letterViews, {});
  _level = levelState.LevelDescription;
  LayOut(level, RestoreState(levelState));
  analytics::GameScreenReportEvent::Send(levelState);
  analytics::LevelStartReportEvent::Send(levelState);

  Mechanics().MechanicsApplyCurrentLevel(level);
  ReInitViews(isFirstLoad);
  tablePanels->ShowPanel(isFirstLoad, [oldCells] {
    for (LetterView* cell : oldCells) cell->ReturnInPool();
    Mechanics().ShowStartLevelAnimation();
  });
  Mechanics().GetMechanic<ComboLogicMechanic>().ReInit();
  levelState.Save();
  // Until this is set again after a finished level, CheckSuccessGame does nothing.
  _isActivityGame = true;
}

std::vector<Action>& SalverWords::ChapterStarts() {
  static std::vector<Action> steps;
  return steps;
}

std::vector<Cell> SalverWords::RestoreState(LevelState& levelState) const {
  std::vector<Cell> cells = IndexingLetters::Indexing(*_level);
  const std::string text = levelState.StoredBoard();
  if (text.empty()) {
    ChapterStart(levelState);
  } else if (!BoardText::Restore(text, *_level, cells)) {
    // Text that cannot be restored is dropped, so that the next start does not try it again.
    levelState.StoreBoard("");
  }
  if (const auto* mechanics = frame::Services().Find<MechanicsManager>()) mechanics->DropFromRestoredBoard(cells);
  return cells;
}

void SalverWords::LayOut(const LevelDescription& level, std::span<const Cell> cells) {
  Node& panel = tablePanels->EmptyLettersPanelRectTransform();
  const auto arrangement = ArrangementLetters::ArrangeLettersInSalver(level, cells, panel.Size());
  for (size_t i = 0; i < cells.size(); ++i) {
    LetterView& view = frame::SharedPool<LetterView>().Pop(panel);
    // Replaces the whole rules part of the pooled tile at once, so nothing of its former cell
    // remains there.
    static_cast<Cell&>(view) = cells[i];
    // This has to follow the copy, which brought the row of the grid with it; a list in columns
    // needs the line of the arrangement.
    view.IndexLine = arrangement.places[i].line;
    view.GetNode().SetPlacement({.position = arrangement.places[i].position, .sizeDelta = Vec2(arrangement.cellSize)});
    _letterViews.push_back(&view);
  }
}

void SalverWords::ReInitViews(bool isFirstLoad) {
  std::vector<int> unfinished;
  for (int indexWord = 0; indexWord < _level->CountWords(); ++indexWord) {
    const bool isComplete = IsSuccessWord(indexWord);
    if (isComplete) Tutorials().GetTutorialPizzaLetters().RemoveWord(_level->Words[indexWord].Letters, true);
    if (!isComplete) unfinished.push_back(indexWord);
    for (LetterView* cell : GetLetterViews(indexWord)) {
      const State state = isComplete ? State::Success : cell->IsSuccessLetter ? State::Hint : State::Default;
      // A crossing cell comes up once for each of its words. If the complete word comes first, the
      // Hint of the unfinished one is skipped; if it comes second, its Success replaces the Hint.
      if (!cell->IsCheckState(state) && !cell->IsCheckState(State::Success)) cell->AddState(state, true, isFirstLoad);
    }
  }
  if (unfinished.size() != 1) return;
  for (LetterView* cell : GetLetterViews(unfinished.front())) cell->AddState(State::LastWord, true, isFirstLoad);
}

std::vector<LetterView*> SalverWords::GetLetterViews(int indexWord) const {
  std::vector<LetterView*> cells;
  std::ranges::copy_if(_letterViews, std::back_inserter(cells),
                       [indexWord](const LetterView* cell) { return cell->IsInWord(indexWord); });
  // A crossing cell sits in `_letterViews` where the earlier word put it. Along one word only x or
  // only y changes, so sorting by position gives the order of the letters.
  std::ranges::sort(cells, {}, &Cell::Position);
  return cells;
}

std::string SalverWords::Spelling(int indexWord) const {
  std::u32string letters;
  for (const LetterView* cell : GetLetterViews(indexWord)) letters += cell->Symbol;
  return strings::ToUtf8(letters);
}

bool SalverWords::IsSuccessWord(int indexWord) const { return std::ranges::all_of(GetLetterViews(indexWord), IsOpen); }

int SalverWords::OrderFinding() const {
  int complete = 0;
  for (int indexWord = 0; indexWord < _level->CountWords(); ++indexWord) complete += IsSuccessWord(indexWord);
  return complete;
}

// With 17 of 20 cells open, a count of 3 is the last step; 4 is not, as the sum must match
// exactly.
bool SalverWords::IsLastStep(int count) const {
  return count + std::ranges::count_if(_letterViews, IsOpen) == std::ssize(_letterViews);
}

SalverWords::Match SalverWords::GetIndexWord(std::string_view word) const {
  for (int indexWord = 0; indexWord < _level->CountWords(); ++indexWord) {
    // Compared with the tiles and not with the level's words, since GetIndexWordExactWordPosition
    // can change the symbols.
    if (Spelling(indexWord) == word) return {indexWord, !IsSuccessWord(indexWord)};
  }
  return {};
}

SalverWords::Match SalverWords::GetIndexWordExactWordPosition(std::string_view word) {
  if (const Match match = GetIndexWord(word); match.indexWord >= 0) return match;
  const std::u32string letters = strings::ToCodePoints(word);
  for (int indexWord = 0; indexWord < _level->CountWords(); ++indexWord) {
    const std::vector<LetterView*> cells = GetLetterViews(indexWord);
    // The word goes to the first place of the same length that has no open letter yet.
    if (cells.size() != letters.size() || std::ranges::any_of(cells, IsOpen)) continue;
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Symbol = letters[i];
    return {indexWord, true};
  }
  return {};
}

SalverWords::Finding SalverWords::SuccessWord(int indexWord, std::span<LetterView* const> letters) {
  // Play stays off until CheckSuccessGame turns it on again.
  Game().GameStateProcess().SetGameActivity(false);
  Tutorials().GetTutorialPizzaLetters().RemoveWord(_level->Words[indexWord].Letters, false);
  std::vector<LetterView*> cells = GetLetterViews(indexWord);
  std::vector<LetterView*> opened = cells;
  const bool foundAfterAnyHint = std::erase_if(opened, IsOpen) > 0;
  // Set first, so that IsSuccessWord below already sees the new letters.
  for (LetterView* cell : opened) cell->IsSuccessLetter = true;

  for (const LetterView* cell : opened) {
    // Opening a shared letter can complete the word that crosses there, and its cells then join
    // the animation. A negative index means that no word runs in that direction.
    for (const int crossing : cell->DirectionConjunctionWithWord.values) {
      if (crossing < 0 || crossing == indexWord || !IsSuccessWord(crossing)) continue;
      std::ranges::copy(GetLetterViews(crossing), std::back_inserter(cells));
    }
  }
  const bool isObjectDailyLevel = std::ranges::any_of(
      opened, [](const LetterView* cell) { return cell->IndexTypeMechanic == Mechanic::DailyLevel; });
  SalverWordsAnimation::Success(*this, cells, letters, [isObjectDailyLevel] {
    frame::Services().MechanicsManager().GetMechanic<meta::DailyLevelHelpLogicMechanic>().FoundWordWithObjectDailyLevel(
        isObjectDailyLevel);
  });

  PreCheckSuccessGame(true);
  CheckSuccessGame(true, cells[(cells.size() - 1) / 2]->GetNode().WorldPosition(), kLandingSeconds, true);
  return {OrderFinding(), foundAfterAnyHint};
}

void SalverWords::Duplicate(int indexWord, float degrees) const {
  SalverWordsAnimation::Duplicate(degrees, GetLetterViews(indexWord));
}

void SalverWords::PreCheckSuccessGame(bool isSuccessWord) {
  // The word that ends the level is left out here, as FinishLevel calls NextOpen itself, with
  // `true`.
  if (isSuccessWord && !IsSuccessGame()) Game().Pizza().NextOpen(false);
}

void SalverWords::CheckSuccessGame(bool isAnySuccessWord, Vec2 position, float delay, bool playTutorialInfoWord) {
  if (!_isActivityGame) return;
  float finishDelay = 0;
  // This comes before the test for the end, so that the last word counts for the combo too.
  if (isAnySuccessWord) Mechanics().GetMechanic<ComboLogicMechanic>().Use(finishDelay);
  if (IsSuccessGame()) return FinishLevel(delay, finishDelay);

  if (isAnySuccessWord && playTutorialInfoWord && !Game().Screen().platter->FirstLevelTutorialView().IsActivity())
    Tutorials().GetTutorialHand().PlayTutorial(position, GetNode());
  frame::Services().Get<mechanics::LastWordLogicMechanic>().UseIfLastWord();
  // While such a mechanic is active, play is not given back and the board is not saved here.
  if (Mechanics().IsActivityBlockingMechanic) return;
  Game().GameStateProcess().SetGameActivity(true);
  Game().LevelState().Save();
}

void SalverWords::FinishLevel(float delay, float finishDelay) {
  Game().LevelState().Save();
  _isActivityGame = false;
  Game().GameStateProcess().SetGameActivity(false);
  Mechanics().CloseLevel(delay, true);
  if (economy::AdsPresenter* ads = economy::Presenter()) ads->GetInterstitialHelper().InitFullscreenCompleteLevel();
  // The longer of the two waits counts, not their sum: 0.5 and 1.2 give 1.2.
  finishDelay =
      std::max(finishDelay, frame::Services().Get<mechanics::FinishLevelAnimationLogicMechanic>().PlayAnimation(delay));

  const LevelState& state = Game().LevelState();
  const int skillPoints = state.IsDailyLevel()
                              ? 0
                              : Mechanics().GetMechanic<mechanics::SkillPointsLogicMechanic>().PreShowFinalDialog(
                                    state.CurrentTownGame->CurrentGlobalLevel());
  // The last toppings land first.
  Game().Pizza().NextOpen(
      true, WhileAlive(this, [this, finishDelay, skillPoints] {
        // The wait starts only when the pizza calls back, and it runs in unscaled time.
        tween::After(this, finishDelay, [skillPoints] { Game().SuccessGame(skillPoints); }).SetUnscaled();
      }));
}

}  // namespace morvane::puzzle
