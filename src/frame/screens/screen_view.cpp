/*
 * Brackets the switching of a screen's node with the bound controller's start and finish hooks; a
 * view without a controller skips the hooks but still handles its node.
 */
#include "frame/screens/screen_view.h"

#include "engine/scene/node.h"

namespace morvane::frame {

void ScreenView::Show() {
  if (_screen) _screen->ShowStartScreen();
  GetNode().SetActive(true);
  if (_screen) _screen->ShowFinishScreen();
}

void ScreenView::Hide() {
  if (_screen) _screen->HideStartScreen();
  if (_isDisableScreen) GetNode().SetActive(false);
  if (_screen) _screen->HideFinishScreen();
}

void ScreenView::ShowDialogs() {
  if (_screen) _screen->ShowDialogsActivity();
}

}  // namespace morvane::frame
