#pragma once

#include <span>
#include <vector>

#include "puzzle/grid/cell.h"
#include "remote/documents/gift_documents.h"
#include "remote/documents/hint_documents.h"

namespace morvane {
class Random;
}

namespace morvane::puzzle {
class LevelDescription;
}

// How the hints choose their cells. Candidates are given in grid order, and every choice keeps to that order on ties.
namespace morvane::mechanics::HintRules {

using Cells = std::vector<puzzle::Cell*>;
using HintLogicType = remote::MvBaseHintLogicData::HintLogicType;

// The closed cell with the lowest place in its word; across before down, and the upper row first. Null for a level
// that is neither a list nor a crossword.
puzzle::Cell* EarliestLetter(const Cells& candidates, const puzzle::LevelDescription& level);

// A cell of the first word that is begun but not finished, or null. For a list the candidates are left in reading
// order, which the earliest letter then keeps.
puzzle::Cell* PartlyOpenWord(Cells& candidates, const puzzle::LevelDescription& level);

struct Choice {
  puzzle::Cell* cell = nullptr;
  // The strategy that chose it; only the earliest letter leaves coins behind.
  HintLogicType strategy = HintLogicType::EarliestLetter;
  bool isCashBack() const { return strategy == HintLogicType::EarliestLetter; }
};

// Walks the strategies in order until one hits. A list that never hits ends with the earliest letter.
Choice Choose(std::span<const HintLogicType> strategies, Cells candidates, const puzzle::LevelDescription& level,
              Random& random);

// With a count of 0 or less, every cell of the letter that the candidates hold most often (the first to reach the
// highest count wins a tie); otherwise up to that many cells drawn at random.
Cells LightningCells(Cells candidates, int count, Random& random);

// How many cash-back coins to place, drawn by weight.
int DrawCashBackCount(std::span<const remote::MvHintCashBackSettingsData::CashBack> weights, Random& random);

// Turns up to `count` closed cells without a mechanic into coin cells, and returns them.
Cells MarkCoinCells(const Cells& cells, int count, Random& random);

// Closed and without a mechanic, in grid order.
Cells FreeCells(const Cells& cells);

}  // namespace morvane::mechanics::HintRules
