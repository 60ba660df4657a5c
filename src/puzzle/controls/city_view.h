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

  Ref<FlagView> flagView;
  Ref<Node> grandTour;
  Ref<Label> townNameText;
  Ref<Label> levelText;
};

}  // namespace morvane::puzzle
