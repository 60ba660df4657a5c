/*
 * Passes one press of the back key down a chain: registered handlers, then the open window, then
 * the screen. Handlers and blockers are held with their owners, and entries of dead owners are
 * dropped or passed over.
 */
#include "frame/device/hardware_buttons_controller.h"

#include <algorithm>

#include "dialogs/host/dialog_controller.h"
#include "engine/input/input.h"
#include "frame/registry/manager_singletons.h"
#include "frame/screens/screens_controller.h"

namespace morvane::frame {

void HardwareButtonsController::AddHandler(Owner owner, int priority, std::function<bool()> take) {
  // Stable: of two with one priority, the first registered is asked first.
  const auto after = std::ranges::find_if(_handlers, [priority](const Handler& h) { return h.priority < priority; });
  // Inserting before the first lower priority keeps the list sorted: a new 50 in 100, 50, 0 lands
  // just before the 0.
  _handlers.insert(after, {owner, priority, std::move(take)});
}

bool HardwareButtonsController::Block() const {
  return std::ranges::any_of(_blockers, [](const Owner& owner) { return owner.IsAlive(); });
}

void HardwareButtonsController::SetBlock(Owner owner, bool block) {
  // The owner's old entry goes first, so it is listed once at most and a single release undoes
  // repeated blocks.
  std::erase_if(_blockers, [owner](const Owner& blocker) { return blocker == owner || !blocker.IsAlive(); });
  if (block) _blockers.push_back(owner);
}

bool HardwareButtonsController::OfferToHandlers() {
  std::erase_if(_handlers, [](const Handler& handler) { return !handler.owner.IsAlive(); });
  // A handler may register another; ask those of this moment.
  const std::vector<Handler> handlers = _handlers;
  // Stops at the first handler that takes the key. The owner is checked again because an earlier
  // handler in this round may have ended it.
  return std::ranges::any_of(handlers,
                             [](const Handler& handler) { return handler.owner.IsAlive() && handler.take(); });
}

void HardwareButtonsController::Update() {
  if (!input::WasBackPressed()) return;
  if (OfferToHandlers()) return;
  auto& host = Services().DialogController();
  auto& screens = Services().ScreensController();
  // Comes after the handlers, so that a block or a busy dialog host doesn't keep the key from
  // them.
  if (Block() || host.IsProcessing()) return;
  // An open window that may not close now still uses up the key: the screen behind it is not left.
  if (!host.ActivityDialog()) {
    screens.Back();
  } else if (!host.ReactionPlayer() && !screens.IsProcessing()) {
    host.Close();
  }
}

}  // namespace morvane::frame
