/*
 * Credits the goods of a box to the stored player data, reports them and tells the listeners.
 * ApplyBoxProduct sets the order: counters refreshed from the old stock, a needless NoAds dropped,
 * the values credited one by one, the cloud state saved, the listeners called, and last, if asked,
 * the purchase counted. Listeners stay registered for the rest of the process.
 */
#include "economy/boxes/apply_values_helper.h"

#include <algorithm>

#include "analytics/reports/economy_reports.h"
#include "economy/ads/banner_helper.h"
#include "economy/boxes/feature_goods.h"
#include "economy/boxes/purchases_manager.h"
#include "economy/boxes/receptions_view.h"
#include "engine/util/strings.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "presentation/vfx/vfx_manager.h"
#include "remote/cloud/state_game_controller.h"

namespace morvane::economy {
namespace {

// Built on first use, so a feature may register during static initialisation whatever the order of
// the source files.
std::vector<std::function<void(const BoxProduct&)>>& Listeners() {
  static std::vector<std::function<void(const BoxProduct&)>> listeners;
  return listeners;
}

frame::LocaleData& Owned() { return frame::GameSettings::Instance().LocaleData; }

// Edits the caller's box, so the listeners and whatever the caller does with it afterwards see it
// without NoAds too: coins 400 and NoAds become coins 400 alone.
void CheckAds(BoxProduct& box) {
  if (Owned().ActivityAdsData.IsActivityAds()) return;
  std::erase_if(box.Values, [](const BoxValue& value) { return value.Type == BoxValueType::NoAds; });
}

// Coins and NoAds return before the shared report at the end: coins hand the resource type and
// item id to their own store, and NoAds has no worth in coins. The other goods are reported at
// their worth, so 5 hints at a price of 80 count as 400.
void Credit(const BoxValue& value, analytics::ResourceType resourceType, std::string_view itemId) {
  frame::LocaleData& owned = Owned();
  switch (value.Type) {
    case BoxValueType::Coins: return owned.CoinsData.ChangeValue(resourceType, value.Amount, itemId, false);
    case BoxValueType::NoAds:
      owned.ActivityAdsData.SetActivityAds(false);
      // Paid for: the banner goes in this frame, not at the next change of screen.
      if (BannerHelper* banner = Banner()) banner->HideBanner(true);
      return;
    case BoxValueType::Hint: owned.HintLetterData.AddAmount(value.Amount); break;
    case BoxValueType::Pointer: owned.HintPointerData.AddAmount(value.Amount); break;
    case BoxValueType::Lightning: owned.HintLightningData.AddAmount(value.Amount); break;
    case BoxValueType::Spin: owned.AvailableFreeSpinsData.AddAmount(value.Amount); break;
    case BoxValueType::Train: {
      const FeatureGood* good = FindGood(value.Type);
      // Nothing was stored, so nothing is reported either.
      if (!good || !good->credit) return;
      good->credit(value);
      break;
    }
  }
  analytics::ResourceFlowReportEvent::Send(resourceType, value.ToCoins(), itemId);
}

// Counts the purchase, and lifts the player to the next dearer step of the price ladder.
void SetMaxPaymentIndex(const BoxProduct& box) {
  frame::Prefs& prefs = frame::Prefs::Instance();
  prefs.SetIsBuy(true);
  prefs.SetPaymentCount(prefs.PaymentCount() + 1);

  const int price = box.ItemProduct ? box.ItemProduct->PriceInt : 0;
  const auto& ladder = PurchasesManager::BoxProducts().AllBoxProducts;
  // Relies on the ladder being sorted by price and not empty. The search stops one short of the
  // end, so that a top price yields the last box rather than end(). A price of 5 finds the first
  // box at 10, whose index is 3; a price of 100 finds nothing dearer and gets the last box, index
  // 6.
  const auto dearer = std::find_if(ladder.begin(), ladder.end() - 1,
                                   [price](const BoxProduct& step) { return step.ItemProduct->PriceInt > price; });
  const int index = strings::ParseInt(dearer->GetAdditionalValue(AdditionalValueType::Index)).value_or(-1);
  // The index only rises: a purchase at 50 stores 6, and a later one at 5, which gives 3, leaves
  // it there.
  if (index > prefs.MaxPaymentIndex()) prefs.SetMaxPaymentIndex(index);
}

}  // namespace

void ApplyValuesHelper::ApplyBoxProduct(BoxProduct& box, bool isChangeMaxPaymentIndex, bool isRefreshReceptionsView) {
  if (auto* vfx = frame::Services().Find<presentation::VfxManager>(); vfx && isRefreshReceptionsView) {
    vfx->ReceptionsView().RefreshValuesView(true);
  }
  CheckAds(box);
  const std::string itemId = box.ItemProduct ? box.ItemProduct->Id : "";
  for (const BoxValue& value : box.Values) Credit(value, box.ResourceType, itemId);
  // Saved after the whole loop, so the saved state holds all the goods of the box.
  if (auto* cloud = frame::Services().Find<remote::StateGameController>()) cloud->SaveGameState();
  // A listener must not call OnApplied from in here, as growing the vector would invalidate the
  // loop's iterators.
  for (const auto& listener : Listeners()) listener(box);
  if (isChangeMaxPaymentIndex) SetMaxPaymentIndex(box);
}

void ApplyValuesHelper::OnApplied(std::function<void(const BoxProduct&)> listener) {
  Listeners().push_back(std::move(listener));
}

}  // namespace morvane::economy
