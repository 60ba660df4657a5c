/*
 * Plays the logo's clips by type and returns to the idle clip whenever another one has completed.
 */
#include "dialogs/account/social_platform_skeleton.h"

#include <array>

#include "engine/rig/rig.h"

namespace morvane::dialogs {
namespace {

using Type = SocialPlatformSkeleton::SocialPlatformSkeletonType;

struct Clip {
  std::string_view name;
  bool loop;
};

// By type: only the idle one goes round.
constexpr std::array<Clip, 3> kClips{{{"idle", true}, {"show", false}, {"action", false}}};

}  // namespace

void SocialPlatformSkeleton::PlayAnimation(SocialPlatformSkeletonType type) {
  const Clip& clip = kClips[static_cast<size_t>(type)];
  BaseAnimation::PlayAnimation(clip.name, clip.loop);
}

void SocialPlatformSkeleton::OnStart() {
  SkeletonGraphic().Completed.Subscribe(this, [this](std::string_view clip) {
    // A tap plays "action" once, its end lands here and idle takes over. Idle itself is passed
    // over, so its loop is not restarted from here.
    if (clip != kClips[static_cast<size_t>(Type::Idle)].name) PlayAnimation(Type::Idle);
  });
}

}  // namespace morvane::dialogs
