#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "puzzle/grid/letter_view.h"

namespace morvane::puzzle {

class LevelState;
class TablePanels;

// The grid of the level in play. It builds and restores the board, finds the row that a traced word fits, opens it,
// and decides when the level is won. Words are named by their index among the level's words.
class SalverWords : public Component {
 public:
  // What the features do as a country's first level begins on an empty board, before it is reported. Filled at
  // start-up.
  static std::vector<Action>& ChapterStarts();

  // Which word a text spells, or -1; and whether that word still has a cell to open.
  struct Match {
    int indexWord = -1;
    bool isAvailable = false;
  };

  struct Finding {
    // How many words are complete now.
    int orderFinding = 0;
    // Whether a cell of the word was open before.
    bool foundAfterAnyHint = false;
  };

  // Builds the board of the level state's level and brings it in, at once with `isFirstLoad`.
  void ReInit(bool isFirstLoad);

  // Word by word and letter by letter, each crossing once. They go back to their pool after the level.
  const std::vector<LetterView*>& LetterViews() const { return _letterViews; }
  // In reading order.
  std::vector<LetterView*> GetLetterViews(int indexWord) const;
  // What the word's cells spell. In a list that may be a bonus word which took the row.
  std::string Spelling(int indexWord) const;
  bool IsSuccessWord(int indexWord) const;
  int OrderFinding() const;

  // Whether opening this many more cells solves the board.
  bool IsLastStep(int count) const;
  bool IsSuccessGame() const { return IsLastStep(0); }

  Match GetIndexWord(std::string_view word) const;
  // For a list whose rows are interchangeable: a word that no row spells takes the first untouched row of its length.
  Match GetIndexWordExactWordPosition(std::string_view word);

  // Accepts a traced word. Its `letters` fly into the cells and then go back to their pool.
  Finding SuccessWord(int indexWord, std::span<LetterView* const> letters);
  // Shakes a word that was traced again.
  void Duplicate(int indexWord, float degrees) const;

  // Whoever opens cells calls these two afterwards, in this order. The first tops the pizza; the second counts the
  // combo, and then either ends the level or saves it and lets play go on. `position` is where the hand may point.
  void PreCheckSuccessGame(bool isSuccessWord);
  void CheckSuccessGame(bool isAnySuccessWord, Vec2 position, float delay, bool playTutorialInfoWord);

  puzzle::TablePanels& TablePanels() const { return *tablePanels; }

 private:
  void OnCreate() override;

  std::vector<Cell> RestoreState(LevelState& levelState) const;
  void LayOut(const LevelDescription& level, std::span<const Cell> cells);
  void ReInitViews(bool isFirstLoad);
  void FinishLevel(float delay, float finishDelay);

  Ref<puzzle::TablePanels> tablePanels;

  std::vector<LetterView*> _letterViews;
  // The cells point into it.
  std::shared_ptr<const LevelDescription> _level;
  bool _isActivityGame = false;
};

}  // namespace morvane::puzzle
