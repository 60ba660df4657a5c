/*
 * Runs the pizza of a daily level: where it hides, how it moves after words, and what happens when
 * its cell is opened. Its place is recorded on the board itself, as the mechanic index of a closed
 * cell. Apply sets the first place, StartLevelLastStep may open letters and move it on, and
 * UseCell sends an opened pizza to the progress display and hides the next. Moves from one cell to
 * another go through BiasAnimation, which pauses play for a moment, and BiasMechanic does nothing
 * during such a pause. A second, smaller mechanic counts words that miss the pizza and offers a
 * tutorial.
 */
#include "meta/daily/daily_level_logic_mechanic.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "dialogs/host/dialog_controller.h"
#include "dialogs/tutorials/tutorial_dialog.h"
#include "engine/tween/tweens.h"
#include "engine/util/random.h"
#include "frame/pools/pool_manager.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "frame/world/countries.h"
#include "frame/world/town.h"
#include "mechanics/board/start_session_open_letters_mechanic.h"
#include "presentation/audio/audio_manager.h"
#include "puzzle/controls/daily_level_progress.h"
#include "puzzle/flow/game_controller.h"
#include "puzzle/grid/cell_effects.h"
#include "puzzle/grid/letter_view.h"
#include "puzzle/grid/salver_words.h"
#include "puzzle/mechanics/mechanics_manager.h"
#include "puzzle/screen/game_screen.h"
#include "puzzle/state/game_state_process.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/documents/daily_level_documents.h"

