#pragma once

#include "mechanics/board/marker_show.h"
#include "puzzle/mechanics/base_mechanic.h"

namespace morvane::mechanics {

// A key on one cell: opening it opens every other closed cell of its letter, or pays when there is none left.
class OpenerLogicMechanic : public MarkerMechanic {
 public:
  OpenerLogicMechanic();

  void Apply() override;
  void ShowStartLevelAnimation() override;
  void UseCell(puzzle::LetterView& cell, puzzle::BaseMechanicView& view) override;
};

// The mechanic of ordinary levels: a long streak of words may put a star word on the board.
class StandardLogicMechanic : public puzzle::BaseMechanic {
 public:
  // The combo has praised the player for a streak.
  void GenerateAfterInscription();
};

}  // namespace morvane::mechanics
