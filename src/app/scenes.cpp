/*
 * Registers a builder function under each scene's name and then loads the first scene. That one
 * starts the backend and puts up the loading controller; the main scene is registered under the
 * name that LoadController itself defines. Its builder creates the services through one
 * SceneBuilder, which also places them in the registry and in the application's awake and start
 * lists, so the order of its lines is the start-up order. The remaining scenes hold one controller
 * or view each.
 */
#include "app/scenes.h"

#include "analytics/attribution/attribution_manager.h"
#include "app/features.h"
#include "app/game_mechanics.h"
#include "app/scene_builder.h"
#include "dialogs/host/dialog_controller.h"
#include "dialogs/tutorials/tutorials_manager.h"
#include "economy/ads/advertising.h"
#include "economy/ads/interstitial_helper.h"
#include "economy/ads/native_ads.h"
#include "economy/remuneration/remuneration_manager.h"
#include "engine/scene/scenes.h"
#include "frame/device/hardware_buttons_controller.h"
#include "frame/device/safe_area_controller.h"
#include "frame/loading/load_controller.h"
#include "frame/loading/visual_cap.h"
#include "frame/localization/language_controller.h"
#include "frame/pools/pool_manager.h"
#include "frame/screens/scene_controller.h"
#include "frame/screens/screens_controller.h"
#include "frame/startup/shared_models.h"
#include "meta/celebration/photographer_view.h"
#include "meta/kitchen/kitchen_controller.h"
#include "meta/map/map_controller.h"
#include "meta/travel/progress_controller.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/vfx/vfx_manager.h"
#include "presentation/widgets/info_header.h"
#include "puzzle/controls/language_game_view.h"
#include "puzzle/flow/game_controller.h"
#include "puzzle/grid/letter_view.h"
#include "puzzle/levels/levels_load_server.h"
#include "puzzle/mechanics/mechanics_manager.h"
#include "puzzle/screen/game_screen.h"
#include "remote/backend/backend_manager.h"
#include "remote/cloud/state_game_controller.h"
#include "remote/share/share_render.h"
#include "remote/social/cache_controller.h"
#include "ui/fps_counter.h"

namespace morvane::app {
namespace {

constexpr int kCellsOfALargeBoard = 50;

// The backend is started before the loading controller exists, so the controller can count on that
// from its own creation on.
void BuildLoading(Node& scene) {
  remote::BackendManager::Instance().Start();
  scene.AddChild<frame::LoadController>("Loading", Placement::Filling());
}

// The services wake, and later start, in the order of these lines. While it is being created, a service may only use
// those above it; from its awake step on, all are there.
void BuildMain(Node& root) {
  // The constructor adds the ApplicationController to the scene at once, ahead of the services
  // below, because Enlist needs its lists from the first Add on.
  SceneBuilder scene(root);
  scene.Add<frame::SharedModels>("Models");
  // The builder made this one itself and did not register it. Without this line it would sit in
  // the scene, but the registry would not have it from here.
  scene.Enlist(scene.Application());
  scene.Add<frame::SceneController>("Scenes");
  scene.Add<frame::ScreensController>("Screens");
  scene.Add<frame::HardwareButtonsController>("BackKey");
  scene.Add<frame::VisualCap>("Cover");
  scene.Add<frame::PoolManager>("Pools").Prepare<puzzle::LetterView>(kCellsOfALargeBoard);
  scene.Add<presentation::AudioManager>("Audio");

  scene.Add<analytics::AttributionManager>("Attribution");

  scene.Add<presentation::VfxManager>("Vfx");
  scene.Add<presentation::InfoHeader>("InfoHeader");

  scene.Add<dialogs::DialogController>("Dialogs");

  scene.Add<dialogs::TutorialsManager>("Tutorials");

  scene.Add<economy::Advertising>("Advertising");
  scene.Add<economy::CollapseExpandGameAds>("AdsOnReturn");
  scene.Add<economy::NativeAdsPlayer>("NativeAds");

  scene.Add<economy::RemunerationManager>("Gift");
  AddFeatureServices(scene);

  scene.Add<remote::StateGameController>("Cloud");

  scene.Add<remote::CacheController>("PictureCache");
  scene.Add<remote::ShareRender>("Share");

  // The game controller's start step opens the first screen, so no other may follow it.
  Node& panel = scene.Add<frame::SafeAreaController>("Panel").GetNode();
  scene.Add<puzzle::LevelsLoadServer>("LevelDownloads");
  // The controller sits inside the panel. Its Screen() has to be complete as soon as Add returns,
  // since the next two lines already reach into it.
  puzzle::GameScreen& game = scene.Add<puzzle::GameController>("Game", panel).Screen();
  // The screen has built this view already, so it is enlisted and not added. It comes after the
  // game controller in the order and so must not have a start step.
  scene.Enlist(*game.languageGameView);
  // The manager is created first, as an argument, under the game screen's node; AddMechanics then
  // gets it together with that screen.
  AddMechanics(scene.Add<puzzle::MechanicsManager>("Mechanics", game.GetNode()), game);

  // Waking announces the language, so whoever listens for that comes before.
  scene.Add<frame::LanguageController>("Language");
  // Hidden until a developer switches it on.
  scene.Add<ui::FpsCounter>("FpsCounter");
}

}  // namespace

void OpenScenes() {
  // A local static is initialised once, so the features are registered a single time even if
  // OpenScenes is called again. The comma expression only gives the static a value to hold.
  static const bool registered = (RegisterFeatures(), true);
  (void)registered;
  scenes::Register("Start", BuildLoading);
  scenes::Register(frame::LoadController::kMainScene, BuildMain);

  scenes::Register("Kitchen",
                   [](Node& scene) { scene.AddChild<meta::KitchenController>("Kitchen", Placement::Filling()); });

  // Unlike the kitchen, these three put their component on the scene's own node, with no child in
  // between.
  scenes::Register("Progress", [](Node& scene) { scene.Add<meta::ProgressController>(); });
  scenes::Register("Map", [](Node& scene) { scene.Add<meta::MapController>(); });
  scenes::Register("Photographer", [](Node& scene) { scene.Add<meta::PhotographerView>(); });

  // Comes last, so that each name above is known before the first scene runs and can ask for
  // another.
  scenes::LoadNow("Start");
}

}  // namespace morvane::app
