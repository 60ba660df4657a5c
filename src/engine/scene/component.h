#pragma once

#include "engine/core/object.h"

namespace morvane {

class Node;

// Behaviour attached to a node, made by Node::Add and destroyed with the node. The constructor only stores its
// arguments; a component that has nodes of its own lays them out in OnCreate.
class Component : public Object {
 public:
  Node& GetNode() const { return *_node; }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, on a node that is active in the tree.
  bool IsRunning() const { return _running; }

 protected:
  // Inside Node::Add, whether or not the node is active.
  virtual void OnCreate() {}
  // Whenever the component starts or stops running; the first time right after OnCreate.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Once, before its first update or late update.
  virtual void OnStart() {}
  // The application goes away (true) or comes back (false). Only running components hear of it.
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}
  // At the end of the frame, while everything that is destroyed with it still exists.
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class Lifecycle;

  // Every frame while running: before tasks and tweens, and after them. The defaults take the component off the list.
  virtual void Update() { _updates = false; }
  virtual void LateUpdate() { _lateUpdates = false; }

  void RefreshRunning();

  Node* _node = nullptr;
  bool _enabled = true;
  bool _running = false;
  bool _enlisted = false;
  bool _updates = true;
  bool _lateUpdates = true;
};

}  // namespace morvane
