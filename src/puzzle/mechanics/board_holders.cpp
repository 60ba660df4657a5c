/*
 * Keeps one list for the whole program and asks its callbacks afresh at each query, up to the
 * first that holds. Entries are not removed, so what a callback captures must outlive the last
 * query.
 */
#include "puzzle/mechanics/board_holders.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace morvane::puzzle {
namespace {

std::vector<std::pair<std::string, std::function<bool()>>>& Holders() {
  static std::vector<std::pair<std::string, std::function<bool()>>> holders;
  return holders;
}

}  // namespace

void AddBoardHolder(std::string name, std::function<bool()> holds) {
  Holders().emplace_back(std::move(name), std::move(holds));
}

bool IsBoardHeldByOther(std::string_view name) {
  return std::ranges::any_of(Holders(), [name](const auto& holder) { return holder.first != name && holder.second(); });
}

}  // namespace morvane::puzzle
