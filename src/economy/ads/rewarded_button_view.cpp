/*
 * Keeps a video button lit or grey in step with whether a rewarded video can be had, and passes
 * the outcome of a tap to the owner. ReInit stores the placement and the owner and starts a task
 * that compares availability frame by frame; a change goes to the state view and the video
 * animation. A tap suspends that comparison through `_isCheckState`. A success ends the task, so
 * the look then stays as it is until ReInit or RefreshViewAfterSuccess starts a new one.
 */
#include "economy/ads/rewarded_button_view.h"

#include "economy/ads/ads_presenter.h"
#include "engine/io/http.h"
#include "engine/task/waits.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "mechanics/hints/video_view.h"
#include "presentation/audio/audio_manager.h"
#include "ui/box.h"

namespace morvane::economy {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kReasonHeight = 30;

}  // namespace

RewardedStateButtonView::RewardedStateButtonView(ui::Button& button, Label& reason)
    : button(&button), reason(&reason) {}

// A fade still running is killed first, as it would go on changing the alpha that is set here.
void RewardedStateButtonView::ShowMoment() {
  _sequence.Kill();
  button->SetGrey(false);
  reason->GetNode().SetAlpha(0);
}

void RewardedStateButtonView::HideMoment() {
  _sequence.Kill();
  ExplainReason();
  button->SetGrey(true);
  reason->GetNode().SetAlpha(1);
}

// Called only when the button turns grey, so the text tells of the connection at that moment.
void RewardedStateButtonView::ExplainReason() {
  ui::SetText(*reason, http::IsReachable() ? "video_unavailable" : "video_unavailable_offline");
}

void RewardedStateButtonView::SetMomentChangeState(bool available) { available ? ShowMoment() : HideMoment(); }

// Only the reason fades; the button itself switches at once.
void RewardedStateButtonView::SetAnimationChangeState(bool available) {
  _sequence.Kill();
  if (available) {
    button->SetGrey(false);
    _sequence = tween::Fade(reason, 0, kFadeSeconds).SetEase(Ease::InQuad);
  } else {
    ExplainReason();
    button->SetGrey(true);
    _sequence = tween::Fade(reason, 1, kFadeSeconds).SetEase(Ease::OutQuad);
  }
}

void RewardedButtonView::OnCreate() {
  ui::Box box(GetNode());
  button = &box.Button({.name = "Button", .text = _text, .icon = "ui/icon_video", .at = ui::Fill()});
  button->Click.Subscribe(this, [this] { ShowOnClick(); });
  Label& reason = box.Label({.name = "Reason",
                             .style = ui::Caption,
                             .at = ui::BottomBand(kReasonHeight, -kReasonHeight - ui::kGap / 2, -40)});
  rewardedStateButtonView = &GetNode().Add<RewardedStateButtonView>(*button, reason);
  videoAnimationView = &mechanics::VideoAnimationView::OnButton(*button);
}

void RewardedButtonView::ReInit(TypePlacement placement, int valueRewardedVideo, IResultRewardedButton& owner) {
  _typePlacement = placement;
  _valueRewardedVideo = valueRewardedVideo;
  _resultRewardedButton = &owner;
  StartCheck();
}

// The old task is cancelled first, so that two loops do not drive the same views. `_isCanceled`
// has to be cleared, because Success leaves it set and the new loop would end on its first pass.
void RewardedButtonView::StartCheck() {
  _check.Cancel();
  _isCheckState = true;
  _isCanceled = false;
  _check = Spawn(this, CheckAvailable());
}

// `available` is the state last shown, so the views are touched only when the real one differs.
// The first state is set without a fade. While the button is hidden or a video is up the loop just
// waits, and a change from that time is picked up on the first frame after it.
Task<> RewardedButtonView::CheckAvailable() {
  bool available = IsRewardedLoaded();
  rewardedStateButtonView->SetMomentChangeState(available);
  videoAnimationView->PlayAnimation(available);
  while (true) {
    co_await NextFrame();
    if (_isCanceled) co_return;
    if (!GetNode().IsActiveInTree() || !_isCheckState || IsRewardedLoaded() == available) continue;
    available = !available;
    rewardedStateButtonView->SetAnimationChangeState(available);
    videoAnimationView->PlayAnimation(available);
  }
}

void RewardedButtonView::ShowOnClick() {
  if (_isBLocked) return;
  _isCheckState = false;
  presentation::AudioManager::Play(presentation::SoundType::BSettingsOther);
  AdsPresenter* presenter = Presenter();
  // The video may end after this button is gone, hence the callback tied to its life.
  const auto finish = WhileAlive(this, [this](bool earned) { earned ? Success() : Failure(); });
  const bool started = presenter && presenter->Show(finish, _typePlacement, _valueRewardedVideo);
  if (!presenter) finish(false);
  // A show that did not start lets the comparison go on from the next frame.
  _isCheckState = !started;
}

// The flag is set before the owner hears: an owner that calls RefreshViewAfterSuccess from its
// Success clears it again, while the other order would stop the newly started check.
void RewardedButtonView::Success() {
  _isCanceled = true;
  if (_resultRewardedButton) _resultRewardedButton->Success();
}

void RewardedButtonView::Failure() {
  _isCheckState = true;
  if (_resultRewardedButton) _resultRewardedButton->Failure();
}

}  // namespace morvane::economy
