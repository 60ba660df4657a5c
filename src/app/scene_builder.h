#pragma once

#include "engine/scene/node.h"
#include "frame/registry/manager_singletons.h"
#include "frame/startup/application_controller.h"

namespace morvane::app {

// Fills the main scene. Each service gets a node as large as its parent and a place in the registry, and, if it has
// start-up steps, the next place in their order.
class SceneBuilder {
 public:
  explicit SceneBuilder(Node& scene)
      : _scene(scene), _application(scene.AddChild<frame::ApplicationController>("Application")) {}

  template <class T>
  T& Add(std::string name) {
    return Add<T>(std::move(name), _scene);
  }

  template <class T>
  T& Add(std::string name, Node& parent) {
    return Enlist(parent.AddChild<T>(std::move(name), Placement::Filling()));
  }

  // For a service that something else has made.
  template <class T>
  T& Enlist(T& service) {
    if constexpr (std::derived_from<T, frame::IAsyncAwake>) _application.objectsInitialized.push_back(service);
    if constexpr (std::derived_from<T, frame::IAsyncStart>) _application.objectsStart.push_back(service);
    return frame::Services().Register(service);
  }

  frame::ApplicationController& Application() const { return _application; }

 private:
  Node& _scene;
  frame::ApplicationController& _application;
};

}  // namespace morvane::app
