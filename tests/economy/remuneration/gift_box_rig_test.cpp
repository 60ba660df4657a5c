#include <gmock/gmock.h>

#include "economy/remuneration/remuneration_view.h"
#include "engine/rig/skeleton.h"

namespace morvane::economy {
namespace {

using GiftSkeletonType = RemunerationBoxSkeleton::GiftSkeletonType;

// The presentation plays every clip of the box by name and dresses it by skin: a name the rig lacks leaves the box in
// the wrong colours, or standing still with its lid shut.
TEST(GiftBoxRig, HasEverySkinAndClipThatThePresentationNames) {
  const Skeleton& rig = Skeleton::Named("gift_box");
  for (const BoxSkeletonType box : {BoxSkeletonType::YellowGift, BoxSkeletonType::VioletGift, BoxSkeletonType::Chest}) {
    const std::string_view skin = RemunerationBoxSkeleton::Skin(box);
    const auto found = rig.skins.find(skin);
    ASSERT_NE(found, rig.skins.end()) << skin;
    // A box is itself only when its body, lid, ribbon and bow all change with it.
    for (const char* part : {"body", "lid", "bow", "ribbon"}) {
      const std::optional<size_t> index = rig.FindPart(part);
      ASSERT_TRUE(index) << part;
      EXPECT_TRUE(found->second.contains(*index)) << skin << " leaves the " << part << " as it was";
    }
  }
  for (int type = 0; type <= static_cast<int>(GiftSkeletonType::ClosedHide); ++type) {
    const std::string_view clip = RemunerationBoxSkeleton::Animation(static_cast<GiftSkeletonType>(type));
    EXPECT_TRUE(rig.clips.contains(clip)) << clip;
  }
}

// Clips move the parts away from where they rest. A shut box keeps its lid on the body: nudged as the box jumps for a
// tap, but never hanging high above it, and always there to be seen.
TEST(GiftBoxRig, KeepsTheLidOnTheBoxWhileItIsShut) {
  constexpr float kLift = 20;
  const Skeleton& rig = Skeleton::Named("gift_box");
  const std::optional<size_t> lid = rig.FindPart("lid");
  ASSERT_TRUE(lid);
  for (const GiftSkeletonType type : {GiftSkeletonType::Idle, GiftSkeletonType::IdleClosedForClick,
                                      GiftSkeletonType::Show, GiftSkeletonType::ClosedHide}) {
    const std::string_view name = RemunerationBoxSkeleton::Animation(type);
    const Clip& clip = rig.clips.find(name)->second;
    for (float time = 0; time <= clip.length; time += clip.length / 20) {
      std::vector<PartPose> poses;
      for (const Skeleton::Part& part : rig.parts) poses.push_back(part.rest);
      clip.Apply(time, poses);
      const Vec2 moved = poses[*lid].position - rig.parts[*lid].rest.position;
      EXPECT_LE(glm::length(moved), kLift) << name << " at " << time;
      EXPECT_EQ(poses[*lid].alpha, 1) << name << " at " << time;
    }
  }
}

}  // namespace
}  // namespace morvane::economy
