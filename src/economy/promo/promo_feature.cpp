/*
 * Connects the sale to the start-of-level rules, the store, the kitchen and purchases through
 * callbacks. Each callback looks the controller up when it runs, so registering works before the
 * controller exists, and an event that comes without one is skipped.
 */
#include "economy/promo/promo_feature.h"

#include "dialogs/start/start_rules.h"
#include "economy/boxes/apply_values_helper.h"
#include "economy/promo/promo_controller.h"
#include "economy/promo/promo_store_entry.h"
#include "frame/startup/store_entry.h"
#include "meta/kitchen/kitchen_controller.h"
#include "meta/kitchen/kitchen_hooks.h"
#include "remote/cloud/game_state.h"
#include "remote/documents/level_flow_documents.h"

namespace morvane::economy {

void RegisterPromo() {
  dialogs::RegisterStartRule(remote::TypeDialogs::Promo, [] { return std::make_unique<PromoHelper>(); });
  frame::SetStoreInterceptor(InterceptStore);
  meta::KitchenHooks& kitchen = meta::Kitchen();
  kitchen.created.push_back([](meta::KitchenController& home) {
    if (PromoController* promo = Promo()) promo->SetTimerView(home.PromoTimerView());
  });
  // Takes out the view that the created hook put in, so that the countdown stops updating a hidden
  // kitchen.
  kitchen.hidden.push_back([](meta::KitchenController& home) {
    if (PromoController* promo = Promo()) promo->RemoveTimerView(home.PromoTimerView());
  });
  // StateDefault also restarts the wait for the next sale.
  remote::GameState::OnAdsTurnedOff([] {
    if (PromoController* promo = Promo()) promo->StateDefault();
  });
  // A purchase that switches advertising off ends a running sale; once it is off, boxes lose their NoAds.
  ApplyValuesHelper::OnApplied([](const BoxProduct& box) {
    if (PromoController* promo = Promo(); promo && box.HasValue(BoxValueType::NoAds)) promo->FirstBuySuccess();
  });
}

}  // namespace morvane::economy
