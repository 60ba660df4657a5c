#include "dialogs/account/social_platform_skeleton.h"

#include "engine/tween/tweens.h"

namespace morvane::dialogs {
namespace {

constexpr float kShowSeconds = 0.45f;
constexpr float kBreath = 1.04f;
constexpr float kBreathSeconds = 1.1f;
constexpr float kJump = 0.2f;
constexpr float kJumpDegrees = 9;
constexpr float kJumpSeconds = 0.5f;
constexpr int kJumpVibrato = 6;

}  // namespace

void SocialPlatformSkeleton::Stop() {
  _sequence.Kill();
  GetNode().SetScale(1);
  GetNode().SetRotation(0);
}

void SocialPlatformSkeleton::PlayAnimation(SocialPlatformSkeletonType type) {
  using enum SocialPlatformSkeletonType;
  Stop();
  _current = type;
  Node& logo = GetNode();
  const auto backToIdle = [this] { PlayAnimation(Idle); };
  switch (type) {
    case Idle:
      _sequence =
          tween::Scale(logo, kBreath, kBreathSeconds).SetEase(Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo);
      break;
    case Show:
      logo.SetScale(0);
      _sequence = tween::Scale(logo, 1, kShowSeconds).SetEase(Ease::OutBack).OnComplete(backToIdle);
      break;
    case Action:
      _sequence = Timeline(this)
                      .Append(tween::PunchScale(logo, kJump, kJumpSeconds, kJumpVibrato))
                      .Join(tween::PunchRotation(logo, kJumpDegrees, kJumpSeconds, kJumpVibrato))
                      .OnComplete(backToIdle);
      break;
  }
}

}  // namespace morvane::dialogs
