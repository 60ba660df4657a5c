#pragma once

#include <vector>

#include "puzzle/mechanics/base_mechanic_with_pool.h"

namespace morvane::puzzle {
class LetterView;
}

namespace morvane::meta {

// The pizza of a daily level. It hides under one closed cell; opening that cell sends it into the progress pizza,
// which counts towards the level's stars, and a new one hides elsewhere. It also moves along its word after the
// player's words, and may open the letter it leaves.
class DailyLevelLogicMechanic : public puzzle::BaseMechanicWithPool {
 public:
  DailyLevelLogicMechanic();

  void Apply() override;
  void StartLevelLastStep() override;
  void UseCell(puzzle::LetterView& cell, puzzle::BaseMechanicView& view) override;
  // After every accepted or bonus word.
  void BiasMechanic();

  // The rules of where it goes, on the cells of a grid in their order.
  static std::vector<puzzle::LetterView*> FreeCells(const std::vector<puzzle::LetterView*>& cells);
  static std::vector<puzzle::LetterView*> FirstLetters(const std::vector<puzzle::LetterView*>& cells);
  // The first cell of the top row of across words, for the very first daily level.
  static puzzle::LetterView* FirstDailyCell(const std::vector<puzzle::LetterView*>& candidates);
  // The cells that share no word with `cell`; all of them when that leaves none.
  static std::vector<puzzle::LetterView*> AwayFrom(const std::vector<puzzle::LetterView*>& cells,
                                                   const puzzle::LetterView& cell);

 private:
  const std::vector<puzzle::LetterView*>& Cells() const;
  puzzle::LetterView* PizzaCell() const;
  bool IsDailyLevel() const;
  // The open-and-jump of the first pizza, once any letters of the chef's help are open.
  void FinishStart();
  void GenerateNewPosition(puzzle::LetterView* fromCell);
  void OpenLetterAndJumpToNext(puzzle::LetterView& cell);
  void BiasAnimation(puzzle::LetterView& from, puzzle::LetterView& to, bool openStartLetter, bool isUse);
  void Place(puzzle::LetterView& cell);
  // Sparkles and the hint's sound where the pizza opens the letter it leaves.
  void PlayOpenLetterEffect(puzzle::LetterView& cell);

  Ref<puzzle::LetterView> _lastLetterView;
  Ref<puzzle::LetterView> _firstApplyLetterView;
  bool _isFirstDailyLevel = false;
  bool _isOpenedLetterOnStart = true;
  bool _isActivityTaviscoHelp = false;
};

// Counts the words in a row that leave the pizza hidden, and offers help after three.
class DailyLevelHelpLogicMechanic : public puzzle::BaseMechanic {
 public:
  static constexpr int AmountFounded = 3;

  void OpenLevel(frame::Town& currentTown) override;
  void FoundWordWithObjectDailyLevel(bool isObjectDailyLevel);

 private:
  bool _isActivity = false;
  int _currentIndexFounded = 0;
};

}  // namespace morvane::meta
