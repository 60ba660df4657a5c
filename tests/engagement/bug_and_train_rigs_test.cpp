#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/rig/skeleton.h"

namespace morvane {
namespace {

struct Guest {
  std::string_view rig;
  // Every clip that the level's visitors and trains play on it; the first ones loop.
  std::vector<std::string_view> loops;
  std::vector<std::string_view> once;
  // Whether its flight beats its wings to the flutter sound. The others have a flight sound of their own, which a
  // wing beat would start again on top of itself.
  bool flutters;
};

const std::array<Guest, 4> kGuests{{
    {"ladybug", {"idle", "fly"}, {"action", "ready to jump_fly", "back from jump_fly"}, false},
    {"butterfly", {"idle", "fly"}, {"action", "idle2fly", "fly2idle"}, true},
    {"golden_butterfly", {"idle", "fly"}, {"action", "idle2fly", "fly2idle"}, true},
    {"train", {"idle", "drive"}, {}, false},
}};

std::vector<PartPose> PosesAt(const Skeleton& skeleton, const Clip& clip, float time) {
  std::vector<PartPose> poses;
  for (const Skeleton::Part& part : skeleton.parts) poses.push_back(part.rest);
  clip.Apply(time, poses);
  return poses;
}

// Turns that look the same: a whole round, or for a wheel a sixth of one, as its six spokes repeat.
float TurnLeft(std::string_view part, float degrees) {
  const float round = part.starts_with("wheel") ? 60.f : 360.f;
  const float left = std::fmod(std::abs(degrees), round);
  return std::min(left, round - left);
}

TEST(BugAndTrainRigs, HaveTheClipsTheirCodePlaysAndBeatWingsOnlyInTheButterfliesFlight) {
  log::Capture log;
  for (const Guest& guest : kGuests) {
    const Skeleton& skeleton = Skeleton::Named(guest.rig);
    EXPECT_TRUE(skeleton.blink) << guest.rig << " never blinks";
    for (const auto& names : {guest.loops, guest.once}) {
      for (const std::string_view name : names) {
        const auto clip = skeleton.clips.find(name);
        ASSERT_NE(clip, skeleton.clips.end()) << guest.rig << " cannot play \"" << name << "\"";
        EXPECT_GT(clip->second.length, 0) << guest.rig << " " << name;
        const auto beats = std::ranges::count(clip->second.events, std::string_view("wings"), &Clip::Cue::name);
        EXPECT_EQ(beats > 0, guest.flutters && name == "fly") << guest.rig << " " << name << " beats " << beats;
      }
    }
  }
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

// A looping clip ends where it starts, or the character jumps at every round.
TEST(BugAndTrainRigs, LoopsEndInThePoseTheyStartIn) {
  for (const Guest& guest : kGuests) {
    const Skeleton& skeleton = Skeleton::Named(guest.rig);
    for (const std::string_view name : guest.loops) {
      const auto clip = skeleton.clips.find(name);
      ASSERT_NE(clip, skeleton.clips.end()) << guest.rig << " " << name;
      const std::vector<PartPose> start = PosesAt(skeleton, clip->second, 0);
      const std::vector<PartPose> end = PosesAt(skeleton, clip->second, clip->second.length);
      for (size_t part = 0; part < start.size(); ++part) {
        const std::string& partName = skeleton.parts[part].name;
        const std::string where = fmt::format("{} {}: {}", guest.rig, name, partName);
        EXPECT_NEAR(start[part].alpha, end[part].alpha, 1e-3) << where;
        // What cannot be seen at the seam may be anywhere.
        if (start[part].alpha <= 0) continue;
        EXPECT_NEAR(start[part].position.x, end[part].position.x, 1e-2) << where;
        EXPECT_NEAR(start[part].position.y, end[part].position.y, 1e-2) << where;
        EXPECT_NEAR(start[part].scale.x, end[part].scale.x, 1e-3) << where;
        EXPECT_NEAR(start[part].scale.y, end[part].scale.y, 1e-3) << where;
        EXPECT_LT(TurnLeft(partName, end[part].rotation - start[part].rotation), 1e-2) << where;
        const Sprite* first = start[part].sprite;
        const Sprite* last = end[part].sprite;
        EXPECT_TRUE(first && last ? *first == *last : first == last) << where << " changes its picture";
      }
    }
  }
}

}  // namespace
}  // namespace morvane
