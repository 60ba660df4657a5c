#include "meta/kitchen/kitchen_scroller.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "analytics/reports/kitchen_reports.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/scroll_view.h"
#include "ui/button.h"

namespace morvane::meta {
namespace {

constexpr float kArrowSeconds = 0.2f;

}  // namespace

KitchenScroller::KitchenScroller(ScrollView& scrollView, ui::Button& left, ui::Button& right)
    : _scrollView(scrollView), _left{left}, _right{right} {}

void KitchenScroller::OnCreate() {
  HookUp(_left);
  HookUp(_right);
  _scrollView.Down.Subscribe(this, [this](const Pointer&) { _isSend = true; });
  _scrollView.Up.Subscribe(this, [this](const Pointer&) { _isSend = false; });
  _scrollView.BeginDrag.Subscribe(this, [this](const Pointer&) {
    StopMove();
    if (!std::exchange(_isSend, false)) return;
    analytics::KitchenSwipeReportEvent::Send(true);
  });
}

void KitchenScroller::SetPages(int count) {
  std::vector<float> stops;
  for (int page = 0; count > 1 && page < count; ++page) stops.push_back(static_cast<float>(page) / (count - 1));
  _scrollView.SetStops(std::move(stops));
}

void KitchenScroller::HookUp(Arrow& arrow) {
  const float direction = &arrow == &_right ? 1.f : -1.f;
  arrow.button.Down.Subscribe(this, [this, &arrow](const Pointer&) {
    StopMove();
    arrow.isHeld = true;
    analytics::KitchenSwipeReportEvent::Send(false);
  });
  arrow.button.Up.Subscribe(this, [this, &arrow, direction](const Pointer&) { Release(arrow, direction); });
  arrow.button.Exit.Subscribe(this, [this, &arrow, direction](const Pointer&) { Release(arrow, direction); });
}

void KitchenScroller::Release(Arrow& arrow, float direction) {
  if (!std::exchange(arrow.isHeld, false)) return;
  const std::vector<float>& stops = _scrollView.Stops();
  if (stops.empty()) return;
  // The first stop past where the kitchen stands, so that even a short press turns a whole view.
  constexpr float kOnAStop = 0.001f;
  const float at = _scrollView.NormalizedPosition() + direction * kOnAStop;
  float goal = direction > 0 ? stops.back() : stops.front();
  for (const float stop : stops) {
    if (direction > 0 ? stop > at && stop < goal : stop < at && stop > goal) goal = stop;
  }
  _scrollView.SettleTo(goal);
}

void KitchenScroller::LateUpdate() {
  float position = _scrollView.NormalizedPosition();
  if (_left.isHeld || _right.isHeld) {
    const float direction = _right.isHeld ? 1.f : -1.f;
    position += direction * world::DeltaTime() * kStepMove;
    _scrollView.SetNormalizedPosition(std::clamp(position, 0.f, 1.f));
  }
  UpdateState(_left, position > kDistanceHideArrow);
  UpdateState(_right, position < 1 - kDistanceHideArrow);
}

void KitchenScroller::UpdateState(Arrow& arrow, bool isShown) {
  if (arrow.isShown == isShown) return;
  arrow.isShown = isShown;
  arrow.isHeld = false;
  arrow.button.SetInteractable(isShown);
  tween::Fade(arrow.button, isShown ? 1.f : 0.f, kArrowSeconds);
}

float KitchenScroller::NormalizedGoal(float position) const {
  const Node& content = _scrollView.Content();
  const float window = _scrollView.GetNode().Width();
  const float half = window / 2;
  if (position <= half) return _scrollView.NearestStop(0);
  if (position >= content.Width() - half) return _scrollView.NearestStop(1);
  // A kitchen of pages shows the whole page that holds the position rather than half of two.
  return _scrollView.NearestStop((position - half) / (content.Width() - window));
}

float KitchenScroller::HomePosition() const {
  const std::vector<float>& stops = _scrollView.Stops();
  return _homePage < static_cast<int>(stops.size()) ? stops[_homePage] : 0;
}

void KitchenScroller::MoveHome(Action finish) { MoveTo(HomePosition(), std::move(finish)); }

void KitchenScroller::MoveHorizontal(float position, Action finish) {
  MoveTo(NormalizedGoal(position), std::move(finish));
}

void KitchenScroller::MoveTo(float goal, Action finish) {
  // A kitchen that fits the screen has nowhere to go, and the chain that waits for the move goes on.
  if (_scrollView.MaxOffset() <= 0) return Call(finish);
  const float from = _scrollView.NormalizedPosition();
  _move.Kill();
  const Action stopped = std::exchange(_moveFinish, std::move(finish));
  _move = tween::Value(this, from, goal, std::abs(from - goal) * kTimeMovingLeftToRight,
                       [this](float value) { _scrollView.SetNormalizedPosition(value); })
              .SetEase(Ease::InOutCirc)
              .OnComplete(this, [this] { Call(std::exchange(_moveFinish, {})); });
  // The move this one replaces lets its own chain go on too, now that this one is under way.
  Call(stopped);
}

void KitchenScroller::StopMove() {
  _move.Kill();
  // The chain that waits for the move goes on from where the kitchen stands: a finger on the arrows in the middle
  // of it must not leave the kitchen blocked for good.
  Call(std::exchange(_moveFinish, {}));
}

}  // namespace morvane::meta
