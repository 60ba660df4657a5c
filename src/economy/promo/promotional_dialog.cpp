/*
 * Shows one of two offers in the same window and reports the coins bought to a callback. ShowPromo
 * picks the offer and builds the callback; the matching setter resets the state through SetCommon,
 * copies a box from the catalogue, fills the texts and ends in ReInit. Buying stores the coin
 * count in _countMoneyBuy and closes the window, while a refusal leaves it at 0. The callback runs
 * on the close event, so what follows begins only after the window has gone.
 */
#include "economy/promo/promotional_dialog.h"

#include <algorithm>

#include "dialogs/host/dialog_controller.h"
#include "dialogs/messages/universal_dialog.h"
#include "economy/boxes/item_products.h"
#include "economy/promo/promo_controller.h"
#include "economy/promo/promo_reports.h"
#include "economy/promo/promo_store_entry.h"
#include "engine/rig/rig.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "meta/kitchen/timer_view.h"
#include "presentation/audio/audio_manager.h"
#include "remote/config/remote_configs_manager.h"
#include "ui/button.h"
#include "ui/text.h"

namespace morvane::economy {
namespace {

using frame::Prefs;
using presentation::AudioManager;
using presentation::SoundType;

constexpr float kNotThanksFade = 0.3f;

// A box without a store item gives an empty price.
std::string PriceText(const BoxProduct& box) { return box.ItemProduct ? box.ItemProduct->Price : std::string(); }

bool IsAdsOn() { return frame::GameSettings::Instance().LocaleData.ActivityAdsData.IsActivityAds(); }

}  // namespace

void ShowPromoFirstActionDialog(PromotionalDialog::Finish finish, std::string from) {
  dialogs::Host().Open(&PromotionalDialog::SetPromoFirstActionDialog, std::move(finish), std::move(from));
}

void ShowPromoOthersActionDialog(PromotionalDialog::Finish finish, std::string from) {
  dialogs::Host().Open(&PromotionalDialog::SetPromoOthersActionDialog, std::move(finish), std::move(from));
}

void ShowPromo(std::string from, bool isStoreClick, Action finish) {
  // Just one way is taken: coins lead to the message, a refusal from the store's way in leads to
  // the store, and any other close runs finish directly. The first two pass finish on, so it still
  // follows them.
  auto after = [isStoreClick, finish = std::move(finish)](int coins) {
    if (coins > 0) {
      dialogs::ShowUniversalDialog(dialogs::UniversalDialogTypesConfig::TypeDialog::Store, coins, finish);
    } else if (isStoreClick) {
      OpenStoreWithoutOffer(frame::StoreOpenFrom::Kitchen, finish);
    } else if (finish) {
      finish();
    }
  };
  if (IsAdsOn()) {
    ShowPromoFirstActionDialog(std::move(after), std::move(from));
  } else {
    ShowPromoOthersActionDialog(std::move(after), std::move(from));
  }
}

void PromotionalDialog::Initialized() {
  Dialog::Initialized();
  // SetViewMethod calls back at once, so timerText must be bound by now.
  if (PromoController* promo = Promo()) promo->SetViewMethod(this, [this](int seconds) { UpdateSeconds(seconds); });
}

void PromotionalDialog::UpdateSeconds(int seconds) {
  // The -1 that marks the end of the countdown is ignored, and the last time stays on show.
  if (seconds >= 0) timerText->SetText(meta::TimerView::GetTime(seconds, true));
}

void PromotionalDialog::Show() {
  AudioManager::Play(SoundType::PopUpStore);
  Dialog::Show();
  chef->Play("like");
  chef->Queue("like_idle", Rig::Repeat::Loop);
}

// Clears what an earlier opening may have left, so that its coins or its purchase lock do not
// carry over.
void PromotionalDialog::SetCommon(Finish finish, std::string from) {
  _from = std::move(from);
  _countMoneyBuy = 0;
  _isCredited = false;
  _finish = std::move(finish);
  EventCloseFinish.Subscribe(this, [this] {
    // The refuse button's fade may still be waiting out its delay when the window closes.
    _notThanksSequence.Kill();
    // _finish is emptied before the call, so a second close event cannot run it again, and a
    // callback that sets up this window anew does not have its own finish wiped.
    if (Finish done = std::exchange(_finish, {})) done(_countMoneyBuy);
  });
}

void PromotionalDialog::SetPromoFirstActionDialog(Finish finish, std::string from) {
  SetCommon(std::move(finish), std::move(from));
  oldPriceLine->SetActive(true);
  firstPanel->SetActive(true);
  othersPanel->SetActive(false);
  adsTextFirstPanel->GetNode().SetActive(IsAdsOn());

  const BoxProducts& catalogue = PurchasesManager::BoxProducts();
  // _box is a copy, so the analytics types set on it leave the catalogue unchanged.
  _box = catalogue.StarterBoxProduct;
  _box.ResourceType = analytics::ResourceType::PurchaseStarterPack;
  _box.TypeCoinsBuyStart = analytics::TypeCoinsBuyStart::StarterPack;

  moneyTextFirst->SetText(BoxProduct::IntToStringFormat(_box.GetValue(BoxValueType::Coins).Amount));
  const std::vector<BoxProduct>& store = catalogue.StoreBoxProducts;
  // The struck-out price is that of the store's second box; with fewer than two boxes it stays
  // blank.
  buttonTextOldPrice->SetText(store.size() > 1 ? PriceText(store[1]) : std::string());
  buyButton->SetText(ui::Text("first_buy_dialog_button", PriceText(_box)));
  ui::SetText(*titleText, "first_buy_dialog_title");
  ui::SetText(*bodyText, "first_buy_dialog_body");
  ui::SetText(*adsTextFirstPanel, "first_buy_ads");

  Prefs& prefs = Prefs::Instance();
  // Raised before the report, which reads the count from Prefs and so includes this opening.
  prefs.SetCountShowStarterPack(prefs.CountShowStarterPack() + 1);
  OpenDialogStarterPackReportEvent::Send(_from);
  ReInit();
}

void PromotionalDialog::SetPromoOthersActionDialog(Finish finish, std::string from) {
  SetCommon(std::move(finish), std::move(from));
  oldPriceLine->SetActive(false);
  firstPanel->SetActive(false);
  othersPanel->SetActive(true);

  // A step beyond the sale's list offers its dearest box.
  const std::vector<BoxProduct>& sale = PurchasesManager::BoxProducts().SaleStoreBoxProducts;
  // With four boxes in the list, step 6 becomes index 3.
  const int step = std::clamp(Prefs::Instance().ShareCurrentStep(), 0, static_cast<int>(sale.size()) - 1);
  _box = sale[static_cast<size_t>(step)];
  _box.ResourceType = analytics::ResourceType::PurchaseShopSale;
  _box.TypeCoinsBuyStart = analytics::TypeCoinsBuyStart::Sale;

  const std::string coins = BoxProduct::IntToStringFormat(_box.GetValue(BoxValueType::Coins).Amount);
  const std::string old = _box.GetAdditionalValue(AdditionalValueType::FreeCountMoney);
  // The old figure is optional, and std::stoi throws on an empty string, so the label is then left
  // blank.
  oldHints->SetText(old.empty() ? std::string() : BoxProduct::IntToStringFormat(std::stoi(old)));
  ui::SetText(*bodyText, "dialog_action_body");
  buyButton->SetText(ui::Text("first_buy_dialog_button", PriceText(_box)));
  ui::SetText(*moneyTextOthers, ui::Text("dialog_action_count_moneys", coins));
  ui::SetText(*titleText, "dialog_action_title");
  ui::SetText(*priceTextOtherAction, ui::Text("dialog_action_price", PriceText(_box)));
  OpenDialogSaleReportEvent::Send(_box.ItemProduct ? _box.ItemProduct->PriceInt : 0, _from);
  ReInit();
}

void PromotionalDialog::ReInit() {
  const std::string benefit = _box.GetAdditionalValue(AdditionalValueType::Benefit);
  sticker->SetActive(!benefit.empty());
  if (!benefit.empty()) ui::SetText(*stikerText, ui::Text("first_buy_stiker", "<size=20>" + benefit + "%</size>"));
  // Locked and hidden until ShowNotThanks, which waits for the show to finish so that the delay
  // counts from a fully open window.
  notThanksButton->SetInteractable(false);
  notThanksButton->GetNode().SetActive(false);
  EventShowFinish.Subscribe(this, [this] { ShowNotThanks(); });
}

void PromotionalDialog::ShowNotThanks() {
  const int delay = remote::Config().MvPromoRefuseButtonAppearTime.Value();
  Node& button = notThanksButton->GetNode();
  button.SetAlpha(0);
  button.SetActive(delay > 0);
  // With a delay of 0 or less the refuse button never appears, and the frame's close button
  // remains as the way to decline.
  if (delay <= 0) return;
  _notThanksSequence.Kill();
  // The button is active but transparent while it waits, and takes taps only when the fade is
  // done: with a delay of 3, after 3.3 seconds.
  _notThanksSequence =
      tween::Fade(button, 1, kNotThanksFade).SetDelay(static_cast<float>(delay)).OnComplete(this, [this] {
        notThanksButton->SetInteractable(true);
      });
}

void PromotionalDialog::OnClickNotThanks() {
  PromoRefuseButtonClickReportEvent::Send();
  Close(false);
}

void PromotionalDialog::OnClickBuy() {
  // One box per opening, even for a tap that comes while the window still moves; it closes once it may.
  if (_isCredited || GetPhase() == Phase::Hidden || GetPhase() == Phase::Closing) return;
  // Set before the purchase begins, so that a second tap during it is turned away by the check
  // above.
  _isCredited = true;
  PurchasesManager::BuyBoxProduct(_box, *this);
}

void PromotionalDialog::BuySuccess(const BoxProduct& box) {
  AudioManager::Play(SoundType::BCoinsBuy);
  // Stored before closing, because the close event hands this amount to the callback.
  _countMoneyBuy = box.GetValue(BoxValueType::Coins).Amount;
  _activitySoundClose = false;
  CloseWhenIdle();
}

}  // namespace morvane::economy
