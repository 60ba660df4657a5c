#include "economy/piggy_bank/piggy_bank_store_item.h"

#include "economy/boxes/item_products.h"
#include "economy/piggy_bank/piggy_bank_logic_mechanic.h"
#include "economy/store/store_hooks.h"
#include "economy/store/store_layout_table.h"
#include "engine/gfx/image.h"
#include "frame/registry/manager_singletons.h"
#include "frame/timers/timer_text_view.h"
#include "ui/box.h"

namespace morvane::economy {
namespace {

// The opening shows once the video's cover has gone.
constexpr float kAfterVideo = 0.4f;

// From its threshold on; never without a step. The piggy bank's expiry check waits by itself while the store is open,
// so that the offer shown stays the one taken.
bool IsOpenable() {
  const auto* mechanic = frame::Services().Find<PiggyBankLogicMechanic>();
  const PiggyBankProgressElement* step = mechanic ? mechanic->PiggyBankProgressElement() : nullptr;
  return step && mechanic->Coins() >= step->PiggyBankOpenCoins();
}

}  // namespace

StoreItemProduct PiggyBankStoreProduct(const PiggyBankProgressElement* step, int coins) {
  StoreItemProduct product{.Content = {{.Type = BoxValueType::Coins, .Amount = coins}}};
  if (!step) return product;
  product.ProfitPercent = step->Product.ProfitPercent();
  product.ItemProduct = step->Product.ItemProduct();
  if (!product.ItemProduct) return product;
  product.ProductType = GiftProductType::IAP;
  product.PaymentId = product.ItemProduct->Id;
  product.Price = product.ItemProduct->Price;
  product.PriceInt = product.ItemProduct->PriceInt;
  return product;
}

void PiggyBankStoreItemView::ReinitProduct() {
  // Its goods and its offer are the piggy bank's as they stand now, whatever the document says.
  _storeItemValues.Product = PiggyBankStoreProduct(PiggyBank().PiggyBankProgressElement(), PiggyBank().Coins());
  BundleStoreItemView::ReinitProduct();
}

bool PiggyBankStoreItemView::IsShowDiscount() const {
  const PiggyBankProgressElement* step = PiggyBank().PiggyBankProgressElement();
  return step && PiggyBank().Coins() >= step->PiggyBankMaxCoins();
}

void PiggyBankStoreItemView::ReInitView() {
  BundleStoreItemView::ReInitView();
  bundleImage->GetNode().SetActive(false);
  const PiggyBankLogicMechanic& mechanic = PiggyBank();
  const PiggyBankProgressElement* step = mechanic.PiggyBankProgressElement();
  if (step) {
    piggyBankSkeletonView->ChangeSkin(step->PiggyType);
    // Only a piggy bank that is exactly full looks it; one past its capacity (a capacity lowered by the test panel)
    // rests empty, and still tells of its profit.
    piggyBankSkeletonView->PlayAnimation(mechanic.Coins() == step->PiggyBankMaxCoins()
                                             ? PiggyBankSkeletonView::PiggyBankType::FullIdle
                                             : PiggyBankSkeletonView::PiggyBankType::IdleEmpty);
  }
  _countdown.Stop();
  const bool counting = step && mechanic.PiggyBankActivityTimer();
  timer->SetActive(counting);
  if (counting) _countdown.Play(this, *timerTextView, mechanic.RefreshTimePiggyBankDateTime());
}

void PiggyBankStoreItemView::Clear() {
  BundleStoreItemView::Clear();
  _countdown.Stop();
}

void PiggyBankStoreItemView::TakeRewarded(BoxProduct /*box*/) {
  // The piggy bank pays its own coins as it opens.
  PiggyBank().OpenPiggyBank({.delay = kAfterVideo}, OpenPiggyBankReportType::Rewarded, OpenPiggyBankPlacement::Shop,
                            "");
}

void RegisterPiggyBankStoreItem() {
  RegisterStoreItem(StoreItemType::PiggyBank,
                    {.makeView = [](Node& list) -> BaseStoreItemView& {
                       return ui::Box(list).Add<PiggyBankStoreItemView>(
                           {.name = "Item", .at = ui::Top(0), .size = {kItemWidth, kBundleHeight}});
                     },
                     .hasOffer = IsOpenable,
                     .bought =
                         [](const BoxProduct& box) {
                           // The box paid the coins; the opening shows them and moves on to the next step.
                           PiggyBank().OpenPiggyBank({}, OpenPiggyBankReportType::IapSuccess,
                                                     OpenPiggyBankPlacement::Shop,
                                                     box.ItemProduct ? box.ItemProduct->Id : std::string());
                         }});
}

}  // namespace morvane::economy
