/*
 * Shows a countdown in a pill that fades and scales in and out. Activate and Deactivate open and
 * close the whole view, while SetVisible hides or shows it only in between. Two flags carry this:
 * one for being active, one for the state that the latest animation leads to.
 */
#include "meta/kitchen/timer_view.h"

#include <fmt/format.h>

#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "ui/box.h"

namespace morvane::meta {
namespace {

constexpr float kSeconds = 0.3f;
constexpr Vec2 kPillSize{150, 52};
constexpr TextStyle kTimeStyle = ui::Outlined(ui::Ink, 26);

}  // namespace

std::string TimerView::GetTime(int seconds, bool showThree) {
  const int hours = seconds / 3600;
  const int minutes = seconds % 3600 / 60;
  const int rest = seconds % 60;
  if (showThree) return fmt::format("{:02}:{:02}:{:02}", hours, minutes, rest);
  // Under an hour it gives minutes and seconds, from there hours and minutes: 3599 becomes 59:59,
  // 3600 becomes 01:00 and 5400 becomes 01:30.
  return seconds < 3600 ? fmt::format("{:02}:{:02}", minutes, rest) : fmt::format("{:02}:{:02}", hours, minutes);
}

void TimerView::OnCreate() {
  ui::Box pill = ui::Box(this).Pill({.name = "Pill", .sprite = "ui/pill_dark", .at = ui::Fill(), .size = kPillSize});
  // The sale's tag, so that the countdown says what it counts down to.
  pill.Image({.name = "Sale", .sprite = "store/sale_tag", .at = ui::Left(26), .size = {32, 32}});
  timerText = &pill.Label({.name = "Time", .style = kTimeStyle, .at = ui::Center(14, 0), .size = {100, 44}});
  // Starts from nothing, so that the first show has a fade and a growth to play.
  GetNode().SetAlpha(0);
  GetNode().SetScale(0);
  GetNode().SetActive(false);
}

void TimerView::Activate() {
  _isActivate = true;
  if (!_isShowed) ShowAnimation();
}

void TimerView::Deactivate() {
  _isActivate = false;
  if (_isShowed) HideAnimation();
}

void TimerView::SetTime(int seconds) { timerText->SetText(GetTime(seconds, false)); }

void TimerView::SetVisible(bool isEnable) {
  // A call while inactive is dropped, not remembered: a later Activate shows the pill regardless.
  if (_isActivate) UpdateView(isEnable);
}

void TimerView::UpdateView(bool state) {
  if (_isShowed == state) return;
  state ? ShowAnimation() : HideAnimation();
}

void TimerView::ShowAnimation() {
  // A hide still running would end by switching off the node that is shown here.
  _sequence.Kill();
  _isShowed = true;
  GetNode().SetActive(true);
  _sequence = Timeline(this)
                  .Append(tween::Fade(GetNode(), 1, kSeconds).SetEase(Ease::InQuad))
                  .Join(tween::Scale(GetNode(), 1, kSeconds).SetEase(Ease::OutBack));
}

void TimerView::HideAnimation() {
  _sequence.Kill();
  // Set at the start, so a show asked for during the fade is not taken as already done.
  _isShowed = false;
  _sequence = Timeline(this)
                  .Append(tween::Fade(GetNode(), 0, kSeconds).SetEase(Ease::OutQuad))
                  .Join(tween::Scale(GetNode(), 0, kSeconds).SetEase(Ease::InBack))
                  .AppendCallback([this] { GetNode().SetActive(false); });
}

}  // namespace morvane::meta
