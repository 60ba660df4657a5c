#pragma once

#include "puzzle/flow/level_result.h"

namespace morvane::puzzle {

// Travels from a finished town to the next over the map, and starts its level. A country that is finished for the
// first time is celebrated before.
void FlyAir(const LevelResult& result);

}  // namespace morvane::puzzle
