/*
 * Moves a button's face in answer to presses: it sinks at once and springs back over a short
 * tween, and both ways first kill the running tween so that two never pull at the scale.
 */
#include "ui/button.h"

#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "ui/place.h"
#include "ui/theme.h"

namespace morvane::ui {
namespace {

constexpr float kSunkScale = 0.94f;
constexpr float kSunkDepth = 3;
constexpr float kRiseSeconds = 0.22f;

}  // namespace

void Button::OnCreate() {
  _face = GetNode().AddChild("Face", Fill());
  // Widens small buttons' touch area to 64: a width of 40 gets 12 more on either side. Measured
  // once, so the node needs its size beforehand.
  hitMargin = glm::max(Vec2(kSmallestTarget) - GetNode().Size(), Vec2(0)) / 2.f;
  Down.Subscribe(this, [this](const Pointer&) { Sink(); });
  Up.Subscribe(this, [this](const Pointer&) { Rise(); });
}

void Button::OnDisable() {
  Rise();
  _press.Complete();
}

void Button::SetInteractable(bool interactable) {
  Touchable::SetInteractable(interactable);
  SetGrey(!interactable);
}

void Button::SetGrey(bool grey) { _face->SetGrey(grey); }

void Button::SetText(Text text) { ui::SetText(*label, std::move(text)); }

void Button::Sink() {
  _press.Kill();
  _face->SetScale(kSunkScale);
  _face->SetY(-kSunkDepth);
}

void Button::Rise() {
  _press.Kill();
  _face->SetY(0);
  _press = tween::Scale(_face, 1, kRiseSeconds).SetEase(Ease::OutBack).SetUnscaled();
}

}  // namespace morvane::ui
