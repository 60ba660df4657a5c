#pragma once

#include <glm/vec2.hpp>

namespace morvane::engagement::welcome_rules {

// Whether a level's start takes the welcome decision, and what it decides. `lastLevel` is the level of the decision
// taken last, and becomes `level` whenever a decision is taken here.
struct Decision {
  bool isTaken = false;
  bool show = false;
};
Decision Decide(int townId, int localLevel, bool isDailyLevel, bool isGrandCruise, int countryId, int level,
                int lastLevel);

// The picture fits the screen's width; the band at its foot moves down by what the screen's extra height leaves
// beyond the room under it.
struct Layout {
  glm::vec2 backgroundSize{};
  float shift = 0;
};
Layout LayOut(glm::vec2 view, glm::vec2 defaultBackgroundSize, float bandY, float spacing);

}  // namespace morvane::engagement::welcome_rules
