#include "engagement/country_pictures/welcome_rules.h"

namespace morvane::engagement::welcome_rules {

Decision Decide(int townId, int localLevel, bool isDailyLevel, bool isGrandCruise, int countryId, int level,
                int lastLevel) {
  if (townId != 0 || localLevel != 0 || isDailyLevel) return {};
  // Italy, where everyone starts, is welcomed only when the grand tour brings the player back.
  return {.isTaken = true, .show = (isGrandCruise || countryId >= 1) && lastLevel < level};
}

Layout LayOut(glm::vec2 view, glm::vec2 defaultBackgroundSize, float bandY, float spacing) {
  const float k = view.x / defaultBackgroundSize.x;
  const float extra = view.y - defaultBackgroundSize.y * k;
  const float room = bandY - spacing;
  return {.backgroundSize = defaultBackgroundSize * k, .shift = extra > room ? extra - room : 0};
}

}  // namespace morvane::engagement::welcome_rules
