/*
 * Decides when the sale's offer appears, either in place of the store or at the start of a level,
 * and starts a sale if one is due.
 */
#include "economy/promo/promo_store_entry.h"

#include "economy/promo/promo_controller.h"
#include "economy/promo/promotional_dialog.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/documents/level_flow_documents.h"

namespace morvane::economy {
namespace {

// Set while the store is opened past the offer, so that the offer does not take its place again.
bool& PassingOffer() {
  static bool passing = false;
  return passing;
}

// PromoActivity goes first because it clears the flag of an expired sale, which would keep
// MainStartPromo from starting another. The second reading tells whether a start was allowed.
bool IsSaleOn(PromoController& promo) {
  if (!promo.PromoActivity()) promo.MainStartPromo();
  return promo.PromoActivity();
}

}  // namespace

// The closed action is moved only when the offer takes over; on false it stays intact for the
// store.
bool InterceptStore(frame::StoreOpenFrom from, Action& closed) {
  if (PassingOffer() || from == frame::StoreOpenFrom::Hint) return false;
  PromoController* promo = Promo();
  if (!promo || !IsSaleOn(*promo)) return false;
  ShowPromo("shop", true, std::move(closed));
  return true;
}

void OpenStoreWithoutOffer(frame::StoreOpenFrom from, Action closed) {
  // The flag must be up during the call, or a running sale would bring the offer straight back.
  PassingOffer() = true;
  frame::OpenStore(from, std::move(closed));
  PassingOffer() = false;
}

void PromoHelper::Activate() {
  const remote::RemoteValues& config = remote::Config();
  dialogs::AvailableNextLevelLogic::ActivateDialogIfAvailable(Key, config.MvFirstPromoLvl.Value(),
                                                              config.MvNextLevelPromoDialogLvl.Data().get());
}

bool PromoHelper::ShowIfAvailable(dialogs::DialogHelper& /*dialogHelper*/) {
  PromoController* promo = Promo();
  if (!promo) return false;
  const bool logic = promo->IsStartPromoAvailable() || promo->PromoActivity();
  if (!dialogs::AvailableNextLevelLogic::IsAvailable(Key, remote::Config().MvFirstPromoLvl.Value(), logic,
                                                     dialogs::AvailableNextLevelLogic::kNeverInGrandTour, 0)) {
    return false;
  }
  // A sale starts only after the level check has passed, so a refused check uses up no ladder
  // step.
  if (!promo->PromoActivity()) promo->MainStartPromo();
  ShowPromo("level", false, {});
  return true;
}

}  // namespace morvane::economy
