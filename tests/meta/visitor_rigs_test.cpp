#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <string_view>

#include "engine/core/log.h"
#include "engine/rig/skeleton.h"

namespace morvane {
namespace {

constexpr std::array<std::string_view, 5> kVisitors{"visitor_student", "visitor_artist", "visitor_guard",
                                                    "visitor_captain", "visitor_nonna"};
// The clips that the kitchen and the order windows play.
constexpr std::array<std::string_view, 5> kClips{"idle", "happy", "sad", "sad_idle", "happy_finish"};
// Parts that hang from a joint of their parent: they may turn about it, never move away from it.
constexpr std::array<std::string_view, 8> kJoints{"head",      "hat",           "arm_left",  "forearm_left",
                                                  "hand_left", "forearm_right", "arm_right", "hand_right"};
// Of each group, one is shown at a time: a face never has two mouths, nor eyes both open and shut.
constexpr std::array<std::string_view, 3> kEyes{"eyes", "eyes_shut", "eyes_happy"};
constexpr std::array<std::string_view, 4> kMouths{"mouth", "mouth_happy", "mouth_sad", "mouth_oh"};
constexpr float kSampleSeconds = 1 / 240.f;

size_t PartOf(const Skeleton& skeleton, std::string_view name) {
  const std::optional<size_t> part = skeleton.FindPart(name);
  if (!part) ADD_FAILURE() << skeleton.name << " has no " << name;
  return part.value_or(0);
}

std::vector<PartPose> PosesAt(const Skeleton& skeleton, const Clip& clip, float time) {
  std::vector<PartPose> poses;
  for (const Skeleton::Part& part : skeleton.parts) poses.push_back(part.rest);
  clip.Apply(time, poses);
  return poses;
}

template <size_t N>
float ShownAlpha(const Skeleton& skeleton, const std::vector<PartPose>& poses,
                 const std::array<std::string_view, N>& group) {
  float sum = 0;
  for (const std::string_view name : group) sum += poses[PartOf(skeleton, name)].alpha;
  return sum;
}

// Walks every visitor's clips through their whole length. The measure's largest value in a clip, whatever it is,
// must stay within the tolerance; it is reported once, at the moment it is largest.
using Measure = std::function<float(const Skeleton&, const std::vector<PartPose>&)>;

void ExpectEveryMomentWithin(std::string_view what, const Measure& measure, float tolerance) {
  log::Capture log;
  for (const std::string_view visitor : kVisitors) {
    const Skeleton& skeleton = Skeleton::Named(visitor);
    for (const std::string_view name : kClips) {
      const auto clip = skeleton.clips.find(name);
      ASSERT_NE(clip, skeleton.clips.end()) << visitor << " cannot play " << name;
      float worst = 0;
      float worstTime = 0;
      for (float time = 0; time <= clip->second.length + kSampleSeconds; time += kSampleSeconds) {
        const float value = measure(skeleton, PosesAt(skeleton, clip->second, time));
        if (value > worst) std::tie(worst, worstTime) = std::pair(value, time);
      }
      EXPECT_LE(worst, tolerance) << visitor << ": " << what << " in " << name << " at " << worstTime;
    }
  }
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST(VisitorRigs, HandsArmsHeadsAndHatsStayOnTheirJointsThroughEveryClip) {
  for (const std::string_view joint : kJoints) {
    ExpectEveryMomentWithin(
        fmt::format("{} leaves its joint", joint),
        [joint](const Skeleton& skeleton, const std::vector<PartPose>& poses) {
          const size_t part = PartOf(skeleton, joint);
          EXPECT_TRUE(skeleton.parts[part].parent) << skeleton.name << ": " << joint << " hangs from nothing";
          return std::abs(glm::length(poses[part].position) - glm::length(skeleton.parts[part].rest.position));
        },
        0.01f);
  }
}

TEST(VisitorRigs, AFaceShowsOnePairOfEyesAndOneMouthAtEveryMoment) {
  ExpectEveryMomentWithin(
      "the eyes shown do not add up to one pair",
      [](const Skeleton& skeleton, const std::vector<PartPose>& poses) {
        return std::abs(ShownAlpha(skeleton, poses, kEyes) - 1);
      },
      0.001f);
  ExpectEveryMomentWithin(
      "the mouths shown do not add up to one",
      [](const Skeleton& skeleton, const std::vector<PartPose>& poses) {
        return std::abs(ShownAlpha(skeleton, poses, kMouths) - 1);
      },
      0.001f);
  for (const std::string_view visitor : kVisitors) {
    const Skeleton& skeleton = Skeleton::Named(visitor);
    for (const auto& group : {std::vector(kEyes.begin(), kEyes.end()), std::vector(kMouths.begin(), kMouths.end())}) {
      for (const std::string_view face : group) {
        EXPECT_TRUE(skeleton.parts[PartOf(skeleton, face)].sprite) << visitor << " has nothing to show as " << face;
      }
    }
  }
}

}  // namespace
}  // namespace morvane
