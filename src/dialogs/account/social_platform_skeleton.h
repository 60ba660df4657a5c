#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace morvane::dialogs {

// The social network's logo in the sign-in offer: it pops in with the window, breathes while the player reads, and
// jumps when tapped. Both moves fall back to the breathing.
class SocialPlatformSkeleton : public Component {
 public:
  enum class SocialPlatformSkeletonType { Idle, Show, Action };

  void PlayAnimation(SocialPlatformSkeletonType type);
  SocialPlatformSkeletonType Current() const { return _current; }
  // Still, at rest, until the next animation.
  void Stop();

 private:
  void OnDisable() override { Stop(); }

  Tween _sequence;
  SocialPlatformSkeletonType _current = SocialPlatformSkeletonType::Idle;
};

}  // namespace morvane::dialogs
