#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace morvane::frame {

// The one place that handles the back key. Handlers that features register come first, from the highest priority
// down: a full-screen presentation (a bought box, a postcard) takes the key before any window. Then the top window
// closes, unless it ignores the key, and with no window the screen is left.
class HardwareButtonsController : public Component {
 public:
  // A presentation that covers the whole screen.
  static constexpr int kFullScreenPriority = 100;

  // While blocked, the key reaches no window and no screen; the handlers still hear it. Each owner blocks and releases
  // for itself, and an owner's block goes with it: the key is blocked while any live owner blocks it.
  bool Block() const;
  void SetBlock(Owner owner, bool block);

  // `take` says whether it took the key. It goes with its owner.
  void AddHandler(Owner owner, int priority, std::function<bool()> take);

 private:
  struct Handler {
    Owner owner;
    int priority = 0;
    std::function<bool()> take;
  };

  void Update() override;
  bool OfferToHandlers();

  std::vector<Handler> _handlers;
  std::vector<Owner> _blockers;
};

}  // namespace morvane::frame
