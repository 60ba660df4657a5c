#pragma once

#include "puzzle/levels/descriptions_helper.h"

namespace morvane::puzzle {
class BaseMechanicView;
}

namespace morvane::mechanics {

// The markers of this mechanic pop up one after the other from `time` on, and then breathe; nothing while every cell
// that carries it is open.
void ShowMarkers(puzzle::Mechanic mechanic, float time);

// A marker at rest: it breathes gently.
void PlayIdle(puzzle::BaseMechanicView& marker);

}  // namespace morvane::mechanics
