/*
 * Charges a price in coins at a click. ReInit stores the price and the paid click, SetAgreeDialog
 * may swap that click for a confirmation window, and OnClick runs whichever was set last if the
 * button is not blocked and the balance covers the price. While the button is enabled, a task
 * compares balance and price frame by frame to set the grey look.
 */
#include "presentation/widgets/coins_button_view.h"

#include <fmt/format.h>

#include "analytics/reports/resource_type.h"
#include "dialogs/offers/agree_buy_dialog.h"
#include "engine/task/waits.h"
#include "frame/storage/game_settings.h"
#include "presentation/audio/audio_manager.h"
#include "ui/box.h"

namespace morvane::presentation {
namespace {

frame::CoinsData& Coins() { return frame::GameSettings::Instance().LocaleData.CoinsData; }

}  // namespace

void CoinsButtonView::OnCreate() {
  _button.Click.Subscribe(this, [this] { OnClick(); });
}

void CoinsButtonView::ReInit(analytics::ResourceType type, int price, Action onSuccessBuy) {
  resourceType = type;
  priceInCoins = price;
  _paidClick = [this, onSuccessBuy = std::move(onSuccessBuy)] {
    Call(onSuccessBuy);
    SpendCoins();
  };
  ReInitCost(price);
}

// Changes the label only: the price that is checked and spent stays the one given to ReInit.
void CoinsButtonView::ReInitCost(int cost) {
  if (_button.label) _button.label->SetText(fmt::format("{}\n{}", CoinIconTmp, cost));
}

void CoinsButtonView::SetAgreeDialog(bool isActive, std::optional<dialogs::AgreeDialogSettings> settings,
                                     SoundType onClickSound) {
  if (!isActive || !settings) return;
  _paidClick = [this, settings = std::move(*settings), onClickSound] {
    AudioManager::Play(onClickSound);
    dialogs::ShowAgreeBuyDialog(settings, priceInCoins);
  };
}

void CoinsButtonView::OnClick() {
  if (isBlocked || NotEnoughCoins()) return;
  AudioManager::Play(SoundType::BClose, true);
  Call(_paidClick);
}

void CoinsButtonView::SpendCoins() {
  // A price of 0 makes no transaction, and a negative one must not get past here, since its
  // negation would add coins.
  if (priceInCoins <= 0) return;
  Coins().ChangeValue(resourceType, -priceInCoins, {}, true);
}

bool CoinsButtonView::NotEnoughCoins() const { return Coins().Amount() < priceInCoins; }

void CoinsButtonView::OnEnable() {
  _watch.Cancel();
  _watch = Spawn(this, CheckAvailable());
}

void CoinsButtonView::OnDisable() { _watch.Cancel(); }

Task<> CoinsButtonView::CheckAvailable() {
  // The balance changes from many places, so the look follows it frame by frame.
  while (true) {
    co_await NextFrame();
    if (GetNode().IsActiveInTree()) _button.SetGrey(NotEnoughCoins());
  }
}

}  // namespace morvane::presentation
