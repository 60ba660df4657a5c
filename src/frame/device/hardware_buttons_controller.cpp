#include "frame/device/hardware_buttons_controller.h"

#include "dialogs/host/dialog_controller.h"
#include "engine/input/input.h"
#include "frame/registry/manager_singletons.h"
#include "frame/screens/screens_controller.h"

namespace morvane::frame {

void HardwareButtonsController::Update() {
  if (!input::WasBackPressed()) return;
  // TODO(store): while BoxRemunerationManager::IsActivity, the key goes to its OnClickGetBackgroundButton instead.
  // TODO(postcards): a busy postcard view swallows the key, and an open one closes.
  auto& host = Services().DialogController();
  auto& screens = Services().ScreensController();
  if (_block || host.IsProcessing()) return;
  if (!host.ActivityDialog()) {
    screens.Back();
  } else if (!host.ReactionPlayer() && !screens.IsProcessing()) {
    host.Close();
  }
}

}  // namespace morvane::frame
