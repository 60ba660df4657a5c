#pragma once

#include "engine/core/action.h"
#include "frame/screens/screen_view.h"

namespace morvane::frame {

// Loads and unloads the screens' scenes, of which there is at most one, and knows that one's controller.
class SceneController : public Component {
 public:
  // The game screen has no scene, so for it these continue at once.
  void LoadScene(ScreensState state, Action sceneLoadedAction);
  void UnLoadScene(ScreensState state, Action sceneUnloadedAction);

  // A screen's controller calls this when it is created, and is forgotten when its screen is left.
  void SetControllerScene(Component& controller) { _controller = controller; }

  // `Controller<meta::KitchenController>()` is null unless the kitchen is loaded.
  template <class T>
  T* Controller() const {
    return dynamic_cast<T*>(_controller.Get());
  }

 private:
  void OnCreate() override;

  Ref<Component> _controller;
  Action _sceneLoadedAction;
  Action _sceneUnloadedAction;
};

}  // namespace morvane::frame
