#pragma once

#include <array>
#include <string>

#include "dialogs/host/dialog.h"
#include "economy/piggy_bank/piggy_bank_views.h"
#include "engine/input/touchable.h"

namespace morvane {
class Label;
}

namespace morvane::ui {
class Button;
}

namespace morvane::puzzle {
class BaseMechanicView;
}

namespace morvane::economy {

class PiggyBankLogicMechanic;
class StoreFinalButton;
class VideoFinalButtonView;

// One text of a layout: its key, empty to hide it, and whether the expansion's coins go into it.
struct TextSetting {
  std::string key;
  std::string nameFormat;

  bool IsActivity() const { return !key.empty(); }
};

// How the window looks in one state of the piggy bank.
struct PiggyBankDialogSetting {
  TextSetting headerTextSetting;
  TextSetting bodyTextSetting;
  TextSetting bottomTextSetting;
  float heightDialog = 0;
  bool isGold = false;
  // The profit's sticker may show.
  bool isBenefit = false;
  // The video or the purchase may show.
  bool isActivityBuyButton = false;
  bool isActivityFatherButton = true;
};

// The states in the order of each array: filling, ready to open, full on the last step, full with a step after it, and
// an expansion.
using PiggyBankDialogSettings = std::array<PiggyBankDialogSetting, 5>;

// The piggy bank's own window, from the kitchen or after its letter was opened on the board: how full it is, when it
// starts over, and the button that opens it, by a video or by its store offer.
class PiggyBankDialog : public dialogs::Dialog {
 public:
  // `baseMechanicView` is the expansion letter's view when the window shows an expansion; it is the window's until
  // it closes.
  void ReInit(Action callbackFinishClose, puzzle::BaseMechanicView* baseMechanicView);

  // The layouts of a step opened by a video, and of one with a store product.
  static const PiggyBankDialogSettings& videoPiggyBankDialogSettings;
  static const PiggyBankDialogSettings& iapPiggyBankDialogSettings;

  static const PiggyBankDialogSetting& GetPiggyBankDialogSetting(const PiggyBankLogicMechanic& mechanic,
                                                                 const PiggyBankProgressElement& step, bool isIncrease);

 private:
  void Layout(ui::Window& window) override;
  void Initialized() override;
  void Show() override;

  void OpenPiggyBank(int reportType, const std::string& itemId);
  void CallbackGetPiggyBank();
  void UpdateState(const PiggyBankProgressElement& step, bool isIncrease);
  void IncreaseAnimation(const PiggyBankProgressElement& step);
  void UpdateText(const TextSetting& setting, Label& text, const PiggyBankProgressElement& step);
  void UpdateProgressText(int coins, int maxCoins);
  void UpdateBenefit(const PiggyBankProgressElement& step, const PiggyBankDialogSetting& setting);
  void RunTimer();
  void RemoveTimer();
  void ReInitButtons(const PiggyBankDialogSetting& setting);
  void FatherOnClick();
  void ReturnPoolPiggyBankBaseMechanicView();

  Ref<Label> headerText;
  Ref<Label> bodyText;
  Ref<Label> bottomText;
  std::array<Ref<Node>, 2> goldDecorations;
  Ref<PiggyBankSkeletonView> piggyBankSkeletonView;
  Ref<VideoFinalButtonView> videoButtonView;
  Ref<StoreFinalButton> storeButton;
  Ref<Touchable> tapBlocker;
  Ref<Node> buttonsCanvasGroup;
  Ref<Node> panelElementsCanvasGroup;
  Ref<Node> openedPiggyBankTextCanvasGroup;
  Ref<Label> infoDialogText;
  Ref<Node> benefit;
  Ref<Label> benefitText;
  Ref<Node> timer;
  Ref<frame::TimerTextView> timerTextView;
  Ref<PiggyBankProgressView> piggyBankProgressView;
  Ref<Node> piggyBankExpandPointRectTransform;
  Ref<Node> piggyBankPointToFlyExpandRectTransform;
  Ref<ui::Button> fatherButton;
  Ref<Node> windowFrame;

  Ref<puzzle::BaseMechanicView> _letter;
  PiggyBankCountdown _countdown;
  Tween _changeStateSequence;
  Tween _increaseSequence;
};

void ShowPiggyBankDialog(Action callbackFinishClose, puzzle::BaseMechanicView* baseMechanicView = nullptr);

}  // namespace morvane::economy