namespace morvane::meta {
namespace {

using presentation::AudioManager;
using presentation::SoundType;
using puzzle::Direction;
using puzzle::LetterView;
using puzzle::Mechanic;

// World units per second, so the length of the flight follows the distance: 450 units take half a
// second.
constexpr float kJumpSpeed = 900;
constexpr float kJumpPower = 120;
constexpr float kPopSeconds = 0.2f;
constexpr float kProgressPop = 1.1f;
// The sparkles of a letter that the pizza opens, as a hint's, sized for a cell of this width.
constexpr float kSparklesCellWidth = 120;
constexpr float kSparklesSeconds = 0.7f;
constexpr std::string_view kSecondExplanation = "DailyLevelSecondStartExplanation";

// Closed and without any mechanic, so the pizza can move in without pushing something out.
// IsHidden is the wider test, which also accepts closed cells that a mechanic occupies.
bool IsFree(const LetterView* cell) { return !cell->IsSuccessLetter && cell->IndexTypeMechanic == Mechanic::None; }
bool IsHidden(const LetterView* cell) { return !cell->IsSuccessLetter; }

// The start of either word is enough; a cell in the middle of its across word still counts when it
// begins a down word.
bool IsFirstLetter(const LetterView* cell) {
  return cell->DirectionConjunctionIndexLetter[Direction::Right] == 0 ||
         cell->DirectionConjunctionIndexLetter[Direction::Bottom] == 0;
}

bool SharesWord(const LetterView& a, const LetterView& b, Direction direction) {
  return a.DirectionConjunctionWithWord[direction] == b.DirectionConjunctionWithWord[direction];
}

const remote::MvDailyLevelDifficultyExtraSettingsData& Difficulty() {
  return *remote::Config().MvDailyLevelDifficultyExtraSettingsData.Data();
}

puzzle::GameScreen& Screen() { return frame::Services().GameController().Screen(); }

// The same test as PizzaCell, kept as a free function because the help mechanic at the end has no
// access to that private method.
bool HasPizzaOnBoard() {
  return std::ranges::any_of(Screen().salverWords->LetterViews(), [](const LetterView* cell) {
    return IsHidden(cell) && cell->IndexTypeMechanic == Mechanic::DailyLevel;
  });
}

// Down when the cell stands earlier in its down word than in its across word.
Direction WayOf(const LetterView& cell) {
  const int across = cell.DirectionConjunctionIndexLetter[Direction::Right];
  const int down = cell.DirectionConjunctionIndexLetter[Direction::Bottom];
  // A negative index means no word in that direction. Index 3 across and 1 down gives Bottom,
  // while equal indexes give Right. A cell with neither gets Bottom, so callers still check the
  // word for a negative number.
  if (across < 0) return Direction::Bottom;
  if (down < 0) return Direction::Right;
  return across < down ? Direction::Bottom : Direction::Right;
}

}  // namespace

DailyLevelLogicMechanic::DailyLevelLogicMechanic()
    : BaseMechanicWithPool({.icon = "game/daily_pizza", .iconShare = 0.62f}) {}

std::vector<LetterView*> DailyLevelLogicMechanic::FreeCells(const std::vector<LetterView*>& cells) {
  std::vector<LetterView*> free;
  std::ranges::copy_if(cells, std::back_inserter(free), IsFree);
  return free;
}

std::vector<LetterView*> DailyLevelLogicMechanic::FirstLetters(const std::vector<LetterView*>& cells) {
  std::vector<LetterView*> first;
  std::ranges::copy_if(cells, std::back_inserter(first), IsFirstLetter);
  return first;
}

// Takes the smallest Position.y among cells that have an across word. The strict comparison keeps
// the earliest cell of equal height, so the result follows the order of `candidates`. It is null
// when no candidate has an across word, and Apply then picks at random.
LetterView* DailyLevelLogicMechanic::FirstDailyCell(const std::vector<LetterView*>& candidates) {
  LetterView* best = nullptr;
  for (LetterView* cell : candidates) {
    if (cell->DirectionConjunctionWithWord[Direction::Right] < 0) continue;
    if (!best || cell->Position.y < best->Position.y) best = cell;
  }
  return best;
}

std::vector<LetterView*> DailyLevelLogicMechanic::AwayFrom(const std::vector<LetterView*>& cells,
                                                           const LetterView& cell) {
  std::vector<LetterView*> away;
  for (LetterView* other : cells) {
    if (!SharesWord(*other, cell, Direction::Right) && !SharesWord(*other, cell, Direction::Bottom)) {
      away.push_back(other);
    }
  }
  // Falling back to the full list keeps a crowded board from leaving the pizza without a place.
  return away.empty() ? cells : away;
}

const std::vector<LetterView*>& DailyLevelLogicMechanic::Cells() const { return Screen().salverWords->LetterViews(); }

// Searches the board at each call, so there is no stored position to keep in step. An opened cell
// does not count, whatever mechanic index it still carries.
LetterView* DailyLevelLogicMechanic::PizzaCell() const {
  const auto found = std::ranges::find_if(Cells(), [](const LetterView* cell) {
    return IsHidden(cell) && cell->IndexTypeMechanic == Mechanic::DailyLevel;
  });
  return found == Cells().end() ? nullptr : *found;
}

bool DailyLevelLogicMechanic::IsDailyLevel() const {
  return frame::Services().GameController().LevelState().IsDailyLevel();
}

void DailyLevelLogicMechanic::Apply() {
  _lastLetterView = nullptr;
  _firstApplyLetterView = nullptr;
  // True until a new pizza is placed below. When Apply returns early, FinishStart therefore opens
  // no letter.
  _isOpenedLetterOnStart = true;
  // After a daily level that filled no pizza the chef lends a hand at the start: play waits for his letters.
  _isActivityTaviscoHelp = Difficulty().OpenLettersAfterFailLvl > 0 &&
                           frame::GameSettings::Instance().LocaleDataBase.IsFailedLastPartOfDailyOrder.Value();
  // Play stays off until StartLevelLastStep switches it on again.
  if (_isActivityTaviscoHelp) frame::Services().GameController().GameStateProcess().SetGameActivity(false);
  // A board that already holds a pizza keeps both it and the progress made so far; the reset below
  // is for a fresh start.
  if (PizzaCell()) return;
  Screen().dailyLevelProgress->ResetProgress();

  std::vector<LetterView*> candidates = FreeCells(Cells());
  if (Difficulty().JumpToEarliestLetter) {
    // With no first letter free the pizza takes any free cell rather than none.
    if (std::vector<LetterView*> first = FirstLetters(candidates); !first.empty()) candidates = std::move(first);
  }
  if (candidates.empty()) return;
  const frame::Town& dailyTown = *frame::Countries::Instance().DailyBonus().Towns().front();
  // The very first daily level gets a predictable cell; later ones get a random candidate.
  LetterView* start = dailyTown.LocalCurrentLevel() == 0 ? FirstDailyCell(candidates) : nullptr;
  if (!start) start = Random::Shared().Pick(candidates);

  start->IndexTypeMechanic = Mechanic::DailyLevel;
  // Remembered so that FinishStart can tell whether the pizza is still where it was put.
  _firstApplyLetterView = start;
  // True while the second explanation is still to be shown; FinishStart then leaves the first
  // pizza in its place.
  _isFirstDailyLevel = frame::Prefs::Instance().IsActivityTutorialDialog(kSecondExplanation);
  _isOpenedLetterOnStart = false;
}

void DailyLevelLogicMechanic::StartLevelLastStep() {
  if (!IsDailyLevel()) return;
  // Reads the help flag and clears it in one step, so the chef's help runs at most once for each
  // Apply.
  if (!std::exchange(_isActivityTaviscoHelp, false)) {
    FinishStart();
    return;
  }
  // Cleared before the letters open, so one failed level brings help once.
  frame::GameSettings::Instance().LocaleDataBase.IsFailedLastPartOfDailyOrder.SetValue(false);
  frame::Services().GameController().GameStateProcess().SetGameActivity(true);
  const int count = Difficulty().OpenLettersAfterFailLvl;
  if (std::ssize(FreeCells(Cells())) < count) return;
  // The letters open over time, so the first jump waits for their callback. WhileAlive ties that
  // callback to this mechanic, whose members it uses.
  frame::Services().MechanicsManager().GetMechanic<mechanics::StartSessionOpenLettersMechanic>().OpenLetters(
      count, true, WhileAlive(this, [this] { FinishStart(); }));
}

void DailyLevelLogicMechanic::FinishStart() {
  if (_isFirstDailyLevel || _isOpenedLetterOnStart || !Difficulty().OpenLetterAfterJump) return;
  // The chef's letters may have opened the pizza's own cell, which would have moved the pizza on.
  // The jump is made only if it still sits in its first cell.
  if (_firstApplyLetterView && PizzaCell() == _firstApplyLetterView) OpenLetterAndJumpToNext(*_firstApplyLetterView);
}

void DailyLevelLogicMechanic::UseCell(LetterView& cell, puzzle::BaseMechanicView& view) {
  puzzle::DailyLevelProgress& progress = *Screen().dailyLevelProgress;
  // Read before the increment, so the pizza that fills the last step still flies to the display.
  // Only one found after that goes straight back to the pool.
  const bool wasFull = !progress.IsNextStepAvailable();
  progress.IncrementProgress();
  if (wasFull) {
    view.ReturnInPool();
    return;
  }
  Node& target = progress.PizzaRectTransform();
  Node& marker = view.GetNode();
  const Vec2 from = marker.WorldPosition();
  const Vec2 to = target.WorldPosition();
  const float seconds = glm::length(to - from) / kJumpSpeed;
  // The sign picks at random to which side the flight bends.
  const float power = Random::Shared().Chance(0.5f) ? kJumpPower : -kJumpPower;
  AudioManager::Play(SoundType::MvSfxPizzaFly);
  // The marker jumps to the display, shrinks to nothing while the display swells, and then the
  // display settles back. The progress is redrawn last, so the player sees it change when the
  // pizza arrives, although it was counted at the start.
  Timeline(marker)
      .Append(tween::Jump(marker, to, power, 1, seconds))
      .AppendCallback([] { AudioManager::Play(SoundType::MvSfxPizzaProgressbar); })
      .Append(tween::Scale(target, kProgressPop, kPopSeconds).SetEase(Ease::OutBack))
      .Join(tween::Scale(marker, 0, kPopSeconds).SetEase(Ease::InBack))
      .Append(tween::Scale(target, 1, kPopSeconds))
      .AppendCallback([&progress, &view] {
        progress.UpdateProgressAnimation();
        // The timeline has shrunk the marker to 0, and the pool would otherwise hand out an
        // invisible view next time.
        view.GetNode().SetScale(1);
        view.ReturnInPool();
      });
  // Does not wait for the flight: the next pizza is hidden at once. It has to follow
  // IncrementProgress, because the new position depends on whether a step is still left.
  GenerateNewPosition(&cell);
}

// Narrows the cells in stages: free ones, those away from the old cell, those in a partly opened
// word, then first letters. The word and first-letter stages apply only when the settings ask for
// them, and are passed over when they would leave nothing.
void DailyLevelLogicMechanic::GenerateNewPosition(LetterView* fromCell) {
  if (!Screen().dailyLevelProgress->IsNextStepAvailable()) return;
  std::vector<LetterView*> list = FreeCells(Cells());
  const bool isTakingAMechanic = list.empty();
  // With no free cell left, the pizza takes over a closed cell from another mechanic, whose view
  // is returned before the pizza is placed.
  if (isTakingAMechanic) std::ranges::copy_if(Cells(), std::back_inserter(list), IsHidden);
  if (fromCell) list = AwayFrom(list, *fromCell);
  if (Difficulty().JumpToPartlyOpenedWord) {
    std::vector<int> partlyOpened;
    for (const LetterView* cell : list) {
      for (const int word : cell->DirectionConjunctionWithWord.values) {
        if (word < 0) continue;
        const auto letters = Screen().salverWords->GetLetterViews(word);
        if (std::ranges::any_of(letters, [](const LetterView* letter) { return letter->IsSuccessLetter; })) {
          // A word is added once for each candidate cell in it, so words with more candidates are
          // likelier. If word 3 has two such cells and word 5 has one, word 3 is picked two times
          // in three.
          partlyOpened.push_back(word);
        }
      }
    }
    if (!partlyOpened.empty()) {
      const int word = Random::Shared().Pick(partlyOpened);
      std::erase_if(list, [word](const LetterView* cell) { return !cell->IsInWord(word); });
    }
  }
  if (Difficulty().JumpToEarliestLetter) {
    if (std::vector<LetterView*> first = FirstLetters(list); !first.empty()) list = std::move(first);
  }
  if (list.empty()) return;
  LetterView& chosen = *Random::Shared().Pick(list);
  if (isTakingAMechanic && chosen.IndexTypeMechanic != Mechanic::None) chosen.ReturnMechanicPool(true);
  Place(chosen);
  // A newly hidden pizza has no direction yet, so the next BiasMechanic chooses one through WayOf.
  _lastLetterView = nullptr;
  frame::Services().GameController().LevelState().Save();
  if (Difficulty().OpenLetterAfterJump) OpenLetterAndJumpToNext(chosen);
}

void DailyLevelLogicMechanic::Place(LetterView& cell) {
  cell.IndexTypeMechanic = Mechanic::DailyLevel;
  cell.ReInitMechanicView(true);
}

// Moves the pizza to the nearest free cell of its word and asks BiasAnimation to open the letter
// it leaves. When the word has no other free cell, nothing moves and nothing is opened.
void DailyLevelLogicMechanic::OpenLetterAndJumpToNext(LetterView& cell) {
  const Direction way = WayOf(cell);
  const int word = cell.DirectionConjunctionWithWord[way];
  if (word < 0) return;
  const int at = cell.DirectionConjunctionIndexLetter[way];
  LetterView* target = nullptr;
  int distance = 0;
  for (LetterView* other : Screen().salverWords->GetLetterViews(word)) {
    if (other == &cell || !IsFree(other)) continue;
    const int away = std::abs(other->DirectionConjunctionIndexLetter[way] - at);
    // On a tie the cell met later wins. From index 2, with free cells at 1 and 3 met in that
    // order, the pizza goes to 3.
    if (!target || away <= distance) {
      target = other;
      distance = away;
    }
  }
  if (!target) return;
  BiasAnimation(cell, *target, true, false);
  // Saved again because the cell and its opened letter have changed since any earlier save.
  frame::Services().GameController().LevelState().Save();
}

void DailyLevelLogicMechanic::BiasMechanic() {
  if (!IsDailyLevel() || !Screen().dailyLevelProgress->IsNextStepAvailable()) return;
  const int step = Difficulty().JumpAfterWrongWordLetters;
  // A step of 0 or less turns these moves off. While play is paused, as during an earlier move,
  // the pizza also stays put.
  if (step <= 0 || !frame::Services().GameController().GameStateProcess().GameActivity()) return;
  LetterView* pizza = PizzaCell();
  if (!pizza) return;

  std::vector<LetterView*> candidates = FreeCells(Cells());
  const bool isUse = candidates.empty();
  if (isUse) {
    std::ranges::copy_if(Cells(), std::back_inserter(candidates), [pizza](const LetterView* cell) {
      // The pizza's own cell is hidden and has a mechanic too, so it must be left out by name.
      return cell != pizza && IsHidden(cell) && cell->IndexTypeMechanic != Mechanic::None;
    });
  }
  if (candidates.empty()) return;

  Direction way = WayOf(*pizza);
  // Keeps to the line of the last move: if the cell it came from lies in the same down word, the
  // pizza goes on down, otherwise across. Without this, WayOf could turn it aside at a crossing.
  if (_lastLetterView) {
    const int down = pizza->DirectionConjunctionWithWord[Direction::Bottom];
    way = down >= 0 && down == _lastLetterView->DirectionConjunctionWithWord[Direction::Bottom] ? Direction::Bottom
                                                                                                : Direction::Right;
  }
  const int word = pizza->DirectionConjunctionWithWord[way];
  const int at = pizza->DirectionConjunctionIndexLetter[way];
  LetterView* next = nullptr;
  for (LetterView* cell : candidates) {
    if (word < 0 || cell->DirectionConjunctionWithWord[way] != word) continue;
    const int index = cell->DirectionConjunctionIndexLetter[way];
    // `step` is the least distance, not an exact one. From index 1 with a step of 2, index 2 is
    // passed over and the nearest candidate from index 3 on is taken.
    if (index < at + step) continue;
    if (!next || index < next->DirectionConjunctionIndexLetter[way]) next = cell;
  }
  if (next) {
    _lastLetterView = pizza;
  } else {
    // Nothing far enough ahead in this word: the pizza leaps to a random first letter, or to any
    // candidate if there is none, and its direction is forgotten.
    std::vector<LetterView*> first = FirstLetters(candidates);
    next = Random::Shared().Pick(first.empty() ? candidates : first);
    _lastLetterView = nullptr;
  }
  BiasAnimation(*pizza, *next, false, isUse);
}

// Shared by both kinds of move. `openStartLetter` opens the cell being left, and `isUse` says that
// the target holds another mechanic, whose view must go before the pizza's is set up there.
void DailyLevelLogicMechanic::BiasAnimation(LetterView& from, LetterView& to, bool openStartLetter, bool isUse) {
  puzzle::GameStateProcess& play = frame::Services().GameController().GameStateProcess();
  play.SetGameActivity(false);
  from.ReturnMechanicPool(false);
  from.IndexTypeMechanic = Mechanic::None;
  if (isUse) to.ReturnMechanicPool(true);
  Place(to);

  // Opening the letter that the pizza leaves must not finish a word by itself, so a cell whose word would be
  // complete stays closed.
  if (openStartLetter) {
    const bool finishesAWord = std::ranges::any_of(from.DirectionConjunctionWithWord.values, [&](int word) {
      if (word < 0) return false;
      const auto letters = Screen().salverWords->GetLetterViews(word);
      // The cell being left is still closed here, so a count of 1 means that it is the last closed
      // letter of the word. The test must therefore run before IsSuccessLetter is set.
      return std::ranges::count_if(letters, IsHidden) <= 1;
    });
    if (!finishesAWord) {
      from.IsSuccessLetter = true;
      from.AddState(LetterView::State::Hint);
      PlayOpenLetterEffect(from);
    }
  }
  // Play resumes after 0.4 seconds.
  tween::After(this, kPopSeconds * 2, [&play] { play.SetGameActivity(true); });
}

void DailyLevelLogicMechanic::PlayOpenLetterEffect(LetterView& cell) {
  auto& sparkles = frame::SharedPool<puzzle::ActivateParticleSystem>().Pop();
  // Scales with the cell: one 60 wide gets the sparkles at half size.
  sparkles.SetParentAndDefaultPosition(cell.GetNode(), cell.GetNode().Width() / kSparklesCellWidth);
  sparkles.Play();
  AudioManager::Play(SoundType::SfxHint);
  // Held as a Ref and tested later, since the sparkles may be gone before the 0.7 seconds are
  // over.
  const Ref<puzzle::ActivateParticleSystem> ref = sparkles;
  tween::After(this, kSparklesSeconds, [ref] {
    if (ref) ref->ReturnInPool();
  });
}

void DailyLevelHelpLogicMechanic::OpenLevel(frame::Town& /*currentTown*/) {
  _currentIndexFounded = 0;
  _isActivity = frame::Services().GameController().LevelState().IsDailyLevel();
}

// Finding the pizza starts the count afresh, so only an unbroken run of misses counts. Two misses,
// a hit and two more misses leave it at 2.
void DailyLevelHelpLogicMechanic::FoundWordWithObjectDailyLevel(bool isObjectDailyLevel) {
  if (!_isActivity) return;
  if (isObjectDailyLevel) {
    _currentIndexFounded = 0;
    return;
  }
  if (++_currentIndexFounded < AmountFounded) return;
  // Reset before the checks below, so if a dialog is open or play is paused at the third word,
  // three more misses are needed for the next try.
  _currentIndexFounded = 0;
  if (dialogs::Host().IsBusy() || !frame::Services().GameController().GameStateProcess().GameActivity()) return;
  if (!HasPizzaOnBoard() || !dialogs::IsPending(dialogs::TutorialTypeDialog::DailyLevelHelp)) return;
  dialogs::ShowTutorialDialog(dialogs::TutorialTypeDialog::DailyLevelHelp);
}

}  // namespace morvane::meta
