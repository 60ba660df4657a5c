#pragma once

#include <string>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "frame/pools/base_pool.h"
#include "presentation/audio/sound_handle.h"
#include "presentation/audio/sound_type.h"

namespace morvane {
class Rig;
}

// Views over a rig on the same node, which they find on first use.
namespace morvane::presentation {

// Plays named clips of its rig.
class BaseAnimation : public Component {
 public:
  // Stops whatever plays and starts this clip from its beginning.
  void PlayAnimation(std::string_view nameAnimation, bool loop);
  // Seconds; 0 for a clip the rig lacks.
  float DurationAnimation(std::string_view nameAnimation) const;

  morvane::Rig& SkeletonGraphic() const;
  Node& RectTransform() const { return GetNode(); }

 private:
  mutable Ref<morvane::Rig> _rig;
};

// The finger of a tutorial: fades in, taps, and tells its owner each time the tap is over.
class FingerAnimation : public BaseAnimation {
 public:
  explicit FingerAnimation(std::string nameAnimation = "tap") : nameAnimation(std::move(nameAnimation)) {}

  virtual void PlayAnimation();
  void Hide();
  // Runs every time the clip completes, until replaced.
  void SetCompleteAnimation(Action action) { _completeAnimation = std::move(action); }

  Node& CanvasGroup() const { return GetNode(); }

 protected:
  std::string nameAnimation;

 private:
  void OnStart() override;

  Action _completeAnimation;
  Tween _fade;
};

// A firework from a pool, that bangs once and goes back by itself.
class FireworkAnimation : public frame::BaseObject<FireworkAnimation> {
 public:
  void PlayAnimation();

  std::string nameAnimation = "burst";

 private:
  void OnCreate() override;
  void Clear() override;

  Ref<morvane::Rig> _rig;
};

// Plays sounds at named events of its rig's clips.
class AnimationEventSoundSkeleton : public Component {
 public:
  struct AnimationEventSetting {
    std::string NameEvent;
    presentation::SoundType SoundType;
  };

  std::vector<AnimationEventSetting> animationEventSettings;
  bool isActivitySound = true;
  // Each sound cuts the one before it short.
  bool isStopPreviousSoundBeforePlay = false;

  void SetStateSound(bool isActivity);
  void StopCurrentSound();

 private:
  void OnStart() override;
  void OnEvent(std::string_view name);

  SoundHandle _sound;
};

}  // namespace morvane::presentation
