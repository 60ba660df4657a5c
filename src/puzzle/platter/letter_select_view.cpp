/*
 * Turns press, enter, exit and click on one letter into picks and take-backs on its platter. In
 * swipe mode a press opens the selection and picks the letter, and entering further letters
 * extends the word or takes the last one back. A short click that never left the letter switches
 * to tap mode, where clicks do that work instead. Picks go through Up, which asks the guided level
 * before it reports to the platter. Activity, which the platter also sets, says whether the letter
 * may be picked.
 */
#include "puzzle/platter/letter_select_view.h"

#include "frame/registry/manager_singletons.h"

#include "dialogs/tutorials/tutorials_manager.h"

#include "engine/input/input.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/util/clock.h"
#include "engine/util/strings.h"
#include "presentation/audio/audio_manager.h"
#include "puzzle/platter/first_level_tutorial_view.h"
#include "puzzle/platter/path_drawer.h"
#include "puzzle/platter/platter.h"
#include "puzzle/platter/recruited_panel.h"
#include "puzzle/platter/rotation_letters_animation.h"
#include "puzzle/platter/selection_mode_switcher.h"
#include "remote/config/remote_configs_manager.h"

namespace morvane::puzzle {
namespace {

using presentation::AudioManager;
using presentation::SoundType;

constexpr float kShowScale = 1.3f;
constexpr float kShowSeconds = 0.3f;
constexpr float kSelectedScale = 1.1f;
constexpr float kSelectSeconds = 0.1f;
constexpr float kPunchSeconds = 0.3f;
constexpr int kMostTilt = 5;

bool IsTapMode() { return SelectionModeSwitcher::ClickSelectionMode(); }

}  // namespace

void LetterSelectView::Initialized() {
  letterSelectPointerHandler->Down.Subscribe(this, [this](const Pointer&) { OnPointerDown(); });
  letterSelectPointerHandler->Enter.Subscribe(this, [this](const Pointer&) { OnPointerEnter(); });
  letterSelectPointerHandler->Exit.Subscribe(this, [this](const Pointer&) { OnPointerExit(); });
  letterSelectPointerHandler->Click.Subscribe(this, [this] { OnPointerClick(); });
  Clear();
}

void LetterSelectView::ReInit(Platter& platter, char32_t character, float defaultScale) {
  _platter = platter;
  _character = character;
  _defaultScale = defaultScale;
  // Only the labels are capitalised; _character keeps the case it came in, and that is what the
  // recruited panel receives.
  const std::string capital = strings::ToUtf8(strings::ToUpper(character));
  glyph->SetText(capital);
  selectedGlyph->SetText(capital);
  GetNode().SetRotation(RandomTilt());
}

float LetterSelectView::RandomTilt() { return static_cast<float>(Random::Shared().Range(-kMostTilt, kMostTilt + 1)); }

void LetterSelectView::Clear() {
  // Running tweens go first, or they would overwrite the values set below.
  tween::KillAll(this);
  tween::KillAll(GetNode());
  GetNode().SetAlpha(0);
  GetNode().SetScale(1);
  stroke->SetAlpha(0);
  Activity = false;
}

void LetterSelectView::Show() {
  // With a default scale of 1.2 it starts at 1.56, fades in for 0.3 seconds, then shrinks to 1.2
  // in another 0.3.
  GetNode().SetScale(_defaultScale * kShowScale);
  _show =
      Timeline(this).Append(tween::Fade(this, 1, kShowSeconds)).Append(tween::Scale(this, _defaultScale, kShowSeconds));
}

void LetterSelectView::ShowMoment() {
  GetNode().SetAlpha(1);
  GetNode().SetScale(_defaultScale);
}

void LetterSelectView::Down() { EaseTo(1, 0); }

void LetterSelectView::EaseTo(float scale, float strokeAlpha) {
  // Finishing the entrance first keeps its fade and scale from fighting the new look.
  _show.Complete();
  _look.Kill();
  _look = Timeline(this)
              .Append(tween::Scale(this, _defaultScale * scale, kSelectSeconds))
              .Join(tween::Fade(stroke, strokeAlpha, kSelectSeconds));
}

void LetterSelectView::PunchRotation(float degrees) {
  _doPunchRotation.Complete();
  _doPunchRotation = tween::PunchRotation(this, degrees, kPunchSeconds);
}

void LetterSelectView::SetHitArea(float scale, bool isCircle) {
  Node& area = letterSelectPointerHandler->GetNode();
  area.SetScale(scale);
  letterSelectPointerHandler->hitFilter = [isCircle, radius = area.Width() / 2](Vec2 point) {
    return !isCircle || glm::length(point) <= radius;
  };
}

Node& LetterSelectView::HitArea() const { return letterSelectPointerHandler->GetNode(); }

void LetterSelectView::OnPointerDown() {
  _blockClickSelection = false;
  _blockSelectionTime = Clock::Now();
  if (!Platter::GameActivity() || _platter->BlockMix || _platter->IsActivity() || IsTapMode()) return;
  // Opening comes before picking: it marks all letters selectable, and done later it would undo
  // the mark that picking clears on this one.
  _platter->Down();
  Up();
}

void LetterSelectView::OnPointerEnter() {
  if (!IsTapMode()) TryToSelect();
}

// A finger that lay on the letter before play came on takes it as it moves off.
void LetterSelectView::OnPointerExit() {
  // Once the finger has left, lifting it does not count as a click until a new press.
  _blockClickSelection = true;
  const bool isSwiping = !input::Pointers().empty() && _platter->IsActivity() && !IsTapMode();
  if (Activity && isSwiping && !_platter->FirstLevelTutorialView().IsActivity()) Up();
}

void LetterSelectView::OnPointerClick() {
  const DateTime latest = _blockSelectionTime.AddSeconds(remote::Config().MvAlternateLetteringBlockHoldenSec.Value());
  if (!_platter->IsActivity() || _blockClickSelection || latest < Clock::Now()) return;

  const int count = _platter->RecruitedPanel().Count();
  // Tap mode has to be on before the platter finds the finger gone, or it would check the word of
  // one letter. A letter that the guided level has just refused does not switch the mode.
  if (count <= 1 && !IsTapMode()) {
    if (!_isFailureFirstLevelTutorialView) _platter->SelectionModeSwitcher().SetClickSelectionMode(true);
    _platter->SizeHitAreas(nullptr);
    // Needed again here: the call in Up came before tap mode was on and returned at once.
    _platter->PlayFirstLevelTutorial(this, true);
    _platter->PathDrawer().ClearPath();
    frame::Services().TutorialsManager().GetTutorialAlternateLettering().PlayTimeTutorial(false);
  } else if (Activity) {
    // Asked before the line is drawn, so that it does not reach out to a refused letter.
    if (IsFailureFirstLevelTutorialView()) return;
    _platter->UpdatePath(GetNode().WorldPosition());
    TryToSelect();
  } else if (count == 1) {
    _platter->CancelClickMode();
    Platter::PlaySound(0);
  } else {
    _platter->LetterReturnOnClick(*this);
  }
}

void LetterSelectView::TryToSelect() {
  if (_platter->IsActivity()) Activity ? Up() : _platter->LetterReturnOnClick(*this);
}

void LetterSelectView::Up() {
  // Kept for OnPointerClick, which reads it after the press.
  _isFailureFirstLevelTutorialView = IsFailureFirstLevelTutorialView();
  if (_isFailureFirstLevelTutorialView) return;
  _platter->LetterOnClick(*this);
  EaseTo(kSelectedScale, 1);
  AudioManager::Vibrate();
  _platter->PlayFirstLevelTutorial(this, true);
}

bool LetterSelectView::IsFailureFirstLevelTutorialView() {
  const FirstLevelTutorialView& tutorial = _platter->FirstLevelTutorialView();
  // The count serves as the position of the next letter: with two taken, it asks about position 2.
  // A refusal plays its sound and shake on each call.
  if (!tutorial.IsActivity() || tutorial.IsCurrentLetterAvailable(*this, _platter->RecruitedPanel().Count()))
    return false;
  AudioManager::Play(SoundType::SfxLetterEnterBreak);
  PunchRotation(RotationLettersAnimation::GetNewRotation(false));
  return true;
}

}  // namespace morvane::puzzle
