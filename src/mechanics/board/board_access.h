#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/geometry.h"
#include "mechanics/hints/hint_rules.h"

namespace morvane::analytics {
enum class ResourceType;
}

namespace morvane::puzzle {
class GameStateProcess;
class LetterView;
class LevelState;
class SalverWords;
}  // namespace morvane::puzzle

// What the mechanics on cells share: the board in play, and coins paid from a cell.
namespace morvane::mechanics {

using Views = std::vector<puzzle::LetterView*>;

puzzle::LevelState& Level();
puzzle::SalverWords& Grid();
puzzle::GameStateProcess& Play();

HintRules::Cells AsCells(std::span<puzzle::LetterView* const> views);
Views AsViews(std::span<puzzle::Cell* const> cells);
// The grid's cells that are not open, nor being opened.
Views ClosedCells();

// Pays coins for a marker, which fly from where it was to the counter; the counter counts up as they land.
void FlyMoney(Vec2 from, int coins, analytics::ResourceType flow);

// Flies a plume from a hint button, given in world space, to the cell; `arrive` runs after `seconds` even without one.
void FlyPlume(Object& owner, std::optional<Vec2> from, puzzle::LetterView& cell, float seconds, Action arrive);

}  // namespace morvane::mechanics
