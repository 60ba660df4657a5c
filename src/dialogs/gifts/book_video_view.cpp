/*
 * Runs the button for a rewarded video and keeps its look in step with whether one is loaded.
 * ReInit starts the Check task, which polls and calls SetReady when the answer changes, while taps
 * leave through OnClickEvent whatever the look. Play and Pause only switch the _isCheck flag that
 * the running task reads; Stop ends the task itself.
 */
#include "dialogs/gifts/book_video_view.h"

#include "economy/ads/ads_presenter.h"
#include "engine/task/waits.h"
#include "mechanics/hints/video_view.h"
#include "ui/box.h"
#include "ui/button.h"

namespace morvane::dialogs {
namespace {

constexpr float kCheckSeconds = 0.5f;

}  // namespace

void BookVideoView::OnCreate() {
  ui::Box box(GetNode());
  button = &box.Button(
      {.name = "Button", .icon = "ui/icon_video", .tone = ui::Sky, .at = ui::Fill(), .onClick = [this] { OnClick(); }});
  videoAnimationView = &mechanics::VideoAnimationView::OnButton(*button);
}

bool BookVideoView::IsLoadRewardedVideo() const { return economy::IsRewardedLoaded(); }

void BookVideoView::ReInit(ui::Text videoTextValue) {
  button->SetText(std::move(videoTextValue));
  button->SetInteractable(true);
  // The former task is cancelled first, so a repeated ReInit does not leave two loops polling.
  _check.Cancel();
  _isCheck = true;
  _check = Spawn(this, Check());
}

void BookVideoView::Stop() {
  _check.Cancel();
  _isCheck = false;
  button->SetInteractable(false);
}

void BookVideoView::OnClick() { OnClickEvent.Raise(); }

void BookVideoView::SetOverrideSortCanvas(bool isOverride) { button->GetNode().SetPrimary(!isOverride); }

// Grey while no video can be had; it still answers, so that a tap can say why.
void BookVideoView::SetReady(bool ready) {
  button->SetGrey(!ready);
  videoAnimationView->PlayAnimation(ready);
}

Task<> BookVideoView::Check() {
  // Not before the button is on the screen.
  while (!GetNode().IsActiveInTree()) co_await NextFrame();
  // The first look is applied without comparing, as the button may still wear the state of an
  // earlier run.
  bool ready = IsLoadRewardedVideo();
  SetReady(ready);
  while (true) {
    co_await Delay(kCheckSeconds);
    // While paused the last look stays, and a change missed meanwhile shows at the first poll
    // after Play.
    if (!_isCheck || IsLoadRewardedVideo() == ready) continue;
    ready = !ready;
    SetReady(ready);
  }
}

}  // namespace morvane::dialogs
