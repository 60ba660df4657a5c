/*
 * Strips the Christmas balls from each letter cell that carries them when the mechanic is applied,
 * leaving cells with other mechanics alone.
 */
#include "engagement/country_pictures/christmas_balls_logic_mechanic.h"

#include "mechanics/board/board_access.h"
#include "puzzle/grid/letter_view.h"
#include "puzzle/grid/salver_words.h"

namespace morvane::engagement {

void ChristmasBallsLogicMechanic::Apply() {
  for (puzzle::LetterView* cell : mechanics::Grid().LetterViews()) {
    if (cell->IndexTypeMechanic == puzzle::Mechanic::ChristmasBalls) cell->ClearMechanic();
  }
}

}  // namespace morvane::engagement
