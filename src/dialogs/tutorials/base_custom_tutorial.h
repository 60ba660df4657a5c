#pragma once

#include <vector>

#include "engine/core/action.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"

namespace morvane::dialogs {

// A tutorial that is no window: an overlay over the screen that lifts a few elements above its dimmer, fades in, and
// at the end puts them back and goes. A subclass lays the overlay out and binds its tap area to OnClick.
class BaseCustomTutorial : public Component {
 public:
  // Done once the elements are lifted; the overlay takes taps only when it has faded in.
  Task<> Show(std::vector<Ref<Node>> elements, Action onClick);
  // Gives every element back where it was, fades out and destroys the overlay.
  void HideAndDestroy();
  // Runs the action given to Show, once.
  void OnClick();

 protected:
  virtual void OnStartShow() {}
  virtual void OnFinishHide() {}

 private:
  struct Lifted {
    Ref<Node> element;
    Vec2 anchoredPosition;
    Ref<Node> parent;
    int siblingIndex;
  };

  std::vector<Lifted> _lifted;
  Tween _sequence;
  Action _onClick;
};

}  // namespace morvane::dialogs
