#pragma once

#include "engine/scene/component.h"
#include "frame/startup/async_steps.h"

namespace morvane::frame {

// Keeps its node, the panel that holds the game screen, clear of a notch at the top of the display.
class SafeAreaController : public Component, public IAsyncAwake {
 public:
  // How much of a rectangle that spans the screen's height lies under the notch, in its own units.
  static float GetOffSetTop(const Node& rectangle);

  // The inset, for other views that reach the top.
  float OffSetTop() const { return _offSetTop; }

  Task<> AwakeCall(BreakerHelper& breakerHelper) override;

 private:
  float _offSetTop = 0;
};

}  // namespace morvane::frame
