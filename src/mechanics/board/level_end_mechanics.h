#pragma once

#include "engine/tween/tween.h"
#include "puzzle/mechanics/base_mechanic.h"

namespace morvane::mechanics {

// Frames the cells of the last word left, so the player sees what remains.
class LastWordLogicMechanic : public puzzle::BaseMechanic {
 public:
  // After each opening that leaves the level unsolved.
  void UseIfLastWord();
  void CloseLevel(float delay, bool isCompleteGame) override;

 private:
  Tween _highlight;
  bool _isHighlightStarted = false;
};

// The wave that runs down the solved grid, line by line.
class FinishLevelAnimationLogicMechanic : public puzzle::BaseMechanic {
 public:
  // Returns how long the wave takes in all.
  float PlayAnimation(float delay);
};

}  // namespace morvane::mechanics
