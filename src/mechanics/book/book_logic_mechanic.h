#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/reports/level_reports.h"
#include "engine/core/action.h"
#include "puzzle/grid/state_view_helper.h"
#include "puzzle/mechanics/base_mechanic.h"

namespace morvane::puzzle {
class BoardWithRope;
class BookButtonView;
class LetterView;
class LevelDescription;
class RecruitedPanel;
}  // namespace morvane::puzzle

namespace morvane::mechanics {

// Takes an attempt that the grid refused as a bonus word if it can, and flies its letters into the book.
class BookLogicMechanic : public puzzle::BaseMechanic {
 public:
  BookLogicMechanic(puzzle::BookButtonView& bookButton, puzzle::BoardWithRope& boardWithRope,
                    puzzle::RecruitedPanel& recruitedPanel)
      : _bookButton(bookButton), _boardWithRope(boardWithRope), _recruitedPanel(recruitedPanel) {}

  void OpenLevel(frame::Town& currentTown) override;
  void StartLevelLastStep() override;

  // True when the attempt became a new bonus word; then its letters are the book's.
  bool IsActivityBookToUse(std::string_view word, puzzle::StateViewHelper::State& state,
                           const std::vector<puzzle::LetterView*>& letters);

  puzzle::BookButtonView& BookButtonView() const { return _bookButton; }

 private:
  static constexpr int kFlyPanels = 3;

  void OnCreate() override;
  void AddWord(const std::vector<puzzle::LetterView*>& letters);

  puzzle::BookButtonView& _bookButton;
  puzzle::BoardWithRope& _boardWithRope;
  puzzle::RecruitedPanel& _recruitedPanel;
  std::array<Node*, kFlyPanels> _flyPanels{};
  int _currentPanel = 0;
};

// When the chef's sign has something to say about the attempts of a player who seems stuck: the same wrong word
// three times in a row, four single letters in a row, or the same bonus word three times.
class RopeNotes {
 public:
  using StateWord = analytics::SelectWordReportEvent::StateWord;
  enum class Note { None, WithRope, Found, Length, SwipeLetters };

  // `isFirstCountry` while the player is still learning, when every repeated wrong word gets the plain note.
  Note Use(std::string_view word, StateWord stateWord, bool isFirstCountry);

  // Outside the first country, a wrong word of this many letters or fewer gets the note on length.
  int longerLetters = 3;

 private:
  Note UseExtra(std::string_view word);
  Note UseWrong(std::string_view word, bool isFirstCountry);

  int _swipeLettersCount = 0;
  int _failureCount = 0;
  int _foundCount = 0;
  std::string _lastWord;
};

// The chef's sign notices a player who is stuck: the same wrong word again and again, single letters tapped instead
// of swiped, or a bonus word traced three times. It also warns of a hard level before play begins.
class BoardWithRopeLogicMechanic : public puzzle::BaseMechanic {
 public:
  using StateWord = analytics::SelectWordReportEvent::StateWord;

  explicit BoardWithRopeLogicMechanic(puzzle::BoardWithRope& boardWithRope) : _boardWithRope(boardWithRope) {}

  void OpenLevel(frame::Town& currentTown) override;
  // Every refused attempt of the level.
  void Use(std::string_view word, StateWord stateWord);
  // At the start of a level of an ordinary town. `onHide` runs when the warning has gone; not at all without one.
  void UseComplicatedLevelWarning(const puzzle::LevelDescription& level, Action onHide);
  // While this says so, every level warns as a hard one does (a tester's switch).
  static void SetWarnsEveryLevel(std::function<bool()> warns);

  bool IsHardLevel() const { return _isHardLevel; }

 private:
  puzzle::BoardWithRope& _boardWithRope;
  RopeNotes _notes;
  bool _isHardLevel = false;
  int _countryId = 0;
};

}  // namespace morvane::mechanics
