#pragma once

#include "engine/core/action.h"

namespace morvane {
class Node;
}

namespace morvane::dialogs {

// Something that a tutorial window can lift above its dimmer. Only what can be clicked overrides the rest.
class ITutorial {
 public:
  virtual Node& GetRectTransform() = 0;

  // The window wants to hear of a click, until it lets the element go.
  virtual void AddOnClick(Owner /*owner*/, Action /*onClick*/) {}
  virtual void RemoveOnClick(Owner /*owner*/) {}

  // False while the element is lifted: whatever in it has a sorting of its own must follow the window's instead.
  virtual void SetOverrideSortCanvas(bool /*isOverride*/) {}

 protected:
  ~ITutorial() = default;
};

}  // namespace morvane::dialogs
