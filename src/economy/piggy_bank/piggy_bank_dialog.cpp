/*
 * Runs the piggy bank's own window: it picks one of five layouts from the coins and the step,
 * paints texts, bar, buttons and countdown from it, and plays the expansion and the opening.
 * ReInit paints first, then leaves the rest to the dialog's show and close events. A watched video
 * and a purchase both lead to OpenPiggyBank, whose after-callback repaints the window for the next
 * step or fades in the opened text. The coins and the step belong to the mechanic behind
 * PiggyBank() and are read afresh at these stages, because the step can be null once an opening
 * has ended.
 */
#include "economy/piggy_bank/piggy_bank_dialog.h"

#include "dialogs/host/dialog_controller.h"
#include "economy/boxes/item_products.h"
#include "economy/piggy_bank/piggy_bank_buttons.h"
#include "economy/piggy_bank/piggy_bank_logic_mechanic.h"
#include "economy/piggy_bank/piggy_bank_reports.h"
#include "economy/piggy_bank/piggy_bank_views.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "frame/timers/timer_text_view.h"
#include "presentation/audio/audio_manager.h"
#include "puzzle/mechanics/base_mechanic_view.h"
#include "ui/button.h"
#include "ui/text.h"

namespace morvane::economy {
namespace {

using presentation::AudioManager;
using presentation::SoundType;
using Type = PiggyBankSkeletonView::PiggyBankType;

// A marker that UpdateText compares with nameFormat, not a text key: a layout that carries it gets
// the expansion's coin count put into its text.
constexpr std::string_view kFreeExpandCoins = "free_expand_coins";
constexpr float kFade = 0.3f;
// The letter's size in the window, against a cell of full size.
constexpr float mechanicStatePercent = 1.2f;
// The delay handed to the opening after a watched video; a purchase opens with 0.
constexpr float kAfterVideo = 0.4f;

// The window is as tall as its state needs: the buttons and the countdown take room.
constexpr float kShort = 720;
constexpr float kTall = 860;
constexpr float kExpansion = 640;

// The format goes to the body alone, so header and bottom are plain keys, and the close button is
// active in whatever layout is built here.
PiggyBankDialogSetting Setting(const char* header, const char* body, const char* bottom, float height, bool isGold,
                               bool isBenefit, bool isBuy, std::string_view format = {}) {
  return {.headerTextSetting = {header, ""},
          .bodyTextSetting = {body, std::string(format)},
          .bottomTextSetting = {bottom, ""},
          .heightDialog = height,
          .isGold = isGold,
          .isBenefit = isBenefit,
          .isActivityBuyButton = isBuy,
          .isActivityFatherButton = true};
}

// GetPiggyBankDialogSetting picks rows by position, so their order is fixed, and the expansion
// must stay last because it is taken with back(). An empty bottom key hides that label.
const PiggyBankDialogSettings kVideoSettings = {
    Setting("piggy_bank_header_filling", "piggy_bank_body_filling", "piggy_bank_bottom_filling", kShort, false, false,
            false),
    Setting("piggy_bank_header_ready", "piggy_bank_body_ready_video", "", kTall, false, false, true),
    Setting("piggy_bank_header_full", "piggy_bank_body_full", "", kTall, true, false, true),
    Setting("piggy_bank_header_full", "piggy_bank_body_full_next", "", kTall, true, false, true),
    Setting("piggy_bank_header_expand", "piggy_bank_body_expand", "", kExpansion, true, false, false, kFreeExpandCoins),
};

// Same order as the video table. It differs in the body text of the ready row and in isBenefit,
// which is on in the three rows that show a buy button.
const PiggyBankDialogSettings kIapSettings = {
    Setting("piggy_bank_header_filling", "piggy_bank_body_filling", "piggy_bank_bottom_filling", kShort, false, false,
            false),
    Setting("piggy_bank_header_ready", "piggy_bank_body_ready_iap", "", kTall, false, true, true),
    Setting("piggy_bank_header_full", "piggy_bank_body_full", "", kTall, true, true, true),
    Setting("piggy_bank_header_full", "piggy_bank_body_full_next", "", kTall, true, true, true),
    Setting("piggy_bank_header_expand", "piggy_bank_body_expand", "", kExpansion, true, false, false, kFreeExpandCoins),
};

}  // namespace

const PiggyBankDialogSettings& PiggyBankDialog::videoPiggyBankDialogSettings = kVideoSettings;
const PiggyBankDialogSettings& PiggyBankDialog::iapPiggyBankDialogSettings = kIapSettings;

// Passing a letter is what turns the window into an expansion; with the default null it shows the
// plain state for the current coins.
void ShowPiggyBankDialog(Action callbackFinishClose, puzzle::BaseMechanicView* baseMechanicView) {
  dialogs::Host().Open(&PiggyBankDialog::ReInit, std::move(callbackFinishClose), baseMechanicView);
}

// Both limits count as reached when equalled. With an opening mark of 100 and a maximum of 200, 99
// coins give row 0, 100 to 199 give row 1, and 200 gives row 2, or row 3 if another step follows.
// When the mark equals the maximum, row 1 can't come up.
const PiggyBankDialogSetting& PiggyBankDialog::GetPiggyBankDialogSetting(const PiggyBankLogicMechanic& mechanic,
                                                                         const PiggyBankProgressElement& step,
                                                                         bool isIncrease) {
  const PiggyBankDialogSettings& settings =
      step.Product.ItemProduct() ? iapPiggyBankDialogSettings : videoPiggyBankDialogSettings;
  // An expansion wins over the coin count, so the coins are not looked at for it.
  if (isIncrease) return settings.back();
  const int coins = mechanic.Coins();
  if (coins < step.PiggyBankOpenCoins()) return settings[0];
  if (coins < step.PiggyBankMaxCoins()) return settings[1];
  return settings[PiggyBankLogicMechanic::Settings()->IsNextIndexAvailable(step) ? 3 : 2];
}

// Both ways to pay end in OpenPiggyBank, told apart by the report type. The purchase passes its
// product's id; the video has none to pass and sends its own click report first.
void PiggyBankDialog::Initialized() {
  Dialog::Initialized();
  storeButton->SetActionSuccess(
      [this](const BoxProduct& box) {
        OpenPiggyBank(static_cast<int>(OpenPiggyBankReportType::IapSuccess), box.ItemProduct->Id);
      },
      OpenPiggyBankPlacement::PiggyBankDialog);
  // The callback runs some time after the tap, when the window may already be gone, so it is tied
  // to the window's life. The empty last argument means that the tap itself has no extra action
  // here.
  SetVideoClickEvent(*videoButtonView,
                     WhileAlive(this,
                                [this] {
                                  PiggyBankKitchenDialogClickOpenReportEvent::Send(OpenPiggyBankReportType::Rewarded,
                                                                                   PiggyBank().ReportState());
                                  OpenPiggyBank(static_cast<int>(OpenPiggyBankReportType::Rewarded), "");
                                }),
                     {});
}

void PiggyBankDialog::Show() {
  AudioManager::Play(SoundType::PopUpMoneyBox);
  Dialog::Show();
}

// Undoes what an earlier showing may have left behind, since CallbackGetPiggyBank fades the
// buttons and the panel out. The running sequence is killed before the alphas are set, or its
// fades would go on writing over them.
void PiggyBankDialog::ReInit(Action callbackFinishClose, puzzle::BaseMechanicView* baseMechanicView) {
  _letter = baseMechanicView;
  _changeStateSequence.Kill();
  buttonsCanvasGroup->SetAlpha(1);
  panelElementsCanvasGroup->SetAlpha(1);
  openedPiggyBankTextCanvasGroup->SetAlpha(0);
  openedPiggyBankTextCanvasGroup->SetActive(false);
  // Taps stay blocked until the window has finished showing.
  tapBlocker->GetNode().SetActive(true);
  const bool isIncrease = baseMechanicView != nullptr;
  piggyBankSkeletonView->GetNode().SetAlpha(1);
  if (const PiggyBankProgressElement* step = PiggyBank().PiggyBankProgressElement()) UpdateState(*step, isIncrease);

  // The step is read again here because it may have changed while the window was opening. A plain
  // window is unblocked now; an expansion stays blocked until IncreaseAnimation's last callback,
  // and without a step there is no such callback, so the blocker is lifted here.
  EventShowFinish.Subscribe(this, [this, isIncrease] {
    tapBlocker->GetNode().SetActive(isIncrease);
    const PiggyBankProgressElement* step = PiggyBank().PiggyBankProgressElement();
    if (isIncrease && step) IncreaseAnimation(*step);
    if (isIncrease && !step) tapBlocker->GetNode().SetActive(false);
  });
  EventCloseStart.Subscribe(this, [this] { tapBlocker->GetNode().SetActive(true); });
  // The letter goes back to the pool after _increaseSequence is killed, so that its tweens don't
  // move a view that is no longer the window's. The caller's callback runs before both.
  EventCloseFinish.Subscribe(this, [this, finish = std::move(callbackFinishClose)] {
    RemoveTimer();
    videoButtonView->CloseFinish();
    if (finish) finish();
    _increaseSequence.Kill();
    ReturnPoolPiggyBankBaseMechanicView();
  });
}

// An empty key hides the label and leaves its old text alone. A layout with the marker but a step
// without an expansion falls back to the key without a number.
void PiggyBankDialog::UpdateText(const TextSetting& setting, Label& text, const PiggyBankProgressElement& step) {
  text.GetNode().SetActive(setting.IsActivity());
  if (!setting.IsActivity()) return;
  if (setting.nameFormat == kFreeExpandCoins && step.PiggyBankFreeExpand) {
    ui::SetText(text, {setting.key, step.PiggyBankFreeExpand->FreeExpandCoins});
  } else {
    ui::SetText(text, setting.key);
  }
}

void PiggyBankDialog::UpdateProgressText(int coins, int maxCoins) {
  infoDialogText->SetText(std::to_string(coins) + " <sprite name=\"coin\">");
  piggyBankProgressView->UpdateProgressText(coins, maxCoins);
}

// Paints the whole window for one step, without animating the coins. It serves both the first
// showing and the step that follows an opening.
void PiggyBankDialog::UpdateState(const PiggyBankProgressElement& step, bool isIncrease) {
  const PiggyBankLogicMechanic& mechanic = PiggyBank();
  const PiggyBankDialogSetting& setting = GetPiggyBankDialogSetting(mechanic, step, isIncrease);
  UpdateText(setting.headerTextSetting, *headerText, step);
  UpdateText(setting.bodyTextSetting, *bodyText, step);
  UpdateText(setting.bottomTextSetting, *bottomText, step);
  windowFrame->SetHeight(setting.heightDialog);
  for (const Ref<Node>& gold : goldDecorations) gold->SetActive(setting.isGold);

  const int open = step.PiggyBankOpenCoins();
  int max = step.PiggyBankMaxCoins();
  // An expansion starts from the capacity before it, so that the increase can be seen.
  if (isIncrease && step.PiggyBankFreeExpand && open == max) max = open - step.PiggyBankFreeExpand->FreeExpandCoins;
  piggyBankProgressView->ReInit(open, max);
  UpdateProgressText(mechanic.Coins(), max);

  // The pose is chosen against the same maximum that the bar and the text have just been given, so
  // that the three agree.
  piggyBankSkeletonView->PlayAnimation(mechanic.Coins() < max ? Type::IdleEmpty : Type::FullIdle);
  piggyBankSkeletonView->ChangeSkin(step.PiggyType);
  // Must come before UpdateBenefit, which asks whether the store button is active.
  ReInitButtons(setting);
  UpdateBenefit(step, setting);
  RunTimer();
}

// The sticker needs a visible store button, a layout that allows it and a step with a store
// product; the profit is read after these have held.
void PiggyBankDialog::UpdateBenefit(const PiggyBankProgressElement& step, const PiggyBankDialogSetting& setting) {
  const bool shown = storeButton->GetNode().IsActive() && setting.isBenefit && step.Product.ItemProduct();
  benefit->SetActive(shown);
  if (shown) benefitText->SetText("+" + std::to_string(step.Product.ProfitPercent()) + "%");
}

// Stops the previous countdown first, as UpdateState can run more than once while the window is
// open. Without a running timer the whole row is hidden.
void PiggyBankDialog::RunTimer() {
  RemoveTimer();
  const PiggyBankLogicMechanic& mechanic = PiggyBank();
  timer->SetActive(mechanic.PiggyBankActivityTimer());
  if (mechanic.PiggyBankActivityTimer()) _countdown.Play(this, *timerTextView, mechanic.RefreshTimePiggyBankDateTime());
}

void PiggyBankDialog::RemoveTimer() { _countdown.Stop(); }

// Also makes the close button usable again after FatherOnClick has switched it off. A layout
// without a buy button turns both offers off instead of asking the mechanic.
void PiggyBankDialog::ReInitButtons(const PiggyBankDialogSetting& setting) {
  fatherButton->GetNode().SetActive(setting.isActivityFatherButton);
  fatherButton->SetInteractable(setting.isActivityFatherButton);
  if (setting.isActivityBuyButton) {
    SetStateButtons(PiggyBank(), *videoButtonView, *storeButton);
  } else {
    videoButtonView->ReInit(false);
    storeButton->ReInit(false);
  }
}

// The letter fades in from 0 to 0.3, jumps from 0.4 to 0.9, and fades out from 1.0 to 1.3. The
// piggy reacts at 0.9, as the letter lands, and the bar grows from 1.0. The closing interval of
// 0.8 then lifts the blocker at about 2.1. Without a letter the piggy and the bar still play.
void PiggyBankDialog::IncreaseAnimation(const PiggyBankProgressElement& /*step*/) {
  _increaseSequence.Kill();
  Timeline sequence(this);
  if (puzzle::BaseMechanicView* letter = _letter.Get()) {
    Node& node = letter->GetNode();
    node.SetParent(*piggyBankExpandPointRectTransform, Keep::LocalPlace);
    node.SetPosition({0, 0});
    node.SetAlpha(0);
    letter->SetMechanicSpecialState(mechanicStatePercent);
    const Vec2 target = piggyBankPointToFlyExpandRectTransform->WorldPosition();
    sequence.InsertCallback(0, [] { AudioManager::Play(SoundType::SfxMoneyBoxFly); })
        .Insert(0, tween::Fade(node, 1, kFade).SetEase(Ease::InQuad))
        .Insert(0.4f, tween::Jump(node, target, kWorldUnit, 1, 0.5f).SetEase(Ease::InOutQuad))
        .Insert(1.0f, tween::Fade(node, 0, kFade).SetEase(Ease::OutQuad));
  }
  sequence.InsertCallback(0.9f, [this] { piggyBankSkeletonView->PlayAnimation(Type::FullToEmpty); });
  // The coins are fixed when the animation starts, while the step is looked up when the bar begins
  // to grow.
  const int coins = PiggyBank().Coins();
  sequence.InsertCallback(1.0f, [this, coins] {
    if (const PiggyBankProgressElement* now = PiggyBank().PiggyBankProgressElement()) {
      // Kept in _changeStateSequence so that a new ReInit or a finished opening can stop it.
      _changeStateSequence = piggyBankProgressView->IncreaseCapacityAnimation(*now, coins);
    }
  });
  sequence.AppendInterval(0.8f).AppendCallback([this] { tapBlocker->GetNode().SetActive(false); });
  _increaseSequence = sequence;
}

// The piggy is hidden by alpha and its node stays active, because the opening starts from that
// node. CallbackGetPiggyBank makes it visible again if there is a next step.
void PiggyBankDialog::OpenPiggyBank(int reportType, const std::string& itemId) {
  piggyBankSkeletonView->GetNode().SetAlpha(0);
  const auto type = static_cast<OpenPiggyBankReportType>(reportType);
  PiggyBank().OpenPiggyBank({.isActivityAnimationOpenPiggyBank = true,
                             .from = &piggyBankSkeletonView->GetNode(),
                             .after = WhileAlive(this, [this] { CallbackGetPiggyBank(); }),
                             .delay = type == OpenPiggyBankReportType::Rewarded ? kAfterVideo : 0},
                            type, OpenPiggyBankPlacement::PiggyBankDialog, itemId);
}

// By now the mechanic reports the step after the opening. If there is one, the window is repainted
// for it; if not, the panel fades out under the opened text. The buttons fade in both cases and
// come back with the next ReInit.
void PiggyBankDialog::CallbackGetPiggyBank() {
  _changeStateSequence.Kill();
  Timeline sequence(this);
  if (const PiggyBankProgressElement* step = PiggyBank().PiggyBankProgressElement()) {
    UpdateState(*step, false);
    piggyBankSkeletonView->GetNode().SetAlpha(1);
  } else {
    openedPiggyBankTextCanvasGroup->SetActive(true);
    sequence.Join(tween::Fade(panelElementsCanvasGroup, 0, kFade).SetEase(Ease::OutQuad))
        .Join(tween::Fade(openedPiggyBankTextCanvasGroup, 1, kFade).SetEase(Ease::InQuad));
  }
  sequence.Join(tween::Fade(buttonsCanvasGroup, 0, kFade).SetEase(Ease::OutQuad));
  _changeStateSequence = sequence;
}

// Switched off before closing, so that a second tap during the close animation does not close
// again.
void PiggyBankDialog::FatherOnClick() {
  fatherButton->SetInteractable(false);
  Close(false);
}

// Clearing the reference makes a repeated call harmless, and a window opened without a letter has
// nothing to return.
void PiggyBankDialog::ReturnPoolPiggyBankBaseMechanicView() {
  if (puzzle::BaseMechanicView* letter = _letter.Get()) letter->ReturnInPool();
  _letter = {};
}

}  // namespace morvane::economy
