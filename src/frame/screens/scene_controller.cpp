/*
 * Turns the engine's global scene events into one waiting callback for a load and one for an
 * unload. Scenes are named after the enumerators of ScreensState.
 */
#include "frame/screens/scene_controller.h"

#include "engine/gfx/texture.h"
#include "engine/scene/scenes.h"
#include "engine/util/enums.h"

namespace morvane::frame {

void SceneController::OnCreate() {
  // The slot is emptied before the call, so the action runs once and may itself ask for another
  // load.
  scenes::Loaded().Subscribe(this, [this](const std::string&) { Call(std::exchange(_sceneLoadedAction, {})); });
  scenes::Unloaded().Subscribe(this, [this](const std::string&) {
    // An unload that nobody here waits for does not release textures.
    if (!_sceneUnloadedAction) return;
    Texture::ReleaseUnused();
    Call(std::exchange(_sceneUnloadedAction, {}));
  });
}

void SceneController::LoadScene(ScreensState state, Action sceneLoadedAction) {
  if (state == ScreensState::Game) return Call(sceneLoadedAction);
  _sceneLoadedAction = std::move(sceneLoadedAction);
  scenes::LoadAdditive(std::string(EnumName(state)));
}

void SceneController::UnLoadScene(ScreensState state, Action sceneUnloadedAction) {
  if (state == ScreensState::Game) return Call(sceneUnloadedAction);
  // Forgotten before the unload begins, so that Controller already gives null while the scene
  // goes.
  _controller = nullptr;
  _sceneUnloadedAction = std::move(sceneUnloadedAction);
  scenes::Unload(std::string(EnumName(state)));
}

}  // namespace morvane::frame
