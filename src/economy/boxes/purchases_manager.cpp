/*
 * Takes a purchase from the tap to the buyer's answer in one synchronous run: start reports,
 * one-time mark, crediting through ApplyValuesHelper, finish reports, bought listeners and finally
 * the buyer. It also holds the product registry and the catalogue that the whole process shares,
 * both built on first use.
 */
#include "economy/boxes/purchases_manager.h"

#include "analytics/reports/purchase_reports.h"
#include "economy/boxes/apply_values_helper.h"
#include "frame/storage/game_settings.h"
#include "presentation/audio/audio_manager.h"

namespace morvane::economy {
namespace {

constexpr std::string_view kUsedOneTimeKey = "_key_used_one_time_product_id_";

std::vector<std::function<void(const BoxProduct&)>>& BoughtListeners() {
  static std::vector<std::function<void(const BoxProduct&)>> listeners;
  return listeners;
}

int Balance() { return frame::GameSettings::Instance().LocaleData.CoinsData.Amount(); }

// Needs a box with an ItemProduct, as do the start and finish reports.
analytics::CoinsBuyReportEvent::Box Reported(const BoxProduct& box) {
  return {box.ItemProduct->Id, box.ItemProduct->Price, box.TypeCoinsBuyStart};
}

void StartBuySendEvent(const BoxProduct& box) {
  analytics::CoinsBuyReportEvent::SendStart(Reported(box));
  analytics::PurchaseStartReportEvent::Send(box.ItemProduct->Id, Balance());
}

// Has to run after the goods are credited, because the balance is read afresh here. With 100 coins
// in hand and 400 bought, the finish report gets 500 while `coinsBefore` still says 100.
void FinishBuySendEvent(const BoxProduct& box, int coinsBefore) {
  analytics::PurchaseFinishReportEvent::Send(box.ItemProduct->Id, Balance());
  analytics::CoinsBuyReportEvent::SendFinish(Reported(box), coinsBefore);
  for (const auto& listener : BoughtListeners()) listener(box);
}

}  // namespace

void PurchasesManager::AddBoughtListener(std::function<void(const BoxProduct&)> listener) {
  BoughtListeners().push_back(std::move(listener));
}

ItemProducts& PurchasesManager::ItemProducts() {
  // Never destroyed: a worker may still be parsing when the process ends.
  static auto* const products = new economy::ItemProducts;
  return *products;
}

// The boxes point at products in the registry, which is never destroyed, so those pointers hold
// for the life of the process.
const BoxProducts& PurchasesManager::BoxProducts() {
  static const economy::BoxProducts catalogue(ItemProducts());
  return catalogue;
}

// The box is a copy, so neither the CoinsBefore entry nor the loss of NoAds during crediting
// reaches the catalogue. The balance must be taken before ApplyBoxProduct changes it.
void PurchasesManager::BuyBoxProduct(BoxProduct box, IBuyFinish& buyer, std::string_view oneTimeId) {
  presentation::AudioManager::Play(presentation::SoundType::BSettingsOther);
  const int coinsBefore = Balance();
  box.AdditionalValues[AdditionalValueType::CoinsBefore] = std::to_string(coinsBefore);
  StartBuySendEvent(box);
  SetUsedOneTimeItemIfNeed(oneTimeId);
  ApplyValuesHelper::ApplyBoxProduct(box, true, true);
  FinishBuySendEvent(box, coinsBefore);
  buyer.BuySuccess(box);
}

// An empty id writes nothing; any other gets a key of its own, the prefix followed by the id.
void PurchasesManager::SetUsedOneTimeItemIfNeed(std::string_view oneTimeId) {
  if (!oneTimeId.empty()) frame::Storage::Write(std::string(kUsedOneTimeKey).append(oneTimeId), true);
}

}  // namespace morvane::economy
