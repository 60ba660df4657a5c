#pragma once

#include <functional>

#include "economy/gifts/gift.h"
#include "engine/core/geometry.h"
#include "engine/tween/tween.h"

namespace morvane::economy {

namespace remuneration {
class RemunerationElement;
}

// What a feature does with the values of a type that it owns (the postcards' Collection) as a gift box shows them.
// Each part may be left unset.
struct GiftValueHandler {
  // Before the box comes up: the feature may change the gift, paying in coins what it cannot give.
  std::function<void(Gift& gift)> prepare;
  // The player paid for the locked values of the gift.
  std::function<void(const Gift& gift)> unlocked;
  // Where a prize of the type flies from the box, in place of the counters.
  std::function<Tween(remuneration::RemunerationElement& prize, Vec2 boxPoint)> flight;
};

void SetGiftValueHandler(GiftValueType type, GiftValueHandler handler);
// Null for a type that no feature handles.
const GiftValueHandler* FindGiftValueHandler(GiftValueType type);

}  // namespace morvane::economy
