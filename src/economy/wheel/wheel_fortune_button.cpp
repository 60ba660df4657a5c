/*
 * Puts the wheel's button in the kitchen and keeps its badge in step with the spins left. OnEnable
 * decides whether the button shows and, if it does, listens for changes of the free spins, which
 * go through ReinitView to UpdateSpinsCountView. A tap tells the subscribed listeners, clears the
 * tutorial's flag and opens the wheel's window. The window finds the button through Current(),
 * hides the badge as it opens and has it redrawn once closed. Taps are held off by _block, which
 * UpdateSpinsCountView lets go.
 */
#include "economy/wheel/wheel_fortune_button.h"

#include "dialogs/host/dialog_controller.h"
#include "dialogs/tutorials/tutorial_dialog.h"
#include "economy/wheel/daily_bonus_settings.h"
#include "economy/wheel/wheel_fortune_dialog.h"
#include "economy/wheel/wheel_fortune_dialog_helper.h"
#include "economy/wheel/wheel_fortune_manager.h"
#include "economy/wheel/wheel_reports.h"
#include "economy/wheel/wheel_rules.h"
#include "engine/task/waits.h"
#include "engine/tween/tweens.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "presentation/vfx/vfx_manager.h"
#include "ui/box.h"

namespace morvane::economy {
namespace {

using frame::Prefs;
using TutorialType = dialogs::TutorialTypeDialog;

constexpr std::string_view kTutorial = "KitchenWheelFortune";
constexpr float kBadgeFade = 0.2f;
const Vec2 kBounce{0.1f, -0.1f};
constexpr float kBounceSeconds = 1;
constexpr int kBounceVibrato = 10;

Ref<WheelFortuneButton>& Live() {
  static Ref<WheelFortuneButton> button;
  return button;
}

frame::LocaleData& Owned() { return frame::GameSettings::Instance().LocaleData; }

bool IsWheelOpen() {
  auto* wheel = dialogs::Host().Find<WheelFortuneDialog>();
  return wheel && wheel->ActivityDialog();
}

}  // namespace

WheelFortuneButton* WheelFortuneButton::Current() { return Live().Get(); }

void WheelFortuneButton::OnCreate() {
  Live() = this;
  ui::Box view(this);
  _button = &view.BareButton({.name = "WheelButton", .at = ui::Fill(), .onClick = [this] { OnClick(); }});
  ui::Box face(_button->Face());
  face.Image({.name = "Wheel", .sprite = "wheel/button", .at = ui::Fill()});
  _badge = &face.Badge(ui::TopRight(10, 10));
}

// The reference is cleared only if it still names this button: a newer one may have registered in
// OnCreate before this one went, and must stay reachable.
void WheelFortuneButton::OnDestroy() {
  if (Live().Get() == this) Live() = nullptr;
}

void WheelFortuneButton::OnEnable() {
  const int startLevel = WheelFortuneManager::Settings()->DailyBonusParams.StartLevel;
  // Free spins in hand show the button at any level. Otherwise it appears one level early: with a
  // StartLevel of 10, from a CurrentLevel of 9.
  const bool visible =
      Owned().AvailableFreeSpinsData.Amount() > 0 || Prefs::Instance().CurrentLevel() >= startLevel - 1;
  if (!visible) {
    // Hidden until the wheel's level; its slot's node stays, so the button can come back.
    _button->GetNode().SetActive(false);
    return;
  }
  _button->GetNode().SetActive(true);
  DailyBonusHelper().ActivateWithoutCheckingLevel();
  UpdateSpinsCountView();
  _spinsChanged = Owned().AvailableFreeSpinsData.ChangeAmountEvent.Subscribe(this, [this] { ReinitView(); });
}

void WheelFortuneButton::OnDisable() {
  _scaleTween.Kill();
  _showIndicatorTween.Kill();
  Owned().AvailableFreeSpinsData.ChangeAmountEvent.Unsubscribe(_spinsChanged);
}

void WheelFortuneButton::OnStart() { Spawn(this, BounceWhenFree()); }

Task<> WheelFortuneButton::BounceWhenFree() {
  // The four conditions must hold at the same moment, so a bounce is not wasted under a dialog or
  // behind a flying reward. Without a VfxManager, no reward counts as flying.
  co_await Until([this] {
    const auto* vfx = frame::Services().Find<presentation::VfxManager>();
    return _button->GetNode().IsActiveInTree() && WheelRules::AvailableSpins() > 0 &&
           !dialogs::Host().ActivityDialog() && !(vfx && vfx->IsActivityRemuneration());
  });
  _scaleTween = tween::PunchScale(_button->GetNode(), kBounce, kBounceSeconds, kBounceVibrato, 1)
                    .SetEase(Ease::InOutQuad)
                    .SetDelay(1);
}

void WheelFortuneButton::UpdateSpinsCountView() {
  const int spins = WheelRules::AvailableSpins();
  // An earlier fade must not run on, or it could bring back a badge that is hidden just below.
  _showIndicatorTween.Kill();
  Node& badge = _badge->GetNode();
  if (spins <= 0 || IsWheelOpen()) {
    badge.SetAlpha(0);
    _block = false;
    return;
  }
  _badge->SetCount(spins);
  // A tap's block ends with the fade, 0.2 seconds on, whereas the hidden badge above ends it at
  // once.
  _showIndicatorTween = tween::Fade(badge, 1, kBadgeFade).OnComplete(this, [this] { _block = false; });
}

void WheelFortuneButton::ReinitView() {
  // Nothing is lost by skipping an inactive button, since OnEnable redraws the badge itself.
  if (_button->GetNode().IsActiveInTree()) UpdateSpinsCountView();
}

void WheelFortuneButton::HideSpinsIndicator() {
  _showIndicatorTween.Kill();
  _badge->GetNode().SetAlpha(0);
}

void WheelFortuneButton::OnClick() {
  // Keeps a second quick tap from opening the window twice.
  if (_block) return;
  _block = true;
  _onClickAction.Raise();
  Prefs::Instance().SetActivityTutorialDialog(kTutorial, false);
  ShowWheelFortuneDialog(WheelFortuneDialog::ReportType::Button, {});
  DailyBonusKitchenClickReportEvent::Send();
}

Node& WheelFortuneButton::GetRectTransform() { return _button->GetNode(); }

void WheelFortuneButton::AddOnClick(Owner owner, Action onClick) {
  _onClickAction.Subscribe(owner, std::move(onClick));
}

void WheelFortuneButton::RemoveOnClick(Owner owner) { _onClickAction.Unsubscribe(owner); }

namespace {

// Long enough for a window that the kitchen's last tap asked for to be on the host: a souvenir's story opens as its
// tutorial goes.
constexpr float kTutorialSettleSeconds = 0.6f;

// Holds a Ref, not a bare pointer, because the button may be destroyed during the delay.
Task<> StartTutorialWhenSettled(Ref<WheelFortuneButton> button) {
  co_await Delay(kTutorialSettleSeconds, TimeBase::Unscaled);
  if (button) button->StartTutorialIfNeed();
}

}  // namespace

// The economy:: is needed: inside the class the plain name finds this method, not the free
// function above.
void WheelFortuneButton::StartTutorialWhenSettled() { Spawn(this, economy::StartTutorialWhenSettled(this)); }

bool WheelFortuneButton::StartTutorialIfNeed() {
  // The flag is only read here; OnClick is what clears it.
  if (!Prefs::Instance().IsActivityTutorialDialog(kTutorial) || !_button->GetNode().IsActiveInTree() ||
      WheelRules::AvailableSpins() <= 0 || WheelRules::IsSpinsOver()) {
    return false;
  }
  // Another tutorial, or the souvenir's story that its tap opened, has the screen: the wheel's waits for a later visit.
  if (dialogs::Host().IsBusy()) return false;
  dialogs::ShowTutorialDialog(TutorialType::KitchenWheelFortune, [] {
    if (!IsWheelOpen()) return;
    if (auto* vfx = frame::Services().Find<presentation::VfxManager>()) {
      if (presentation::ICurrencyView* coins = vfx->GetCurrencyView()) coins->ReInit(SortingType::VfxOverDialog, -1);
    }
  });
  return true;
}

}  // namespace morvane::economy
