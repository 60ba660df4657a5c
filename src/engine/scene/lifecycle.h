#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace morvane {

// Calls the components' hooks and carries out deferred destruction. Only the scene tree and the frame step use it.
class Lifecycle {
 public:
  static Lifecycle& Instance();

  void Enlist(Component& component);
  void Doom(Node& node) { _doomed.emplace_back(node); }

  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void NotifyPause(Node& root, bool paused);
  void NotifyQuit(Node& root);
  void DestroyDoomed();

  int liveNodes = 0;

 private:
  using Components = std::vector<Ref<Component>>;

  static void Gather(Node& node, Components& components);
  static void RunEach(Components& components, void (Component::*hook)(), bool Component::* wanted);
  static void DestroyNow(Node& node);

  Components _starting;
  Components _updating;
  Components _lateUpdating;
  std::vector<Ref<Node>> _doomed;
};

}  // namespace morvane
