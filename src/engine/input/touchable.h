#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace morvane {

// A finger, or the mouse while its button is down. Positions are in world space.
struct Pointer {
  int finger = 0;
  Vec2 position{};
  // Since the last event of this finger.
  Vec2 delta{};
  Vec2 pressPosition{};
};

// Makes its node's rectangle catch presses, drawn or not. The front one under a finger takes the press; one without
// subscribers simply blocks what lies behind it.
class Touchable : public Component {
 public:
  Event<const Pointer&> Down;
  // Follows every Down, wherever the finger is by then.
  Event<const Pointer&> Up;
  // After Up, if the finger is still on the node and no drag took it.
  Event<> Click;
  // A pressed finger comes onto the node or leaves it; also at the press and the release. A fast stroke is followed
  // along its whole way.
  Event<const Pointer&> Enter;
  Event<const Pointer&> Exit;
  // A drag goes to the nearest Touchable, from the pressed one upwards, that subscribes to Drag; the wheel likewise.
  Event<const Pointer&> BeginDrag;
  Event<const Pointer&> Drag;
  Event<const Pointer&> EndDrag;
  Event<const Pointer&, float> Wheel;

  // Widens the rectangle that catches presses.
  Vec2 hitMargin{};
  // Narrows it: given a point in local space, says whether it counts.
  std::function<bool(Vec2)> hitFilter;
  // A press here never turns into a drag of what holds it (a button inside a scroller): the finger may wander and
  // still click on coming back up over it.
  bool holdsPress = false;

  // When off it still blocks, but raises nothing more than the Up and EndDrag that it owes.
  bool IsInteractable() const { return _interactable; }
  virtual void SetInteractable(bool interactable) { _interactable = interactable; }

  bool HandlesPress() const;

 private:
  bool _interactable = true;
};

}  // namespace morvane
