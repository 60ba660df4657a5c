#include "frame/device/hardware_buttons_controller.h"

#include "engine/input/input.h"
#include "frame/registry/manager_singletons.h"
#include "frame/screens/screens_controller.h"

namespace morvane::frame {

void HardwareButtonsController::Update() {
  if (!input::WasBackPressed()) return;
  // TODO(gifts): while BoxRemunerationManager::IsActivity, the key goes to its OnClickGetBackgroundButton instead.
  // TODO(postcards): a busy postcard view swallows the key, and an open one closes.
  if (_block) return;
  // TODO(dialogs): nothing while the host IsProcessing; with a window open, close the top one unless it has
  // ReactionPlayer or a screen change runs, and stop.
  Services().ScreensController().Back();
}

}  // namespace morvane::frame
