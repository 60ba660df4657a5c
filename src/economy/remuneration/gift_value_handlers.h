#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "economy/boxes/box_product.h"
#include "economy/gifts/gift.h"
#include "engine/core/action.h"
#include "engine/core/geometry.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace morvane::economy {

namespace remuneration {
class RemunerationElement;
}

// What a feature does with the values of a type that it owns (the postcards' Collection) as a gift box shows them.
// Each part may be left unset.
struct GiftValueHandler {
  // Before the box comes up: the feature may change the gift, paying in coins what it cannot give. Coins that it adds
  // to the locked part go into `lockedBox` too; those of the free part it credits itself, as `freeBox` was.
  // `idCollection`, when not empty, is the one collection that the caller wants the gift's pieces drawn from.
  std::function<void(std::string_view giftsPlace, std::string_view idCollection, Gift& gift, const BoxProduct& freeBox,
                     BoxProduct& lockedBox)>
      prepare;
  // The player paid for the locked values of the gift.
  std::function<void(const Gift& gift)> unlocked;
  // Where a prize of the type flies from the box, in place of the counters.
  std::function<Tween(remuneration::RemunerationElement& prize, Vec2 boxPoint)> flight;
  // With this set, the unlocked prizes of the type stay where they are while the others fly; once those have, the
  // feature takes them, and calls `done` when it is through with them.
  std::function<void(std::vector<Ref<remuneration::RemunerationElement>> prizes, Action done)> afterFlights;
  // The box has gone.
  std::function<void()> finished;
};

void SetGiftValueHandler(GiftValueType type, GiftValueHandler handler);
// Null for a type that no feature handles.
const GiftValueHandler* FindGiftValueHandler(GiftValueType type);

}  // namespace morvane::economy
