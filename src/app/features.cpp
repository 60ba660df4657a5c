#include "app/features.h"

#include "app/scene_builder.h"
#include "dialogs/start/start_rules.h"
#include "dialogs/tutorials/tutorial_targets.h"
#include "economy/piggy_bank/piggy_bank_feature.h"
#include "economy/piggy_bank/piggy_bank_logic_mechanic.h"
#include "economy/piggy_bank/piggy_bank_view.h"
#include "economy/promo/promo_controller.h"
#include "economy/promo/promo_store_entry.h"
#include "economy/store/box_remuneration.h"
#include "economy/store/store_feature.h"
#include "economy/wheel/wheel_fortune_button.h"
#include "economy/wheel/wheel_fortune_dialog_helper.h"
#include "economy/wheel/wheel_fortune_manager.h"
#include "meta/kitchen/kitchen_controller.h"
#include "meta/kitchen/kitchen_hooks.h"
#include "puzzle/mechanics/mechanics_manager.h"
#include "remote/cloud/game_state.h"
#include "remote/documents/level_flow_documents.h"
#include "ui/button.h"

namespace morvane::app {

void RegisterFeatures() {
  using remote::TypeDialogs;
  meta::KitchenHooks& kitchen = meta::Kitchen();

  dialogs::RegisterStartRule(TypeDialogs::DailyBonus,
                             [] { return std::make_unique<economy::WheelFortuneDialogHelper>(); });
  kitchen.slots[meta::KitchenSlot::Wheel] = [](meta::KitchenController& home, Node& slot) {
    home.AddBlockable(slot.Add<economy::WheelFortuneButton>().GetButton());
  };
  kitchen.released.push_back([](meta::KitchenController&) {
    if (economy::WheelFortuneButton* button = economy::WheelFortuneButton::Current())
      button->StartTutorialWhenSettled();
  });
  dialogs::RegisterTutorialTargets(dialogs::TutorialTypeDialog::KitchenWheelFortune, [](auto& targets) {
    if (economy::WheelFortuneButton* button = economy::WheelFortuneButton::Current()) targets.push_back(button);
  });

  dialogs::RegisterStartRule(TypeDialogs::Promo, [] { return std::make_unique<economy::PromoHelper>(); });
  frame::SetStoreInterceptor(economy::InterceptStore);
  kitchen.created.push_back([](meta::KitchenController& home) {
    if (economy::PromoController* promo = economy::Promo()) promo->SetTimerView(home.PromoTimerView());
  });
  kitchen.hidden.push_back([](meta::KitchenController& home) {
    if (economy::PromoController* promo = economy::Promo()) promo->RemoveTimerView(home.PromoTimerView());
  });
  remote::GameState::OnAdsTurnedOff([] {
    if (economy::PromoController* promo = economy::Promo()) promo->StateDefault();
  });
  economy::RegisterPiggyBank();
  economy::RegisterStore();
  // TODO(events): RegisterStartRule(TypeDialogs::Events, ...) and the kitchen's Event slot.
  // TODO(postcards): the kitchen's Postcards slot and the postcard view's back key.
}

void AddFeatureServices(SceneBuilder& scene) {
  scene.Add<economy::BoxRemunerationManager>("BoughtBox");
  scene.Add<economy::PromoController>("Promo");
  scene.Add<economy::WheelFortuneManager>("Wheel");
  economy::AddPiggyBankBusyCheck(scene.Add<economy::PiggyBankView>("PiggyBankOpening"));
}

void AddFeatureMechanics(puzzle::MechanicsManager& manager, puzzle::GameScreen& /*screen*/) {
  // TODO(visitors): Retention, LadyBug, Butterfly and GoldenButterfly.
  // TODO(trains): Train, and the train run through AddWithoutCell, since it shares the visitor's id.
  // TODO(events): Events.
  // TODO(postcards): Postcard.
  manager.Add<economy::PiggyBankLogicMechanic>(puzzle::Mechanic::PiggyBank);
  // TODO(country_pictures): Tablecloth, CustomGameScreen, WelcomeScreenLogicMechanic and ChristmasBalls.
}

}  // namespace morvane::app
