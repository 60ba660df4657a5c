#pragma once

#include "engine/scene/component.h"

namespace morvane {
class Label;
}

namespace morvane::puzzle {

class FlagView;
class LevelState;

// The badge that says where the player is.
class CityView : public Component {
 public:
  void ReInit(const LevelState& levelState, bool isGrandTour, bool isShown);

 private:
  void OnCreate() override;

  FlagView* flagView = nullptr;
  Node* grandTour = nullptr;
  Label* townNameText = nullptr;
  Label* levelText = nullptr;
};

}  // namespace morvane::puzzle
