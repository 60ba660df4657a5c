/*
 * Offers a rewarded video and pays out once it has been earned. SetDialog stores the success
 * callback and ties the button's polling and the sparkles' blinking to the window's show and close
 * events. A press goes through ShowVideo to the ads presenter, whose answer reaches Finished; only
 * an earned video closes the window there and schedules the reward.
 */
#include "dialogs/ads/video_advertising_dialog.h"

#include "dialogs/host/dialog_controller.h"
#include "economy/ads/ads_presenter.h"
#include "economy/ads/rewarded_button_view.h"
#include "engine/rig/rig.h"
#include "engine/task/waits.h"
#include "engine/tween/tweens.h"
#include "engine/util/clock.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/prefs.h"
#include "mechanics/hints/hint_tv_logic_mechanic.h"
#include "mechanics/hints/video_view.h"
#include "presentation/audio/audio_manager.h"
#include "remote/config/remote_configs_manager.h"
#include "ui/button.h"

namespace morvane::dialogs {
namespace {

using presentation::AudioManager;
using presentation::SoundType;

constexpr float kCheckSeconds = 0.5f;
constexpr float kSuccessDelay = 0.5f;
constexpr float kBlinkStep = 0.075f;
constexpr float kBlinkIn = 0.3f;
constexpr float kBlinkOut = 0.1f;
constexpr float kBlinkPause = 2;

}  // namespace

void ShowVideoAdversingDialog(Action showVideoSuccess, Action closeFinish) {
  Host().Open(&VideoAdvertisingDialog::SetDialog, std::move(showVideoSuccess), std::move(closeFinish));
}

void VideoButtonView::ShowStart() {
  if (_enabled) _check = Spawn(this, Check());
}

void VideoButtonView::CloseFinish() {
  _check.Cancel();
  _enabled = false;
}

// Sets the first state without a transition, then looks again every 0.5 seconds and animates only
// when the answer has changed. The loop has no exit of its own: CloseFinish has to cancel it.
Task<> VideoButtonView::Check() {
  bool available = economy::IsRewardedLoaded();
  look->SetMomentChangeState(available);
  videoAnimationView->PlayAnimation(available);
  while (true) {
    co_await Delay(kCheckSeconds);
    if (economy::IsRewardedLoaded() == available) continue;
    available = !available;
    look->SetAnimationChangeState(available);
    videoAnimationView->PlayAnimation(available);
  }
}

void VideoAdvertisingDialog::SetDialog(Action showVideoSuccess, Action closeFinish) {
  _showVideoSuccess = std::move(showVideoSuccess);
  EventCloseFinish.Subscribe(this, std::move(closeFinish));
  EventShowStart.Subscribe(this, [this] { videoButtonView->ShowStart(); });
  EventCloseFinish.Subscribe(this, [this] { videoButtonView->CloseFinish(); });
  EventShowFinish.Subscribe(this, [this] { StartAnimations(); });
  videoButtonView->ReInit();
  chef->Play("idle_ads", Rig::Repeat::Loop);
}

void VideoAdvertisingDialog::ShowVideo() {
  AudioManager::Play(SoundType::Ads, true);
  economy::AdsPresenter* presenter = economy::Presenter();
  const auto finish = WhileAlive(this, [this](bool earned) { Finished(earned); });
  if (!presenter) return finish(false);
  presenter->Show(finish, economy::RewardedHelper::RewardedOffer(), remote::Config().MvHintCost.Value());
}

void VideoAdvertisingDialog::Finished(bool earned) {
  if (auto* tv = frame::Services().Find<mechanics::HintTvLogicMechanic>()) tv->HintTvButton().videoView->PlayStrap(-1);
  if (!earned) return;
  Close(false);
  frame::Prefs::Instance().SetVideoTime(Clock::Now());
  // The timer belongs to the process because the dialog is already closing and the reward must
  // outlive it; unscaled time keeps the half second independent of the world's speed.
  tween::After(Owner::Process(), kSuccessDelay, _showVideoSuccess).SetUnscaled();
}

// With three elements the fade-ins start at 0, 0.075 and 0.15 and end by 0.45, then the fade-outs
// follow one another until 0.75. The empty callback at 0.075 * 3 + 2 = 2.225 stretches the
// timeline, which makes the dark pause before the next round.
void VideoAdvertisingDialog::StartAnimations() {
  _sequenceAnimation.Kill();
  Timeline blink(this);
  const int count = static_cast<int>(elementCanvasGroups.size());
  for (int i = 0; i < count; ++i) {
    blink.Insert(kBlinkStep * i, tween::Fade(elementCanvasGroups[i], 1, kBlinkIn).SetEase(Ease::Linear));
  }
  for (const Ref<Node>& element : elementCanvasGroups) {
    blink.Append(tween::Fade(element, 0, kBlinkOut).SetEase(Ease::Linear));
  }
  blink.InsertCallback(count > 0 ? kBlinkStep * count + kBlinkPause : kBlinkPause, [] {});
  _sequenceAnimation = blink.SetLoops(-1);
}

void VideoAdvertisingDialog::Clear() {
  Dialog::Clear();
  _sequenceAnimation.Kill();
  // Killing the timeline can leave an element half lit, and the next opening must begin dark.
  for (const Ref<Node>& element : elementCanvasGroups) element->SetAlpha(0);
}

}  // namespace morvane::dialogs
