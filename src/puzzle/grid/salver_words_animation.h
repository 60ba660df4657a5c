#pragma once

#include <span>

#include "engine/core/action.h"

namespace morvane::puzzle {

class LetterView;
class SalverWords;

namespace SalverWordsAnimation {

// Flies the traced `letters` into the first of the `cells` and lights those up. Any further cells belong to words that
// were completed on the way, and light up a little later.
void Success(SalverWords& grid, std::span<LetterView* const> cells, std::span<LetterView* const> letters,
             Action finish);

void Duplicate(float degrees, std::span<LetterView* const> cells);

}  // namespace SalverWordsAnimation

}  // namespace morvane::puzzle
