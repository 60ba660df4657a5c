/*
 * Drives a rig's clips and reacts to what the rig reports: a completed clip runs the finger's
 * action, and a clip event plays a sound. BaseAnimation needs a rig on its node and does not check
 * for one, while the sound component without a rig just stays silent. A firework adds its own rig
 * and returns itself to its pool by a timer.
 */
#include "presentation/animations/skeleton_animations.h"

#include "engine/core/log.h"
#include "engine/rig/rig.h"
#include "engine/tween/tweens.h"
#include "frame/registry/manager_singletons.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/vfx/vfx_manager.h"

namespace morvane::presentation {
namespace {

constexpr float kFadeSeconds = 0.3f;

bool IsRemunerationShowing() {
  const auto* vfx = frame::Services().Find<VfxManager>();
  return vfx && vfx->IsActivityRemuneration();
}

}  // namespace

Rig& BaseAnimation::SkeletonGraphic() const {
  if (!_rig) _rig = GetNode().Get<Rig>();
  return *_rig;
}

void BaseAnimation::PlayAnimation(std::string_view nameAnimation, bool loop) {
  SkeletonGraphic().Clear();
  SkeletonGraphic().Play(nameAnimation, loop ? Rig::Repeat::Loop : Rig::Repeat::Once);
}

float BaseAnimation::DurationAnimation(std::string_view nameAnimation) const {
  return SkeletonGraphic().HasClip(nameAnimation) ? SkeletonGraphic().ClipLength(nameAnimation) : 0;
}

void FingerAnimation::OnStart() {
  SkeletonGraphic().Completed.Subscribe(this, [this](std::string_view clip) {
    // Other clips of this rig, started through the base class, complete here too; only the
    // finger's own counts.
    if (clip == nameAnimation) Call(_completeAnimation);
  });
}

void FingerAnimation::PlayAnimation() {
  _fade.Kill();
  _fade = tween::Fade(CanvasGroup(), 1, kFadeSeconds);
  BaseAnimation::PlayAnimation(nameAnimation, false);
}

// Only the alpha changes: the clip runs on, and its completion can still call the action.
void FingerAnimation::Hide() {
  _fade.Kill();
  _fade = tween::Fade(CanvasGroup(), 0, kFadeSeconds);
}

void FireworkAnimation::OnCreate() {
  GetNode().SetTakesInput(false);
  _rig = GetNode().Add<Rig>("firework");
}

void FireworkAnimation::PlayAnimation() {
  AudioManager::Play(SoundType::SfxFireWorks);
  _rig->Clear();
  _rig->Play(nameAnimation);
  tween::After(this, _rig->ClipLength(nameAnimation), [this] { ReturnInPool(); }).SetUnscaled();
}

void FireworkAnimation::Clear() {
  // Cancels the pending return as well; left running, it could give the firework back again after
  // its reuse.
  tween::KillAll(this);
  _rig->Clear();
}

void AnimationEventSoundSkeleton::OnStart() {
  if (auto* rig = GetNode().Get<Rig>()) {
    rig->ClipEvent.Subscribe(this, [this](std::string_view name) { OnEvent(name); });
  }
}

void AnimationEventSoundSkeleton::OnEvent(std::string_view name) {
  if (!isActivitySound || animationEventSettings.empty()) return;
  // The first entry for a name wins. Events silenced here return before StopCurrentSound, so a
  // sound already playing goes on.
  const auto setting = std::ranges::find(animationEventSettings, name, &AnimationEventSetting::NameEvent);
  if (setting == animationEventSettings.end() || IsRemunerationShowing()) return;
  if (!isStopPreviousSoundBeforePlay) return AudioManager::Play(setting->SoundType);
  StopCurrentSound();
  _sound = AudioManager::PlaySound(setting->SoundType, false);
}

void AnimationEventSoundSkeleton::SetStateSound(bool isActivity) {
  isActivitySound = isActivity;
  if (!isActivity && isStopPreviousSoundBeforePlay) StopCurrentSound();
}

void AnimationEventSoundSkeleton::StopCurrentSound() { _sound.StopMoment(); }

}  // namespace morvane::presentation
