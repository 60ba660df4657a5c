#include "presentation/widgets/info_dialog_view.h"

#include "analytics/reports/presentation_reports.h"
#include "engine/input/input.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "frame/localization/localized.h"
#include "presentation/audio/audio_manager.h"
#include "ui/button.h"

namespace morvane::presentation {
namespace {

constexpr float kAnimationSeconds = 0.3f;

}  // namespace

void InfoDialogView::OnCreate() {
  _button.Click.Subscribe(this, [this] { OnClick(); });
  _tooltip.SetAlpha(0);
  _tooltip.SetScale(0);
  // It is read, not touched: a press on it closes it like any other.
  _tooltip.SetTakesInput(false);
}

void InfoDialogView::Update() {
  // The press that opened it is over by the next frame; any press after that closes it.
  if (!isActivity) return;
  if (!_pressSeen) {
    _pressSeen = true;
    return;
  }
  if (input::WasPressed()) OnClick();
}

void InfoDialogView::OnClick() {
  AudioManager::Play(SoundType::BSettingsOther, true);
  isActivity = !isActivity;
  _pressSeen = false;
  _button.SetInteractable(!isActivity);
  _animation.Kill();
  const float alpha = isActivity ? 1 : 0;
  const float scale = isActivity ? showScale : 0;
  const Ease ease = isActivity ? Ease::OutBack : Ease::InBack;
  _animation = Timeline(this)
                   .Append(tween::Fade(_tooltip, alpha, kAnimationSeconds).SetEase(ease))
                   .Join(tween::Scale(_tooltip, scale, kAnimationSeconds).SetEase(ease));
  if (!isActivity) return;
  auto& texts = frame::Localized::Instance();
  _bodyText.SetText(isArrayVariants ? texts.GetLanguageTextArray(key) : texts.GetLanguageText(key));
  analytics::InfoMessageReportEvent::Send(placement, "click");
}

}  // namespace morvane::presentation
