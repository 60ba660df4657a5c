/*
 * Dresses a round button, routes its clicks to the virtual OnClick, and handles its showing and
 * delayed actions.
 */
#include "puzzle/controls/base_button_view.h"

#include "engine/tween/tweens.h"
#include "ui/box.h"

namespace morvane::puzzle {
namespace {

constexpr float kFadeInSeconds = 0.3f;
constexpr float kTutorialCloseSeconds = 0.2f;

}  // namespace

void BaseButtonView::OnCreate() {
  Button::OnCreate();
  ui::DressRoundButton(*this, _icon, ui::Cream);
  Click.Subscribe(this, [this] { OnClick(); });
}

void BaseButtonView::SetActiveState(bool isActive) {
  // Only a hidden button fades in, so repeating the call does not make a visible one blink.
  if (isActive && !GetNode().IsActive()) {
    GetNode().SetAlpha(0);
    tween::Fade(this, 1, kFadeInSeconds);
  }
  GetNode().SetActive(isActive);
}

void BaseButtonView::DelayHideTutorial(Action action) {
  // Unscaled, so a slowed or paused game clock does not hold the action back.
  tween::After(this, kTutorialCloseSeconds, std::move(action)).SetUnscaled();
}

}  // namespace morvane::puzzle
