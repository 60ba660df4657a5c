#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace morvane {
class Label;
}

namespace morvane::ui {

// The frames drawn per second, counted in real time over the last half second. It is made inactive, so that it
// costs nothing until a developer switches it on.
class FpsCounter : public Component {
 public:
  int FramesPerSecond() const { return _shown; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

  Ref<Label> _label;
  float _elapsed = 0;
  int _frames = 0;
  int _shown = 0;
};

}  // namespace morvane::ui
