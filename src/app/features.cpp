/*
 * Gathers the wiring of the optional features in three steps: hook registration, scene services
 * and level mechanics. Nothing is kept here; each function passes on what it was given or calls
 * the features' own functions. A new feature adds its line to whichever of the three it needs.
 */
#include "app/features.h"

#include "app/scene_builder.h"
#include "economy/piggy_bank/piggy_bank_feature.h"
#include "economy/piggy_bank/piggy_bank_logic_mechanic.h"
#include "economy/piggy_bank/piggy_bank_view.h"
#include "economy/promo/promo_controller.h"
#include "economy/promo/promo_feature.h"
#include "economy/store/box_remuneration.h"
#include "economy/store/store_feature.h"
#include "economy/wheel/wheel_feature.h"
#include "economy/wheel/wheel_fortune_manager.h"
#include "engagement/country_pictures/country_pictures_feature.h"
#include "engagement/events/events_feature.h"
#include "engagement/postcards/postcard_view.h"
#include "engagement/postcards/postcards_feature.h"
#include "engagement/trains/trains_feature.h"
#include "engagement/visitors/visitors_feature.h"
#include "puzzle/mechanics/mechanics_manager.h"
#include "testpanel/testpanel_feature.h"

namespace morvane::app {

void RegisterFeatures() {
  economy::RegisterWheel();
  economy::RegisterPromo();
  economy::RegisterPiggyBank();
  economy::RegisterStore();
  engagement::RegisterCountryPictures();
  engagement::RegisterEvents();
  engagement::postcards::RegisterPostcards();
  engagement::RegisterTrains();
  engagement::RegisterVisitors();
  testpanel::RegisterTestPanel();
}

// The order of these lines is the order in which the services wake and start, so moving one can
// change what it finds ready.
void AddFeatureServices(SceneBuilder& scene) {
  scene.Add<economy::BoxRemunerationManager>("BoughtBox");
  scene.Add<economy::PromoController>("Promo");
  scene.Add<economy::WheelFortuneManager>("Wheel");
  // Add returns the new view, which is handed straight on so that its checks work on this very
  // instance.
  economy::AddPiggyBankBusyCheck(scene.Add<economy::PiggyBankView>("PiggyBankOpening"));
  engagement::postcards::AddPostcardViewChecks(scene.Add<engagement::postcards::PostcardView>("Postcard"));
}

void AddFeatureMechanics(puzzle::MechanicsManager& manager, puzzle::GameScreen& screen) {
  engagement::AddVisitorsMechanics(manager, screen);
  engagement::AddEventsMechanics(manager, screen);
  engagement::postcards::AddPostcardsMechanics(manager);
  // This mechanic takes nothing from the screen, so it is added directly under its key.
  manager.Add<economy::PiggyBankLogicMechanic>(puzzle::Mechanic::PiggyBank);
  engagement::AddCountryPicturesMechanics(manager, screen);
}

}  // namespace morvane::app
