/*
 * Keeps the named scene builders and puts what they build under the world's root. LoadNow builds
 * at once; the other loads and the unloads run as tasks owned by the process, not by a scene.
 * Loaded is raised after the builder returns, Unloaded once the scene's node is gone.
 */
#include "engine/scene/scenes.h"

#include <map>

#include "engine/scene/world.h"
#include "engine/task/waits.h"

namespace morvane::scenes {
namespace {

constexpr float kHeldProgress = 0.9f;

struct Scene {
  Builder builder;
  Ref<Node> node;
};

std::map<std::string, Scene>& Known() {
  static std::map<std::string, Scene> known;
  return known;
}

Scene& Named(const std::string& name) {
  const auto found = Known().find(name);
  // An unregistered name throws here, so lookups never add an empty entry.
  if (found == Known().end()) throw std::logic_error("There is no scene named " + name + ".");
  return found->second;
}

Task<> LoadLater(std::string name) {
  co_await NextFrame();
  LoadNow(name);
}

Task<> UnloadLater(std::string name) {
  if (Node* node = Named(name).node) node->Destroy();
  co_await NextFrame();
  // Destroy only dooms the node, so the event waits until the Ref is empty. A scene that was not
  // loaded still raises it.
  co_await While([&name] { return IsLoaded(name); });
  Unloaded().Raise(name);
}

// Shares the state with the HeldLoad, so it stays valid whichever ends first. The old scenes stay
// until the load is allowed.
Task<> Replace(std::string name, std::shared_ptr<HeldLoad::State> state) {
  co_await NextFrame();
  state->ready = true;
  co_await Until([&state] { return state->allowed; });
  // The persistent node is not listed here, so whatever was moved below it survives.
  for (const auto& [other, scene] : Known()) {
    if (scene.node) Unload(other);
  }
  LoadNow(name);
  state->done = true;
}

}  // namespace

void Register(std::string name, Builder builder) { Known()[std::move(name)].builder = std::move(builder); }

Node& LoadNow(const std::string& name) {
  Scene& scene = Named(name);
  Node& node = world::Root().AddChild(name, Placement::Filling());
  // Set before the builder runs, so IsLoaded already holds inside it.
  scene.node = node;
  scene.builder(node);
  Loaded().Raise(name);
  return node;
}

void LoadAdditive(std::string name) { Spawn(Owner::Process(), LoadLater(std::move(name))); }

void Unload(std::string name) { Spawn(Owner::Process(), UnloadLater(std::move(name))); }

bool IsLoaded(const std::string& name) { return Named(name).node != nullptr; }

HeldLoad::HeldLoad(std::string name) { Spawn(Owner::Process(), Replace(std::move(name), _state)); }

float HeldLoad::Progress() const {
  if (_state->done) return 1;
  // Goes from 0 to 0.9 after a frame, waits there for permission, and reaches 1 when the scene is
  // built.
  return _state->ready ? kHeldProgress : 0;
}

Node& Persistent() {
  static Ref<Node> node;
  // Made on first use, and again if the earlier node is gone.
  if (!node) node = world::Root().AddChild("Persistent", Placement::Filling());
  return *node;
}

void KeepAcrossLoads(Node& node) { node.SetParent(Persistent(), Keep::LocalPlace); }

Event<const std::string&>& Loaded() {
  static Event<const std::string&> event;
  return event;
}

Event<const std::string&>& Unloaded() {
  static Event<const std::string&> event;
  return event;
}

}  // namespace morvane::scenes
