/*
 * Works out from a component's flag and its node's state whether it runs, and tells the hooks of
 * changes.
 */
#include "engine/scene/component.h"

#include "engine/core/action.h"
#include "engine/scene/lifecycle.h"

namespace morvane {

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  RefreshRunning();
}

void Component::RefreshRunning() {
  const bool running = _enabled && _node->IsActiveInTree();
  // Stored before the hooks run, so they see the new state.
  if (std::exchange(_running, running) == running) return;
  if (running) Lifecycle::Instance().Enlist(*this);
  Shielded("An enable or disable hook", [&] { running ? OnEnable() : OnDisable(); });
}

}  // namespace morvane
