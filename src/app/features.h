#pragma once

namespace morvane::puzzle {
class GameScreen;
class MechanicsManager;
}  // namespace morvane::puzzle

namespace morvane::app {

class SceneBuilder;

// Where each feature plugs into the shared places. A feature is a folder of its own plus a few lines here: its
// services, its level mechanic, and what it registers with the hooks of the start windows, the kitchen, the
// level-complete window, the back key, the effects and the tutorials.

// Once, before the main scene is first built.
void RegisterFeatures();
// The features' services, added to the main scene right after the gift presentation; they wake and start in this order.
void AddFeatureServices(SceneBuilder& scene);
// The features' level mechanics, after the game's own.
void AddFeatureMechanics(puzzle::MechanicsManager& manager, puzzle::GameScreen& screen);

}  // namespace morvane::app
