#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "puzzle/grid/cell.h"

// The saved form of a board: its cells joined by ";", each as x-y:open:mechanic:value:letter, for instance
// "0-0:True:-1::c;1-0:False:16:5:a".
namespace morvane::puzzle::BoardText {

void Append(std::string& text, const Cell& cell);

// Gives the fresh `cells` of `level` what the text says about them. False, with the cells untouched, when the text is
// malformed or was saved for another level. A board saved as solved gets its last cell back closed, so that there is
// something left to play.
bool Restore(std::string_view text, const LevelDescription& level, std::vector<Cell>& cells);

}  // namespace morvane::puzzle::BoardText
