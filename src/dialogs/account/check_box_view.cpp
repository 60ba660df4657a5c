/*
 * Keeps a ticked state and a tick image in step with it. A click flips the state, tells the
 * listener and animates the tick, while SetState changes both directly; either way the running
 * animation is stopped first.
 */
#include "dialogs/account/check_box_view.h"

#include "engine/tween/tweens.h"
#include "presentation/audio/audio_manager.h"
#include "ui/box.h"

namespace morvane::dialogs {
namespace {

using presentation::AudioManager;
using presentation::SoundType;

constexpr float kTickSeconds = 0.1f;

}  // namespace

void CheckBoxView::OnCreate() {
  ui::Box box(GetNode());
  box.Image({.name = "Box", .sprite = "ui/rounded", .at = ui::Fill(), .color = ui::Cream.light});
  onRectTransform =
      box.Image({.name = "Tick", .sprite = "ui/icon_check", .at = ui::Fill(6), .color = ui::Basil.dark}).GetNode();
  Click.Subscribe(this, [this] { OnClick(); });
  SetState(false);
}

void CheckBoxView::SetState(bool isActivity) {
  // A shrink still under way would end by hiding the tick, even one that this call has just shown.
  _sequence.Kill();
  _isActivity = isActivity;
  onRectTransform->SetActive(isActivity);
  onRectTransform->SetScale(Vec2(1));
}

void CheckBoxView::OnClick() {
  _isActivity = !_isActivity;
  // The new state is stored before the call, so the listener sees it in IsActivity. It is read
  // again afterwards, so if the listener calls SetState, the animation follows that.
  if (_changeAction) _changeAction(_isActivity);
  _sequence.Kill();
  if (_isActivity) {
    onRectTransform->SetActive(true);
    AudioManager::Play(SoundType::CbOn, true);
    _sequence = tween::Scale(onRectTransform, 1, kTickSeconds);
  } else {
    AudioManager::Play(SoundType::CbOff, true);
    _sequence = Timeline(this).Append(tween::Scale(onRectTransform, 0, kTickSeconds)).AppendCallback([this] {
      onRectTransform->SetActive(false);
    });
  }
}

}  // namespace morvane::dialogs
