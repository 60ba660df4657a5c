#pragma once

#include "engine/tween/tween.h"
#include "mechanics/board/marker_show.h"
#include "puzzle/grid/cell.h"

namespace morvane::mechanics {

// A star on one cell of the top row. Opening its cell pays, and the star jumps on to a later closed cell, worth more
// at each step, until its looks run out. The cell's value holds its step.
class StarLetterLogicMechanic : public MarkerMechanic {
 public:
  StarLetterLogicMechanic();

  void Apply() override;
  void ShowStartLevelAnimation() override;
  puzzle::BaseMechanicView* GetBaseMechanicView(puzzle::LetterView& cell) override;
  void UseCell(puzzle::LetterView& cell, puzzle::BaseMechanicView& view) override;

  // The step written in a cell's value; 0 when it is not a number.
  static int Step(const puzzle::Cell& cell);
  // How many steps a star has.
  static int Steps();
  // Pays an opened star cell, and returns the coins.
  static int FlyMoney(const puzzle::LetterView& cell);

 private:
  // Moves the star on after it paid; false when it stays.
  bool IsNextPosition(puzzle::LetterView& cell, puzzle::BaseMechanicView& view);
  void AnimationJump(puzzle::LetterView& from, puzzle::LetterView& to, puzzle::BaseMechanicView& view, int step);

  Tween _sequence;
};

// Every cell of one word carries a star coin, each paid as its cell opens. Levels may start with one, and a long
// streak of words may bring another.
class StarWordLogicMechanic : public MarkerMechanic {
 public:
  StarWordLogicMechanic();

  void Apply() override { Generate(true); }
  void ShowStartLevelAnimation() override { ShowAnimationMechanic(kShowTime); }
  void UseCell(puzzle::LetterView& cell, puzzle::BaseMechanicView& view) override;

  // Marks a word unless one is marked already; says whether it did.
  bool Generate(bool isStartLevel);
  void ShowAnimationMechanic(float time);

  // When the markers of a level come up.
  static constexpr float kShowTime = 0.3f;
};

}  // namespace morvane::mechanics
