/*
 * Runs the components' hooks and carries out deferred destruction, working from lists of Refs. A
 * component that starts running waits in the starting list until RunStarts moves it to both update
 * lists, where it stays until its flag for that list is cleared. Doomed nodes are deactivated,
 * told and then detached by DestroyDoomed.
 */
#include "engine/scene/lifecycle.h"

#include "engine/core/action.h"

namespace morvane {

Lifecycle& Lifecycle::Instance() {
  // Never deleted, so a node destroyed during program exit can still reach the count.
  static auto* const instance = new Lifecycle;
  return *instance;
}

void Lifecycle::Enlist(Component& component) {
  if (!std::exchange(component._enlisted, true)) _starting.emplace_back(component);
}

// Hooks add to the lists that they are called from, so these loops go by index.
void Lifecycle::RunStarts() {
  for (std::size_t i = 0; i < _starting.size(); ++i) {
    Component* component = _starting[i];
    if (!component) continue;
    // One that stopped before its start loses the mark, so running again enlists it anew. One that
    // starts keeps the mark and so starts only once.
    component->_enlisted = component->_running;
    if (!component->_running) continue;
    _updating.emplace_back(component);
    _lateUpdating.emplace_back(component);
    Shielded("A start hook", [component] { component->OnStart(); });
  }
  _starting.clear();
}

void Lifecycle::RunUpdates() { RunEach(_updating, &Component::Update, &Component::_updates); }

void Lifecycle::RunLateUpdates() { RunEach(_lateUpdating, &Component::LateUpdate, &Component::_lateUpdates); }

void Lifecycle::RunEach(Components& components, void (Component::*hook)(), bool Component::* wanted) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component* component = components[i];
    if (!component) continue;
    if (component->_running) Shielded("An update", [&] { (component->*hook)(); });
    // A component that is not running keeps its place, since its mark bars it from being enlisted
    // again.
    if (component->*wanted) components[kept++] = components[i];
  }
  components.resize(kept);
}

void Lifecycle::Gather(Node& node, Components& components) {
  for (const auto& component : node._components) components.emplace_back(*component);
  for (const auto& child : node._children) Gather(*child, components);
}

void Lifecycle::NotifyPause(Node& root, bool paused) {
  Components components;
  Gather(root, components);
  for (const auto& component : components) {
    if (component->_running) Shielded("A pause hook", [&] { component->OnPause(paused); });
  }
}

void Lifecycle::NotifyQuit(Node& root) {
  Components components;
  Gather(root, components);
  for (const auto& component : components) Shielded("A quit hook", [&] { component->OnQuit(); });
}

void Lifecycle::DestroyDoomed() {
  for (std::size_t i = 0; i < _doomed.size(); ++i) {
    // The root has no parent to be detached from, so it is passed over.
    if (Node* node = _doomed[i]; node && node->_parent) DestroyNow(*node);
  }
  _doomed.clear();
}

void Lifecycle::DestroyNow(Node& node) {
  // Disable hooks come first, while the whole subtree is still in place.
  node.SetActive(false);
  Components components;
  Gather(node, components);
  for (const auto& component : components) {
    // An earlier hook may have moved this component's node out of the subtree; it then lives on
    // and is not told.
    if (component->_node->IsInside(node)) Shielded("A destroy hook", [&] { component->OnDestroy(); });
  }
  // The returned owner is dropped here, which deletes the node and all below it.
  node.Detach();
}

}  // namespace morvane
