#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace morvane::mechanics {
class PizzaView;
}

namespace morvane::dialogs {

// The place in the level-complete window where the level's own cooked pizza is shown. The pizza is lent from the game
// screen's plate, which takes it back when the level's pizza is cleared.
class SalverFinalView : public Component {
 public:
  void ReInit(mechanics::PizzaView& pizzaView);

  Vec2 anchoredPosition{};
  float scale = 1;
};

}  // namespace morvane::dialogs
