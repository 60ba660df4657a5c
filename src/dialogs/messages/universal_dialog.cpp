/*
 * Fills and runs the shared message window for each kind of message. Set looks up the kind's row
 * of texts and effects, stores the three actions and hangs the rest on the show and close events.
 * A button runs its own action, then drops the close action and closes; any other closing finds
 * the close action still there as EventCloseStart fires. The height is fitted to the text at each
 * opening.
 */
#include "dialogs/messages/universal_dialog.h"

#include "analytics/reports/dialog_reports.h"
#include "dialogs/gifts/balls_view.h"
#include "dialogs/host/dialog_controller.h"
#include "engine/text/label.h"
#include "frame/pools/pool_manager.h"
#include "frame/registry/manager_singletons.h"
#include "presentation/animations/skeleton_animations.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/vfx/vfx_manager.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/config/remote_values.h"
#include "ui/button.h"

namespace morvane::dialogs {
namespace {

using presentation::AudioManager;
using presentation::SoundType;

constexpr std::string_view kCoinSprite = R"(<voffset=0.085em><size=72%><sprite name="coin"></size></voffset>)";
// The floor for short texts, and the height that Layout gives the frame at first.
constexpr float kMinSizeHeight = 420;
// The room of the ribbon, the paper's edges and the buttons around the text.
constexpr float kSizeTopBottomHeight = 300;
constexpr float kFoundBonusWordHeight = 70;

}  // namespace

void ShowUniversalDialog(UniversalDialogTypesConfig::TypeDialog typeAddMoney, int countMoney, Action finish,
                         Action oneButtonAction, Action twoButtonAction, Action closeButtonAction) {
  Host().Open(&UniversalDialog::Set, typeAddMoney, countMoney, std::move(finish), std::move(oneButtonAction),
              std::move(twoButtonAction), std::move(closeButtonAction));
}

void UniversalDialog::Set(TypeDialog type, int countMoney, Action finish, Action oneButtonAction,
                          Action twoButtonAction, Action closeButtonAction) {
  const auto& values = UniversalDialogTypesConfig::GetDialogValues(type);
  _oneButtonAction = std::move(oneButtonAction);
  _twoButtonAction = std::move(twoButtonAction);
  _closeButtonAction = std::move(closeButtonAction);

  // Every way of closing passes through this event, so the close action needs no hook on each of
  // them.
  EventCloseStart.Subscribe(this, [this] { OnClickClose(); });
  EventCloseFinish.Subscribe(this, std::move(finish));
  if (values.balls) {
    EventShowStart.Subscribe(this, [this] { ballsView->Play(); });
    EventCloseFinish.Subscribe(this, [this] { ballsView->Stop(); });
  }
  if (values.firework) {
    EventShowStart.Subscribe(
        this, [this] { frame::SharedPool<presentation::FireworkAnimation>().Pop(*background).PlayAnimation(); });
  }

  ui::SetText(*titleText, std::string(values.titleKey));
  // The error text is set without an amount, so countMoney is ignored for this kind.
  if (type == TypeDialog::ErrorDialog) {
    analytics::OpenDialogNoInternetReportEvent::Send();
    ui::SetText(*bodyText, std::string(values.bodyKey));
  } else {
    ui::SetText(*bodyText, {std::string(values.bodyKey), fmt::format("{}{}", countMoney, kCoinSprite)});
  }
  const bool isBonusWord = type == TypeDialog::TutorialFoundBonusWord;
  // Set both ways, as the window may have shown another kind before. FitHeight reads this state
  // and measures the body text, so both must be settled before it runs.
  foundBonusWordView->SetActive(isBonusWord);
  if (isBonusWord) RefreshFoundBonusWord();
  FitHeight();
  SetTextButton(values.keyButtonOne, 0);
  SetTextButton(values.keyButtonTwo, 1);
  // The coins were credited by whoever opened the window; they only fly.
  if (type != TypeDialog::ErrorDialog) {
    EventCloseStart.Subscribe(this, [this, countMoney, setting = values.flySettingType] {
      // The position is read as the closing starts, while the frame is still in place, not when
      // the window is prepared.
      frame::Services().VfxManager().Play(presentation::VfxType::Coins, countMoney, frame->WorldPosition(), setting);
    });
  }
}

void UniversalDialog::SubscribeWhileOpen() {
  // The strip's number comes from the remote values, which can change while the window is open.
  remote::Config().SubscribeEventUpdateChangeStateValuesEvent(WhileOpen(), [this] { RefreshFoundBonusWord(); });
}

void UniversalDialog::RefreshFoundBonusWord() {
  ui::SetText(*foundBonusWordText,
              ui::Literal(fmt::format("x {} ={}", remote::Config().MvMinBonusWordsForGratuity.Value(), kCoinSprite)));
}

void UniversalDialog::FitHeight() {
  const float strip = foundBonusWordView->IsActive() ? kFoundBonusWordHeight : 0;
  ui::Margins margins = kBodyMargins;
  // Changes a copy: the strip's room is added afresh at each opening and never piles up.
  margins.bottom += strip;
  bodyText->GetNode().SetPlacement(ui::Fill(margins));
  // A text 100 high asks for 400 and gets the minimum of 420; one 200 high with the strip gets 200
  // + 300 + 70 = 570.
  frame->SetHeight(std::max(kMinSizeHeight, bodyText->PreferredHeight() + kSizeTopBottomHeight + strip));
}

void UniversalDialog::SetTextButton(std::string_view key, int index) {
  ui::Button& button = *buttons[static_cast<size_t>(index)];
  // Also switches a button back on that an earlier kind had hidden.
  button.GetNode().SetActive(!key.empty());
  if (!key.empty()) button.SetText(std::string(key));
}

void UniversalDialog::Show() {
  AudioManager::Play(SoundType::PopUpNotification);
  Dialog::Show();
}

void UniversalDialog::OnClickButtonOne() {
  if (GetPhase() != Phase::Shown) return;
  // Emptied as it is taken, so the action runs at most once per opening.
  Call(std::exchange(_oneButtonAction, nullptr));
  OnClick();
}

void UniversalDialog::OnClickButtonTwo() {
  if (GetPhase() != Phase::Shown) return;
  Call(std::exchange(_twoButtonAction, nullptr));
  OnClick();
}

void UniversalDialog::OnClick() {
  // Has to come before the closing, whose start event would otherwise run the close action as
  // well.
  _closeButtonAction = nullptr;
  CloseByButton(SoundType::BOk);
}

void UniversalDialog::OnClickClose() { Call(std::exchange(_closeButtonAction, nullptr)); }

}  // namespace morvane::dialogs
