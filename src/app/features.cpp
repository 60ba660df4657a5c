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
#include "engagement/country_pictures_feature.h"
#include "engagement/events/events_feature.h"
#include "puzzle/mechanics/mechanics_manager.h"

namespace morvane::app {

void RegisterFeatures() {
  economy::RegisterWheel();
  economy::RegisterPromo();
  economy::RegisterPiggyBank();
  economy::RegisterStore();
  engagement::RegisterCountryPictures();
  engagement::RegisterEvents();
  // TODO(postcards): the kitchen's Postcards slot and the postcard view's back key.
}

void AddFeatureServices(SceneBuilder& scene) {
  scene.Add<economy::BoxRemunerationManager>("BoughtBox");
  scene.Add<economy::PromoController>("Promo");
  scene.Add<economy::WheelFortuneManager>("Wheel");
  economy::AddPiggyBankBusyCheck(scene.Add<economy::PiggyBankView>("PiggyBankOpening"));
}

void AddFeatureMechanics(puzzle::MechanicsManager& manager, puzzle::GameScreen& screen) {
  // TODO(visitors): Retention, LadyBug, and Butterfly with AddCellId(GoldenButterfly); the ladybug follows
  // puzzle::Signals() (a letter taken and let go, a hint on its cell, a shuffle), and the visitors' mechanic drops its
  // cells from a restored board through DropsFromRestoredBoard.
  // TODO(trains): Train, and the train run through AddWithoutCell, since it shares the visitor's id.
  engagement::AddEventsMechanics(manager, screen);
  // TODO(postcards): Postcard.
  manager.Add<economy::PiggyBankLogicMechanic>(puzzle::Mechanic::PiggyBank);
  engagement::AddCountryPicturesMechanics(manager, screen);
}

}  // namespace morvane::app
