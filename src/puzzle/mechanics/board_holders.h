#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace morvane::puzzle {

// A feature that at times has the board to itself, such as a weekly event watching for its items or a visitor that is
// about, says when it does under a name of its own; another that would start something on the board waits while any
// other holds it. So features give way to each other without knowing one another. Filled at start-up.
void AddBoardHolder(std::string name, std::function<bool()> holds);
bool IsBoardHeldByOther(std::string_view name);

}  // namespace morvane::puzzle
