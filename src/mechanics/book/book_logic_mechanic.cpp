/*
 * Reacts to attempts that did not fit the grid. BookLogicMechanic offers the word to BookManager
 * and, when it is a new bonus word, flies its letters into the book button. RopeNotes counts
 * repeats from one call to the next and picks a note, which BoardWithRopeLogicMechanic shows on
 * the sign. That class also warns of hard levels; its OpenLevel has to run first, as it sets the
 * country and the hard flag that the later calls read.
 */
#include "mechanics/book/book_logic_mechanic.h"

#include "analytics/reports/book_rank_pizza_reports.h"
#include "engine/tween/tweens.h"
#include "engine/util/random.h"
#include "engine/util/strings.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "frame/world/town.h"
#include "mechanics/book/book_manager.h"
#include "presentation/audio/audio_manager.h"
#include "puzzle/controls/board_with_rope.h"
#include "puzzle/controls/book_button_view.h"
#include "puzzle/flow/game_controller.h"
#include "puzzle/grid/letter_view.h"
#include "puzzle/grid/salver_words.h"
#include "puzzle/platter/recruited_panel.h"
#include "puzzle/state/game_state_process.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/documents/level_flow_documents.h"

namespace morvane::mechanics {
namespace {

using frame::Prefs;
using frame::Services;
using presentation::AudioManager;
using presentation::SoundType;

constexpr float kFlySeconds = 0.7f;
constexpr float kFlyScale = 0.2f;
constexpr float kFadeAt = 0.5f;
constexpr float kFadeSeconds = 0.2f;
// In canvas units: between two and three world units.
constexpr float kLeastJump = 200;
constexpr float kMostJump = 300;
constexpr float kAboveStrip = 11;

// The same wrong word this many times in a row gets a note; so does a bonus word.
constexpr int kRepeatsForANote = 2;
constexpr int kTapsForTheSwipeNote = 4;
constexpr int kFirstCountry = 0;

// One switch shared by all instances. It starts empty, and calling an empty std::function throws,
// so it is tested before each call.
std::function<bool()>& WarnsEveryLevel() {
  static std::function<bool()> warns;
  return warns;
}

}  // namespace

void BookLogicMechanic::OnCreate() {
  Node& strip = _recruitedPanel.GetNode();
  for (Node*& panel : _flyPanels) {
    // The panels are siblings of the strip, so the strip's placement means the same spot for them.
    panel = &strip.Parent()->AddChild("BonusWordFly", strip.GetPlacement());
    panel->SetActive(false);
  }
}

void BookLogicMechanic::OpenLevel(frame::Town& currentTown) { _bookButton.ReInit(currentTown); }

void BookLogicMechanic::StartLevelLastStep() { _bookButton.AnimationStartGame(); }

bool BookLogicMechanic::IsActivityBookToUse(std::string_view word, puzzle::StateViewHelper::State& state,
                                            const std::vector<puzzle::LetterView*>& letters) {
  BookManager& book = BookManager::Instance();
  if (!book.IsActivityBonusWordToUse(word, state)) {
    // The manager sets the state to Bonus even when it refuses a word already held, which is how a
    // repeat is told from a word that is no bonus at all.
    if (state == puzzle::StateViewHelper::State::Bonus) _bookButton.DuplicateAnimation();
    return false;
  }
  AddWord(letters);
  if (Prefs::Instance().BookTutorialFindBonusWordActivity()) return true;
  // The manager has already counted this word, so with a threshold of 10 the tenth word itself
  // makes the tip due.
  const bool isTipDue = book.CountBonusWords() >= remote::Config().MvMinBonusWordsForGratuity.Value();
  // The window that explains the tip says it all, so the note would only be in its way.
  if (!(isTipDue && Prefs::Instance().IsActivityTutorialDialog("Dictionary"))) _boardWithRope.ShowExtra();
  return true;
}

void BookLogicMechanic::AddWord(const std::vector<puzzle::LetterView*>& letters) {
  // The panels are used in turn, 0, 1, 2 and then 0 again, so that up to three words can be in
  // flight at once. Each is reset below because its last flight left it moved, shrunk, faded and
  // inactive.
  if (_currentPanel >= kFlyPanels) _currentPanel = 0;
  Node& panel = *_flyPanels[static_cast<size_t>(_currentPanel++)];
  const Node& strip = _recruitedPanel.GetNode();
  panel.SetPlacement(strip.GetPlacement());
  panel.SetPosition(strip.Position() + Vec2(0, kAboveStrip));
  panel.SetSize(strip.Size());
  panel.SetAlpha(1);
  panel.SetScale(1);
  panel.SetActive(true);
  panel.BringToFront();

  Services().GameController().PlaySpicesShow();
  AudioManager::Play(SoundType::SfxExtraWordToBar);
  BookManager::Instance().UpdateChangeCountBonusWords(true);

  const Vec2 target = _bookButton.GetNode().WorldPosition();
  const float jump = Random::Shared().Range(kLeastJump, kMostJump);
  Timeline fly(&panel);
  // Jump and shrink run together for 0.7 s. The fade starts at 0.5 s and lasts 0.2 s, so all three
  // end at the same moment.
  fly.Append(tween::Jump(&panel, target, jump, 1, kFlySeconds))
      .Join(tween::Scale(&panel, kFlyScale, kFlySeconds))
      .Insert(kFadeAt, tween::Fade(&panel, 0, kFadeSeconds))
      .AppendCallback([&panel] { panel.SetActive(false); });
  for (puzzle::LetterView* letter : letters) {
    // Keeping the world place stops the letters from jumping as they change parent; from here they
    // move, shrink and fade with the panel. They go back to the pool only once the flight is over.
    letter->GetNode().SetParent(panel, Keep::WorldPlace);
    letter->AddState(puzzle::StateViewHelper::State::Bonus, true, false);
    fly.AppendCallback(WhileAlive(letter, [letter] { letter->ReturnInPool(); }));
  }
  _recruitedPanel.Release();
}

void BoardWithRopeLogicMechanic::OpenLevel(frame::Town& currentTown) {
  const puzzle::LevelDescription& level = Services().GameController().CurrentLevelDescription();
  _isHardLevel = level.IsHardLevel || remote::Config().MvLvlHard.Data()->IsHardLevel(level);
  _countryId = currentTown.CurrentCountry().Id();
}

void BoardWithRopeLogicMechanic::Use(std::string_view word, StateWord stateWord) {
  switch (_notes.Use(word, stateWord, _countryId == kFirstCountry)) {
    case RopeNotes::Note::None: break;
    case RopeNotes::Note::WithRope: _boardWithRope.ShowWithRope(word); break;
    case RopeNotes::Note::Found: _boardWithRope.ShowFound(word); break;
    case RopeNotes::Note::Length: _boardWithRope.ShowLength(); break;
    case RopeNotes::Note::SwipeLetters: _boardWithRope.ShowSwipeLetters(); break;
  }
}

// `_lastWord` is shared by bonus and wrong words, so a different word of either kind breaks a run
// of the other.
RopeNotes::Note RopeNotes::Use(std::string_view word, StateWord stateWord, bool isFirstCountry) {
  switch (stateWord) {
    case StateWord::Extra: return UseExtra(word);
    case StateWord::Duplicate: _lastWord = word; return Note::None;
    case StateWord::Wrong: return UseWrong(word, isFirstCountry);
    case StateWord::Accepted: return Note::None;
  }
  return Note::None;
}

RopeNotes::Note RopeNotes::UseExtra(std::string_view word) {
  if (_lastWord.empty() || _lastWord != word) {
    _foundCount = 0;
    _lastWord = word;
    return Note::None;
  }
  // The first time only stores the word, the second brings the count to 1, and the third brings it
  // to 2 and gives the note. Clearing the word makes a fourth time start a new run.
  if (++_foundCount < kRepeatsForANote) return Note::None;
  _foundCount = 0;
  _lastWord.clear();
  return Note::Found;
}

RopeNotes::Note RopeNotes::UseWrong(std::string_view word, bool isFirstCountry) {
  const int length = strings::Length(word);
  // Both notes may be due at once; the sign shows only one, and the tap note comes first.
  Note note = Note::None;
  // The single letters need not be the same one, but a wrong word of any other length starts the
  // count again.
  if (length != 1) {
    _swipeLettersCount = 0;
  } else if (++_swipeLettersCount >= kTapsForTheSwipeNote) {
    _swipeLettersCount = 0;
    note = Note::SwipeLetters;
  }

  if (_lastWord.empty() || _lastWord != word) {
    _failureCount = 0;
    _lastWord = word;
    return note;
  }
  if (++_failureCount < kRepeatsForANote) {
    _lastWord = word;
    return note;
  }
  // The run ends even when the tap note wins. Tapping B, A, A, A makes both due on the last tap:
  // it is the fourth single letter and the third A.
  _failureCount = 0;
  _lastWord.clear();
  if (note != Note::None) return note;
  // In the first country any word of two letters or more gets the plain note. Elsewhere, with
  // `longerLetters` at 3, a word of four letters gets the plain note and one of two or three the
  // note on length. A single letter gets neither.
  if (isFirstCountry) return length >= 2 ? Note::WithRope : Note::None;
  if (length > longerLetters) return Note::WithRope;
  return length >= 2 ? Note::Length : Note::None;
}

void BoardWithRopeLogicMechanic::SetWarnsEveryLevel(std::function<bool()> warns) {
  WarnsEveryLevel() = std::move(warns);
}

void BoardWithRopeLogicMechanic::UseComplicatedLevelWarning(const puzzle::LevelDescription& level, Action onHide) {
  const bool isTest = WarnsEveryLevel() && WarnsEveryLevel()();
  if (!_isHardLevel && !isTest) return;
  const auto& cells = Services().GameController().LevelState().SalverWords.LetterViews();
  // A resumed board on which the player has made a start needs no warning.
  if (std::ranges::any_of(cells, [](const puzzle::LetterView* cell) { return cell->IsSuccessLetter; })) return;
  // Play is stopped only after the early returns, so a level without a warning is left as it was.
  // This method does not switch play on again itself.
  Services().GameController().GameStateProcess().SetGameActivity(false);
  _boardWithRope.ShowComplicatedLevelWarning(std::move(onHide));
  analytics::LevelHardShowReportEvent::Send(level.IndexLevel);
}

}  // namespace morvane::mechanics
