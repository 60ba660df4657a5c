#pragma once

#include "engine/scene/component.h"

namespace morvane::frame {

// Every screen but the game's is a scene of the same name, loaded while that screen is current.
enum class ScreensState { Kitchen, Progress, Map, Photographer, Game };

// What a screen's controller hears of its coming and going.
class IScreen {
 public:
  // Whether the back key may leave the screen now.
  virtual bool LetHide() { return true; }
  virtual void ShowStartScreen() {}
  virtual void ShowFinishScreen() {}
  virtual void HideStartScreen() {}
  virtual void HideFinishScreen() {}
  // The doors are open again, and the screen may show its windows.
  virtual void ShowDialogsActivity() {}

 protected:
  ~IScreen() = default;
};

// Sits on the node that is a screen. The screen's controller binds itself to it and hands it to the ScreensController
// as soon as it is created.
class ScreenView : public Component {
 public:
  // With `isDisableScreen`, hiding deactivates the node.
  explicit ScreenView(bool isDisableScreen = true) : _isDisableScreen(isDisableScreen) {}

  void SetInterface(Ref<IScreen> screen) { _screen = screen; }
  IScreen* Screen() const { return _screen; }

  void Show();
  void Hide();
  void ShowDialogs();

 private:
  bool _isDisableScreen;
  Ref<IScreen> _screen;
};

}  // namespace morvane::frame
