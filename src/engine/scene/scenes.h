#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/node.h"

// A scene is a named child of the root that fills the canvas and is built by a function. Loading and unloading happen
// in a later frame than the call, so a scene may ask for its own end.
namespace morvane::scenes {

using Builder = std::function<void(Node& scene)>;

void Register(std::string name, Builder builder);

// Builds a scene at once; for the first one.
Node& LoadNow(const std::string& name);
// Adds a scene to the loaded ones.
void LoadAdditive(std::string name);
void Unload(std::string name);
bool IsLoaded(const std::string& name);

// A scene that will replace all loaded ones once it is allowed to.
class HeldLoad {
 public:
  explicit HeldLoad(std::string name);

  // Stops at 0.9 while the activation is held.
  float Progress() const;
  bool IsDone() const { return _state->done; }
  void AllowActivation() { _state->allowed = true; }

  struct State {
    bool ready = false;
    bool allowed = false;
    bool done = false;
  };

 private:
  std::shared_ptr<State> _state = std::make_shared<State>();
};

// The scene that no load replaces. Whatever must survive one is made here or moved here.
Node& Persistent();
void KeepAcrossLoads(Node& node);

// Raised with the scene's name, once it is built and once it is gone.
Event<const std::string&>& Loaded();
Event<const std::string&>& Unloaded();

}  // namespace morvane::scenes
