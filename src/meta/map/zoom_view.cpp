/*
 * Turns the gestures of a Touchable into a scale on the zoom node and a world position on the
 * content node, then tweens the content back over the border. Drag events choose between pan and
 * pinch by the number of fingers down, and the end of the drag closes whichever ran and centres
 * the map. While a snap tween runs, _block makes drags and wheel steps do nothing; the tween's
 * completion clears it.
 */
#include "meta/map/zoom_view.h"

#include "engine/input/input.h"
#include "engine/input/touchable.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace morvane::meta {
namespace {

constexpr float kSnapSeconds = 0.25f;
constexpr float kShortestSpread = 0.01f;
// One notch of the wheel zooms by this factor.
constexpr float kWheelStep = 1.15f;

}  // namespace

void ZoomView::OnCreate() {
  auto& touch = GetNode().Add<Touchable>();
  touch.Drag.Subscribe(this, [this](const Pointer&) {
    if (IsRunning()) OnDrag();
  });
  touch.EndDrag.Subscribe(this, [this](const Pointer&) {
    if (IsRunning()) OnEndDrag();
  });
  touch.Wheel.Subscribe(this, [this](const Pointer& pointer, float steps) {
    if (IsRunning()) OnWheel(pointer, steps);
  });
}

void ZoomView::OnDisable() {
  _drag = false;
  _zoom = false;
  _scrollAuto = false;
}

float ZoomView::FitScale() const {
  const Vec2 frame = _zoomNode->Size();
  return std::min(frame.x / _sizeMap.x, frame.y / _sizeMap.y);
}

void ZoomView::OnDrag() {
  if (_block) return;
  const std::span<const Pointer> touches = input::Pointers();
  if (touches.size() < 2) {
    // A pinch that has lost a finger ends here and the event goes no further. The pinch had
    // cleared _drag, so a later drag event takes a fresh start for the pan and the map does not
    // leap.
    if (Zoom(false) || touches.size() != 1) return;
    SetStateButtons(false);
    if (!_drag) {
      _dragStart = touches[0].position;
      _contentStart = _contentNode->WorldPosition();
      _drag = true;
    } else {
      // Measured from the start of the pan, not from the last event: a finger gone from x 100 to
      // 130 with scaleMove 1 puts the content 30 right of where it began.
      _contentNode->SetWorldPosition(_contentStart + _settings.scaleMove * (touches[0].position - _dragStart));
    }
    _scrollAuto = true;
    return;
  }
  _drag = false;
  const Pointer& first = touches[0];
  const Pointer& second = touches[1];
  // Swapping a finger also counts as a new pinch, so spread, scale and middle are taken again.
  if (!_zoom || first.finger != _fingers[0] || second.finger != _fingers[1]) {
    _initialDistance = glm::distance(first.position, second.position);
    _initialScale = _zoomNode->Scale().x;
    _pinchMiddle = (first.position + second.position) / 2.f;
    _zoom = true;
    SetStateButtons(false);
  }
  const float distance = glm::distance(first.position, second.position);
  // A spread of 200 grown to 300 gives 1.5; a tiny spread gives 1, which keeps the division away
  // from zero.
  const float factor =
      distance < kShortestSpread || _initialDistance < kShortestSpread ? 1 : distance / _initialDistance;
  // The upper limit is applied last, so maxScale wins even if FitScale() is larger.
  ScaleAround(std::min(std::max(_initialScale * factor, FitScale()), _settings.maxScale), _pinchMiddle);
  _fingers[0] = first.finger;
  _fingers[1] = second.finger;
}

void ZoomView::OnEndDrag() {
  if (Zoom(true)) return;
  _drag = false;
  SetStateButtons(true);
  if (_scrollAuto) {
    _scrollAuto = false;
    Centering();
  }
}

void ZoomView::OnWheel(const Pointer& pointer, float steps) {
  if (_block) return;
  const float scale = _zoomNode->Scale().x * std::pow(kWheelStep, steps);
  ScaleAround(std::clamp(scale, _settings.minScale, _settings.maxScale), pointer.position);
  Centering();
}

bool ZoomView::Zoom(bool isCenteringIfNotZoom) {
  if (!_zoom) return false;
  _zoom = false;
  SetStateButtons(true);
  // Released at 0.2 with a minScale of 0.3, the map grows back around the pinch's middle, and
  // centring waits until that tween is done.
  if (_zoomNode->Scale().x < _settings.minScale) {
    _block = true;
    const Vec2 middle = _pinchMiddle;
    _snap.Kill();
    _snap = tween::Value(this, _zoomNode->Scale().x, _settings.minScale, kSnapSeconds, [this, middle](float scale) {
              ScaleAround(scale, middle);
            }).OnComplete(this, [this] {
      _block = false;
      _drag = false;
      Centering();
    });
  } else if (isCenteringIfNotZoom) {
    Centering();
  }
  return true;
}

void ZoomView::ScaleAround(float scale, Vec2 world) {
  // The point is held in the content's own space across the change of scale, and the content is
  // then shifted by as much as the point strayed.
  const Vec2 local = _contentNode->ToLocal(world);
  _zoomNode->SetScale(scale);
  const Vec2 after = _contentNode->ToWorld(local);
  _contentNode->SetWorldPosition(_contentNode->WorldPosition() + world - after);
}

void ZoomView::Centering() {
  const Rect content = _contentNode->WorldRect();
  const Rect border = _borderNode->WorldRect();
  Vec2 move{};
  // Each axis corrects one edge at most: with no bias, a content edge at 20 against a border edge
  // at 0 moves by -20.
  if (content.min.x > border.min.x + _settings.biasLeft) {
    move.x = border.min.x + _settings.biasLeft - content.min.x;
  } else if (content.max.x < border.max.x + _settings.biasRight) {
    move.x = border.max.x + _settings.biasRight - content.max.x;
  }
  if (content.max.y < border.max.y + _settings.biasTop) {
    move.y = border.max.y + _settings.biasTop - content.max.y;
  } else if (content.min.y > border.min.y + _settings.biasBottom) {
    move.y = border.min.y + _settings.biasBottom - content.min.y;
  }
  if (move == Vec2{}) return;
  _block = true;
  _snap.Kill();
  _snap = tween::Move(_contentNode, _contentNode->WorldPosition() + move, kSnapSeconds, tween::Space::World)
              .OnComplete(this, [this] {
                _block = false;
                _drag = false;
              });
}

void ZoomView::SetStateButtons(bool enable) {
  // The field starts at -1, which equals neither state, so the first call gets through.
  if (_lastButtonState == static_cast<int>(enable)) return;
  _lastButtonState = enable;
  for (const Ref<Touchable>& button : _buttons) {
    if (button) button->SetInteractable(enable);
  }
}

}  // namespace morvane::meta
