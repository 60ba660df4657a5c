#pragma once

#include "presentation/animations/skeleton_animations.h"

namespace morvane::dialogs {

// The social network's logo in its offer: it pops up with the window, hops when tapped, and otherwise breathes.
class SocialPlatformSkeleton : public presentation::BaseAnimation {
 public:
  enum class SocialPlatformSkeletonType { Idle = 0, Show = 1, Action = 2 };

  void PlayAnimation(SocialPlatformSkeletonType type);

 private:
  void OnStart() override;
};

}  // namespace morvane::dialogs
