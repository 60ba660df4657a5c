#include "engine/widgets/scroll_view.h"

#include <algorithm>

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

}  // namespace

void ScrollView::OnCreate() {
  GetNode().SetClipsChildren(true);
  _content = GetNode().AddChild("Content",
                                _axis == 0 ? Placement{.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}}
                                           : Placement{.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}});
  Down.Subscribe(this, [this](const Pointer&) { _velocity = 0; });
  BeginDrag.Subscribe(this, [this](const Pointer&) { _dragging = true; });
  Drag.Subscribe(this, [this](const Pointer& pointer) { DragBy(pointer); });
  EndDrag.Subscribe(this, [this](const Pointer&) { _dragging = false; });
  Wheel.Subscribe(this, [this](const Pointer&, float steps) { SetOffset(Offset() - steps * kWheelStep); });
}

float ScrollView::Offset() const { return _content->Position()[_axis] * Forward(); }

float ScrollView::MaxOffset() const { return std::max(0.f, _content->Size()[_axis] - GetNode().Size()[_axis]); }

float ScrollView::Overshoot() const { return Offset() - std::clamp(Offset(), 0.f, MaxOffset()); }

float ScrollView::NormalizedPosition() const { return MaxOffset() > 0 ? Offset() / MaxOffset() : 0; }

void ScrollView::SetOffset(float offset) {
  _velocity = 0;
  MoveTo(std::clamp(offset, 0.f, MaxOffset()));
}

void ScrollView::MoveTo(float offset) {
  if (offset == Offset()) return;
  _axis == 0 ? _content->SetX(offset * Forward()) : _content->SetY(offset * Forward());
  Scrolled.Raise();
}

void ScrollView::DragBy(const Pointer& pointer) {
  const float distance = GetNode().WorldTransform().Inverse().ApplyToVector(pointer.delta)[_axis] * Forward();
  _draggedThisFrame += distance;
  MoveTo(Offset() + distance * (Overshoot() == 0 ? 1 : kPullResistance));
}

void ScrollView::Update() {
  const float seconds = world::UnscaledDeltaTime();
  if (seconds <= 0) return;
  const float dragged = std::exchange(_draggedThisFrame, 0);
  if (_dragging) {
    _velocity = std::lerp(dragged / seconds, _velocity, std::exp(-kVelocityFollow * seconds));
    return;
  }
  const float overshoot = Overshoot();
  _velocity *= std::exp(-(overshoot == 0 ? kFriction : 2 * kSpring) * seconds);
  if (std::abs(_velocity) < kRestingSpeed) _velocity = 0;
  const float left = std::abs(overshoot) < kRestingOvershoot ? 0 : overshoot * std::exp(-kSpring * seconds);
  MoveTo(Offset() - overshoot + left + _velocity * seconds);
}

}  // namespace morvane
