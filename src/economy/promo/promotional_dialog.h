#pragma once

#include <functional>
#include <string>

#include "dialogs/host/dialog.h"
#include "economy/boxes/purchases_manager.h"

namespace morvane {
class Label;
class Rig;
}  // namespace morvane

namespace morvane::ui {
class Button;
}

namespace morvane::economy {

// A limited offer with its countdown: the starter pack, or the sale's box at the ladder's step. Taking it credits the
// box once; the window then closes and tells its caller how many coins came in. A refuse button comes after a delay.
class PromotionalDialog : public dialogs::Dialog, public IBuyFinish {
 public:
  using Finish = std::function<void(int coins)>;

  void SetPromoFirstActionDialog(Finish finish, std::string from);
  void SetPromoOthersActionDialog(Finish finish, std::string from);

  void OnClickBuy();
  void OnClickNotThanks();
  void UpdateSeconds(int seconds);

 private:
  void Layout(ui::Window& window) override;
  void Initialized() override;
  void Show() override;
  void SetCommon(Finish finish, std::string from);
  void ReInit();
  void ShowNotThanks();
  void BuySuccess(const BoxProduct& box) override;

  Ref<Label> titleText;
  Ref<Label> bodyText;
  Ref<Label> moneyTextFirst;
  Ref<Label> moneyTextOthers;
  Ref<Label> oldHints;
  Ref<Label> timerText;
  Ref<Label> stikerText;
  Ref<Label> buttonTextOldPrice;
  Ref<Label> adsTextFirstPanel;
  Ref<Label> priceTextOtherAction;
  Ref<Node> firstPanel;
  Ref<Node> othersPanel;
  Ref<Node> oldPriceLine;
  Ref<Node> sticker;
  Ref<ui::Button> buyButton;
  Ref<ui::Button> notThanksButton;
  Ref<Rig> chef;

  BoxProduct _box;
  Finish _finish;
  std::string _from;
  int _countMoneyBuy = 0;
  bool _isCredited = false;
  Tween _notThanksSequence;
};

void ShowPromoFirstActionDialog(PromotionalDialog::Finish finish, std::string from);
void ShowPromoOthersActionDialog(PromotionalDialog::Finish finish, std::string from);

// Opens the starter pack while advertising is on, else the sale. Coins taken fly in with a message; from the store's
// way in, a refusal goes on to the store.
void ShowPromo(std::string from, bool isStoreClick, Action finish);

}  // namespace morvane::economy
