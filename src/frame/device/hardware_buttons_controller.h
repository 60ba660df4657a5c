#pragma once

#include "engine/scene/component.h"

namespace morvane::frame {

// The one place that handles the back key: it closes a reward or a postcard, else the top window, else leaves the
// screen.
class HardwareButtonsController : public Component {
 public:
  // While blocked, the key reaches no window and no screen.
  bool Block() const { return _block; }
  void SetBlock(bool block) { _block = block; }

 private:
  void Update() override;

  bool _block = false;
};

}  // namespace morvane::frame
