/*
 * Scrolls by moving the content node, whose position is the only record of the offset. Drags, the
 * wheel, flings and glides all end in MoveTo, which raises Scrolled. Pointer events set the state,
 * and Update then does one of three things each frame: it measures the finger's speed, glides to a
 * stop, or lets the fling coast and the ends spring back.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"

namespace morvane {
namespace {

constexpr float kWheelStep = 90;
constexpr float kPullResistance = 0.4f;
// Rates per second.
constexpr float kFriction = 2.4f;
constexpr float kSpring = 14;
constexpr float kVelocityFollow = 20;
constexpr float kRestingSpeed = 4;
constexpr float kRestingOvershoot = 0.1f;
// A released finger's glide to its stop takes about half a second.
constexpr float kSettle = 9;
constexpr float kSettledWithin = 0.5f;

}  // namespace

void ScrollView::OnCreate() {
  GetNode().SetClipsChildren(true);
  // The anchors stretch the content across the view, while its length along the scroll axis stays
  // its own.
  _content = GetNode().AddChild("Content",
                                _axis == 0 ? Placement{.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}}
                                           : Placement{.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}});
  // A touch alone halts a fling or a glide, before any drag begins.
  Down.Subscribe(this, [this](const Pointer&) {
    _velocity = 0;
    _settleTo.reset();
  });
  BeginDrag.Subscribe(this, [this](const Pointer&) { _dragging = true; });
  Drag.Subscribe(this, [this](const Pointer& pointer) { DragBy(pointer); });
  EndDrag.Subscribe(this, [this](const Pointer&) {
    // Speed that decays at rate k covers v / k in all: at offset 300 with speed 1200, the fling
    // would end at 300 + 1200 / 2.4 = 800, which is 0.8 of a MaxOffset of 1000. The check on
    // MaxOffset keeps the division from zero.
    _dragging = false;
    // Where the fling would coast to, friction taking its speed away, picks the stop.
    if (!_stops.empty() && MaxOffset() > 0) SettleTo(NearestStop((Offset() + _velocity / kFriction) / MaxOffset()));
  });
  Wheel.Subscribe(this, [this](const Pointer&, float steps) { SetOffset(Offset() - steps * kWheelStep); });
}

// Forward turns the axis so that the offset grows towards the end: content moves left (negative x)
// or up (positive y).
float ScrollView::Offset() const { return _content->Position()[_axis] * Forward(); }

float ScrollView::MaxOffset() const { return std::max(0.f, _content->Size()[_axis] - GetNode().Size()[_axis]); }

// Negative before the start, positive past the end, 0 between them.
float ScrollView::Overshoot() const { return Offset() - std::clamp(Offset(), 0.f, MaxOffset()); }

float ScrollView::NormalizedPosition() const { return MaxOffset() > 0 ? Offset() / MaxOffset() : 0; }

void ScrollView::SetStops(std::vector<float> positions) {
  _stops = std::move(positions);
  std::ranges::sort(_stops);
}

// The stops are sorted and min_element keeps the first of equals, so a position halfway between
// two goes to the lower one.
float ScrollView::NearestStop(float position) const {
  if (_stops.empty()) return position;
  return *std::ranges::min_element(_stops, {}, [position](float stop) { return std::abs(stop - position); });
}

void ScrollView::SettleTo(float position) {
  _velocity = 0;
  _settleTo = std::clamp(position, 0.f, 1.f);
}

void ScrollView::SetOffset(float offset) {
  _velocity = 0;
  _settleTo.reset();
  MoveTo(std::clamp(offset, 0.f, MaxOffset()));
}

// Doesn't clamp, since a drag may pull past the ends; SetOffset clamps for its callers. An
// unchanged offset raises no event.
void ScrollView::MoveTo(float offset) {
  if (offset == Offset()) return;
  _axis == 0 ? _content->SetX(offset * Forward()) : _content->SetY(offset * Forward());
  Scrolled.Raise();
}

void ScrollView::DragBy(const Pointer& pointer) {
  // The inverse transform brings the pointer's movement into the view's own units, so that the
  // content keeps up with the finger in a scaled view.
  const float distance = GetNode().WorldTransform().Inverse().ApplyToVector(pointer.delta)[_axis] * Forward();
  // Counts the full distance, even where the pull past an end moves the content by only 0.4 of it.
  _draggedThisFrame += distance;
  MoveTo(Offset() + distance * (Overshoot() == 0 ? 1 : kPullResistance));
}

void ScrollView::Update() {
  const float seconds = world::UnscaledDeltaTime();
  if (seconds <= 0) return;
  // Emptied in each frame that has a duration; what is dragged in a frame without one counts
  // towards the next.
  const float dragged = std::exchange(_draggedThisFrame, 0);
  if (_dragging) {
    // Smooths the speed independently of the frame rate: at 1/60 s the old value keeps exp(-20 /
    // 60), about 72 percent. A finger that holds still before it lets go thus loses its fling.
    _velocity = std::lerp(dragged / seconds, _velocity, std::exp(-kVelocityFollow * seconds));
    return;
  }
  if (_settleTo) return Settle(seconds);
  const float overshoot = Overshoot();
  // Past an end the speed fades at 28 per second instead of 2.4, so that the spring soon wins over
  // the fling.
  _velocity *= std::exp(-(overshoot == 0 ? kFriction : 2 * kSpring) * seconds);
  if (std::abs(_velocity) < kRestingSpeed) _velocity = 0;
  const float left = std::abs(overshoot) < kRestingOvershoot ? 0 : overshoot * std::exp(-kSpring * seconds);
  // Offset minus overshoot is the nearest end, and `left` is what remains beyond it: 100 shrinks
  // to about 79 in 1/60 s.
  MoveTo(Offset() - overshoot + left + _velocity * seconds);
}

void ScrollView::Settle(float seconds) {
  // Worked out anew each frame, so the glide follows a content whose length changes on the way.
  const float goal = *_settleTo * MaxOffset();
  const float left = (Offset() - goal) * std::exp(-kSettle * seconds);
  if (std::abs(left) < kSettledWithin) {
    _settleTo.reset();
    return MoveTo(goal);
  }
  MoveTo(goal + left);
}

}  // namespace morvane
