/*
 * Points an idle player at a hint that is already owned. HintTutorialsHelper keeps one
 * TutorialHint for each hint type, picks the cheapest type in stock and starts its pause; each
 * touch that ends stops the pauses and picks again. When a pause runs out, the TutorialHint hangs
 * its glove on the button and plays sound, press and pressed look together for a set number of
 * loops, then hides. The type's number is the index into tutorials, stocks and costs alike, so
 * their order must agree.
 */
#include "dialogs/host/dialog_controller.h"
#include "dialogs/tutorials/tutorials_manager.h"
#include "engine/gfx/image.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/game_settings.h"
#include "mechanics/hints/hint_button_view.h"
#include "mechanics/hints/hint_logic_mechanic.h"
#include "mechanics/hints/hint_pointer_logic_mechanic.h"
#include "mechanics/hints/lightning_logic_mechanic.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/vfx/vfx_manager.h"
#include "remote/config/remote_configs_manager.h"
#include "ui/button.h"

namespace morvane::dialogs {
namespace {

constexpr std::string_view kGlove = "effects/finger";
constexpr Vec2 kGloveSize{84, 105};
// The hint buttons stand at the right edge, so the glove comes from the left and below.
constexpr Vec2 kTipOffset{-30, -50};
constexpr float kFadeSeconds = 0.3f;
// Comes 0.05 seconds before the press starts.
constexpr float kSoundSeconds = 0.35f;
constexpr float kPressSeconds = 0.4f;
constexpr float kPressLength = 0.1f;
// 0.4 + 0.1 = 0.5: the release begins just as the press has reached its depth.
constexpr float kPressSeconds_ = kPressSeconds + kPressLength;
constexpr float kShowSeconds = 1.2f;
constexpr float kPressDepth = 0.85f;

using HintType = HintTutorialsHelper::HintType;

// Where each kind's button lives, or null while its level has not come.
Node* HintButton(HintType type) {
  const auto& services = frame::Services();
  mechanics::BaseHintButtonView* button = nullptr;
  switch (type) {
    case HintType::HintLetter:
      if (auto* mechanic = services.Find<mechanics::HintLogicMechanic>()) button = &mechanic->HintLetterButton();
      break;
    case HintType::HintPointer:
      if (auto* mechanic = services.Find<mechanics::HintPointerLogicMechanic>())
        button = &mechanic->HintPointerButton();
      break;
    case HintType::HintLightning:
      if (auto* mechanic = services.Find<mechanics::LightningLogicMechanic>()) {
        button = &mechanic->HintLightningButton();
      }
      break;
  }
  return button ? &button->GetNode() : nullptr;
}

frame::AmountData& Stock(HintType type) {
  frame::LocaleData& owned = frame::GameSettings::Instance().LocaleData;
  switch (type) {
    case HintType::HintPointer: return owned.HintPointerData;
    case HintType::HintLightning: return owned.HintLightningData;
    // Leaves the switch for the return below, so that every path gives back a reference.
    case HintType::HintLetter: break;
  }
  return owned.HintLetterData;
}

}  // namespace

void TutorialHint::OnCreate() {
  _finger = GetNode().AddChild("Finger", Placement{}.Sized(kGloveSize.x, kGloveSize.y).Pivoted(0.3f, 0.85f));
  _finger->Add<Image>(Sprite(kGlove));
  _finger->SetActive(false);
}

void TutorialHint::ClearSequenceCanvasGroup(Tween& sequence) {
  // Completed rather than killed, so that a half-done fade reaches its final alpha before another
  // one takes over.
  if (sequence.IsActive()) sequence.Complete();
  sequence = {};
}

void TutorialHint::PlayTimeTutorial() {
  // Checked on each start, so it also ends the retries from Play once StopTutorialsTime has
  // cleared the flag.
  if (!_enable) return;
  _idle.Kill();
  const float pause = static_cast<float>(remote::Config().MvTimeSecondsPauseTutorialHint.Value());
  _idle = tween::After(this, pause, [this] { Play(); }).SetUnscaled();
}

void TutorialHint::Play() {
  const DialogController& host = Host();
  if (host.IsBusy() || frame::Services().VfxManager().IsActivityRemuneration()) {
    // The glove is put off, not dropped: another full pause runs before the next try.
    PlayTimeTutorial();
    return;
  }
  const int loops = remote::Config().MvAmountFingerMovementTutorialHint.Value();
  Node* button = _button ? _button() : nullptr;
  // A loop count of zero or less switches the glove off, and must not reach SetLoops, where -1
  // means without end. No new pause starts here; the next touch that ends does that.
  if (loops <= 0 || !button || !button->IsActiveInTree()) return;
  _sequence.Kill();
  ClearSequenceCanvasGroup(_fade);
  _finger->SetParent(*button, Keep::LocalPlace);
  _finger->BringToFront();
  _finger->SetPosition(kTipOffset);
  _finger->SetScale(1);
  _finger->SetAlpha(0);
  _finger->SetActive(true);
  _fade = Timeline(this).Append(tween::Fade(_finger, 1, kFadeSeconds));
  // Kept apart from the fade-in so that the loops repeat only the press. Within a loop the sound
  // comes at 0.35, the press runs from 0.4 to 0.5 and the release from 0.5 to 0.6, and the last
  // interval is rest.
  _sequence = Timeline(this)
                  .AppendInterval(kFadeSeconds)
                  .InsertCallback(kSoundSeconds,
                                  [] { presentation::AudioManager::Play(presentation::SoundType::MvTutorialFinger1); })
                  .Insert(kPressSeconds, tween::Scale(*_finger, kPressDepth, kPressLength).SetEase(Ease::InQuad))
                  .InsertCallback(kPressSeconds, [this] { ShowPressed(true); })
                  .Insert(kPressSeconds_, tween::Scale(*_finger, 1, kPressLength))
                  .InsertCallback(kPressSeconds_, [this] { ShowPressed(false); })
                  .AppendInterval(kShowSeconds)
                  .SetLoops(loops)
                  .OnComplete(this, [this] { StopTutorial(false); });
}

void TutorialHint::StopTutorial(bool moment) {
  _sequence.Kill();
  if (_finger->IsActive()) {
    ClearSequenceCanvasGroup(_fade);
    // Shared by both ways out. The glove leaves the button only when it can no longer be seen, at
    // once or at the end of the fade.
    const auto hide = [this] {
      _finger->SetActive(false);
      _finger->SetParent(GetNode(), Keep::LocalPlace);
    };
    if (moment) {
      _finger->SetAlpha(0);
      hide();
    } else {
      _fade = Timeline(this).Append(tween::Fade(_finger, 0, kFadeSeconds)).AppendCallback(hide);
    }
  }
  // Needed on both paths: killing the sequence between press and release would otherwise leave the
  // button looking pressed.
  ShowPressed(false);
}

// The button takes its own pressed look, as under a finger.
void TutorialHint::ShowPressed(bool pressed) {
  // Let go only what the glove pressed, not a button under the player's finger.
  if (pressed == _pressed) return;
  _pressed = pressed;
  // Looked up afresh for each change, because the button may have gone with its level between
  // press and release.
  Node* button = _button ? _button() : nullptr;
  if (ui::Button* face = button ? button->Get<ui::Button>() : nullptr) face->ShowPressed(pressed);
}

void TutorialHint::Reset() {
  // ResetTutorials sets the flag just before this call, so the chosen hint does start its pause
  // again.
  if (_enable) PlayTimeTutorial();
}

void TutorialHint::StopTutorialTime() {
  _idle.Kill();
  _idle = {};
}

std::optional<HintType> HintTutorialsHelper::CheapestOwned(const std::array<int, 3>& stocks,
                                                           const std::array<int, 3>& costs) {
  std::optional<HintType> cheapest;
  for (int index = 0; index < 3; ++index) {
    if (stocks[index] <= 0) continue;
    // Only a strictly lower cost replaces the choice, so a tie keeps the earlier type: stocks {0,
    // 2, 1} with costs {50, 80, 80} give index 1, as index 0 is out of stock. With no stock at all
    // the result is empty.
    if (!cheapest || costs[index] < costs[static_cast<int>(*cheapest)]) cheapest = static_cast<HintType>(index);
  }
  return cheapest;
}

void HintTutorialsHelper::OnCreate() {
  for (int index = 0; index < 3; ++index) {
    const auto type = static_cast<HintType>(index);
    tutorials[index] = GetNode().AddChild<TutorialHint>("HintFinger" + std::to_string(index));
    // Given as a function rather than a node, since the button may not exist yet when the helper
    // is created.
    tutorials[index]->SetButton([type] { return HintButton(type); });
  }
}

void HintTutorialsHelper::OnDestroy() {
  // The subscribed callback holds this object, so it must not outlive it.
  if (_listening) input::AnyUp().Unsubscribe(this);
}

TutorialHint* HintTutorialsHelper::GetCheapestAvailableHintTutorial() {
  const auto& config = remote::Config();
  std::array<int, 3> stocks{};
  // Read on each call, so using up a hint or gaining one changes the choice at the next touch.
  for (int index = 0; index < 3; ++index) stocks[index] = Stock(static_cast<HintType>(index)).Amount();
  const std::array<int, 3> costs{config.MvHintCost.Value(), config.MvPointerHintCost.Value(),
                                 config.MvLightningHintCost.Value()};
  const std::optional<HintType> cheapest = CheapestOwned(stocks, costs);
  return cheapest ? &*tutorials[static_cast<int>(*cheapest)] : nullptr;
}

void HintTutorialsHelper::PlayTimeTutorial(bool isEnabled) {
  if (TutorialHint* hint = GetCheapestAvailableHintTutorial()) {
    hint->SetEnable(isEnabled);
    hint->PlayTimeTutorial();
  }
  // Every touch that ends puts the glove back on the cheapest hint and starts the pause again.
  if (!_listening) {
    // The _listening flag keeps repeated calls from subscribing a second time, and tells OnDestroy
    // whether there is anything to undo.
    input::AnyUp().Subscribe(this, [this](const Pointer&) { ResetTutorials(); });
    _listening = true;
  }
}

void HintTutorialsHelper::ResetTutorials() {
  // All the pauses stop, not just that of the new choice: the cheapest type may have changed
  // since, and the old one would still bring up its glove.
  for (const Ref<TutorialHint>& hint : tutorials) hint->StopTutorialTime();
  if (TutorialHint* hint = GetCheapestAvailableHintTutorial()) {
    hint->SetEnable(true);
    hint->Reset();
  }
}

void HintTutorialsHelper::StopTutorials(bool moment) {
  for (const Ref<TutorialHint>& hint : tutorials) hint->StopTutorial(moment);
}

void HintTutorialsHelper::StopTutorialsTime() {
  for (const Ref<TutorialHint>& hint : tutorials) {
    hint->StopTutorialTime();
    hint->SetEnable(false);
  }
  // Without this, the next touch would switch a hint on again through ResetTutorials. A glove that
  // is already showing is left to StopTutorials.
  if (_listening) input::AnyUp().Unsubscribe(this);
  _listening = false;
}

}  // namespace morvane::dialogs
