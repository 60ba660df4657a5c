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

}  // namespace
}  // namespace morvane::economy
