#pragma once

#include <glm/vec2.hpp>
#include <span>
#include <vector>

#include "puzzle/grid/cell.h"

// Sizes the cells of a level so that they fit a panel, and says where each goes.
namespace morvane::puzzle::ArrangementLetters {

// The edge of a cell at full size. What sits on a cell is drawn for this size and scaled with the cell.
inline constexpr float kDefaultSize = 120;

struct Place {
  // From the centre of the panel, y up.
  glm::vec2 position;
  int line;
};

struct Arrangement {
  float cellSize = 0;
  // One for each cell, in the cells' order.
  std::vector<Place> places;
};

Arrangement ArrangeLettersInSalver(const LevelDescription& level, std::span<const Cell> cells, glm::vec2 panelSize);

}  // namespace morvane::puzzle::ArrangementLetters
