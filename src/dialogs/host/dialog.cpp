/*
 * Carries a window through its phases, Hidden, Showing, Shown, Closing and back to Hidden, with an
 * event at each step between. Show and Close each prepare the nodes, raise their start event, then
 * run a tween whose end finishes the step. A close asked for by the window goes to the host, which
 * takes the window off its stack and calls Close(true) to do the work. CloseMoment skips the tween
 * but ends in the same FinishClose.
 */
#include "dialogs/host/dialog.h"

#include "dialogs/host/dialog_controller.h"
#include "economy/ads/banner_helper.h"
#include "economy/boxes/receptions_view.h"
#include "engine/task/waits.h"
#include "engine/tween/tweens.h"
#include "frame/registry/manager_singletons.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/vfx/vfx_manager.h"
#include "ui/text.h"
#include "ui/window.h"

namespace morvane::dialogs {
namespace {

using presentation::AudioManager;
using presentation::SoundType;

constexpr float kHideAlpha = 0;
constexpr float kShowAlpha = 1;
constexpr float kFullScreenFadeSeconds = 0.2f;
constexpr float kReceptionsSeconds = 0.3f;

}  // namespace

void Dialog::Initialized() {
  ui::Window window(GetNode());
  background = window.Background().GetNode();
  panel = window.Panel();
  Layout(window);
  // Added after the layout's nodes so that it covers their buttons; SetPhase switches it.
  _shield = GetNode().AddChild<Touchable>("Shield", ui::Fill()).GetNode();
  // A window waiting to be opened does not follow the language; Follow takes that up again.
  ui::LetGoOfLanguage(GetNode());
}

void Dialog::Follow() {
  ui::FollowLanguage(GetNode());
  // Must exist before SubscribeWhileOpen, which uses it as the owner through WhileOpen.
  _opening = std::make_unique<Object>();
  SubscribeWhileOpen();
}

void Dialog::LetGo() {
  ui::LetGoOfLanguage(GetNode());
  // The handlers of the opening that went would count until their events next changed.
  if (std::exchange(_opening, nullptr)) detail::EventBase::DropGone();
}

void Dialog::SetPhase(Phase phase) {
  _phase = phase;
  // Touches are blocked in each phase but Shown, so a button cannot act during a slide.
  _shield->SetActive(phase != Phase::Shown);
  GetNode().SetActive(phase != Phase::Hidden);
}

void Dialog::Show() {
  if (economy::BannerHelper* banner = economy::Banner(); banner && IsHideBannerAd()) banner->HideBanner(false);
  PreShow(true);
  // A handler of EventShowStart may already have closed the window; an animation started now would
  // bring it back to Shown.
  if (_phase != Phase::Showing) return;
  _sequence = ShowAnimation().OnComplete(this, [this] { FinishShow(); });
}

void Dialog::PreShow(bool omitDialogue) {
  ChangeLayoutCurrencyView(IsCoinsViewOnTopValue());
  // For a background 1000 high the panel starts at -1000 and slides up to 0.
  panel->SetY(omitDialogue ? -background->Height() : 0);
  panel->SetAlpha(kHideAlpha);
  background->SetAlpha(kHideAlpha);
  SetPhase(Phase::Showing);
  EventShowStart.Raise();
}

Tween Dialog::ShowAnimation() {
  constexpr float seconds = DialogController::kShowDuration;
  return Timeline(this)
      .Append(tween::MoveY(panel, 0, seconds).SetEase(DialogController::ShowAnimationCurve()))
      .Join(tween::Fade(background, kShowAlpha, seconds))
      .Join(tween::Fade(panel, kShowAlpha, seconds).SetEase(Ease::OutQuart));
}

void Dialog::FinishShow() {
  SetPhase(Phase::Shown);
  EventShowFinish.Raise();
}

void Dialog::Close(bool fromController) {
  if (!fromController) {
    // The host closes its top window, which need not be this one. Use CloseWhenIdle where the
    // request must not be dropped.
    if (!Host().IsProcessing()) Host().Close();
    return;
  }
  if (_activitySoundClose) AudioManager::Play(SoundType::BClose, true);
  PreClose();
  // A handler of EventCloseStart may have finished the close with CloseMoment, and FinishClose
  // must not run twice.
  if (_phase != Phase::Closing) return;
  _sequence = CloseAnimation().OnComplete(this, [this] { FinishClose(); });
}

void Dialog::CloseByButton(SoundType sound, bool vibration) {
  // Keeps the close click from sounding over the button's own sound; Clear sets the flag back for
  // the next opening.
  _activitySoundClose = false;
  AudioManager::Play(sound, vibration);
  CloseWhenIdle();
}

void Dialog::CloseWhenIdle() {
  if (_phase == Phase::Hidden || _phase == Phase::Closing || _pendingClose.IsRunning()) return;
  // Raised at once, so that no other button can act during the wait.
  _shield->SetActive(true);
  _pendingClose = Spawn(this, WaitAndClose());
}

Task<> Dialog::WaitAndClose() {
  // These are the conditions under which Close(false) is not dropped and reaches this window and
  // no other.
  co_await Until([this] { return !Host().IsProcessing() && Host().StackDialogPeek() == this; });
  Close(false);
}

void Dialog::PreClose() {
  // The opening tween may still be running and would pull the panel against the closing one.
  _sequence.Kill();
  SetPhase(Phase::Closing);
  EventCloseStart.Raise();
  AudioManager::Play(SoundType::PopUpOut);
}

Tween Dialog::CloseAnimation() {
  HideReceptionsView();
  constexpr float seconds = DialogController::kHideDuration;
  constexpr Ease ease = DialogController::kHideEase;
  return Timeline(this)
      .Append(tween::MoveY(panel, -background->Height(), seconds).SetEase(ease))
      .Join(tween::Fade(background, kHideAlpha, seconds).SetEase(ease))
      .Join(tween::Fade(panel, kHideAlpha, seconds).SetEase(ease));
}

// The booster counters go with the window, unless a gift still flies to them.
void Dialog::HideReceptionsView() {
  if (auto* vfx = frame::Services().Find<presentation::VfxManager>(); vfx && !vfx->IsActivityRemuneration()) {
    vfx->ReceptionsView().Hide(kReceptionsSeconds);
  }
}

void Dialog::CloseMoment() {
  if (_phase == Phase::Hidden) return;
  _sequence.Kill();
  // This path does not come through the host's Close, so the window takes itself off the stack.
  Host().RemoveDialogInStack(*this);
  // A window already sliding out has raised its close start, and the exchange keeps it from being
  // raised twice.
  if (std::exchange(_phase, Phase::Closing) != Phase::Closing) EventCloseStart.Raise();
  FinishClose();
}

void Dialog::FinishClose() {
  if (auto* vfx = frame::Services().Find<presentation::VfxManager>(); vfx && !vfx->IsActivityRemuneration()) {
    if (presentation::ICurrencyView* coins = vfx->GetCurrencyView()) coins->SetDefaultLayerAndOrder();
  }
  HideReceptionsView();
  if (economy::BannerHelper* banner = economy::Banner(); banner && IsHideBannerAd()) {
    banner->ShowBanner(economy::BannerPlacement::BannerOnGameScreen, false);
  }
  // Clear empties the event, so a copy is raised. It goes last, when the window is Hidden and let
  // go of, so that a handler may open it again.
  const Event<> closeFinish = EventCloseFinish;
  Clear();
  LetGo();
  closeFinish.Raise();
}

void Dialog::Clear() {
  _activitySoundClose = true;
  _reactionPlayer = false;
  // A wait left over from this opening could otherwise close the next one.
  _pendingClose.Cancel();
  SetPhase(Phase::Hidden);
  for (Event<>* event : {&EventShowStart, &EventShowFinish, &EventCloseStart, &EventCloseFinish}) event->Clear();
}

void Dialog::ChangeLayoutCurrencyView(bool isCoinsViewOnTopValue) {
  if (!isCoinsViewOnTopValue) return;
  auto* vfx = frame::Services().Find<presentation::VfxManager>();
  if (presentation::ICurrencyView* coins = vfx ? vfx->GetCurrencyView() : nullptr) {
    // One order above this window's own; FinishClose puts the counter back to its default.
    coins->ReInit(SortingType::VfxOverDialog, GetNode().EffectiveSorting().order + 1);
  }
}

// Passes false whatever was asked, so the panel stays in place and only the alpha changes.
void FullScreenDialog::PreShow(bool /*omitDialogue*/) { Dialog::PreShow(false); }

Tween FullScreenDialog::ShowAnimation() { return FadeTo(kShowAlpha); }

Tween FullScreenDialog::CloseAnimation() { return FadeTo(kHideAlpha); }

Tween FullScreenDialog::FadeTo(float alpha) {
  return Timeline(this)
      .Append(tween::Fade(background, alpha, kFullScreenFadeSeconds))
      .Join(tween::Fade(panel, alpha, kFullScreenFadeSeconds));
}

}  // namespace morvane::dialogs
