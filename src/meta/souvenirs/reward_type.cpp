/*
 * Builds a souvenir's asset names from one table indexed by the enum's value, so picture and rig
 * share a stem.
 */
#include "meta/souvenirs/reward_type.h"

#include <array>

namespace morvane::meta {
namespace {

// Follows the order of RewardType: Buddha, value 2, gives "umbrella".
std::string ArtName(RewardType type) {
  static constexpr std::array<const char*, kRewardCount> kNames{
      "wine",   "mask",   "umbrella", "carpet", "bull",   "vase",    "boomerang",   "elephant",
      "issues", "turret", "beer_mug", "watch",  "monaci", "samovar", "refrigerator"};
  return kNames.at(static_cast<size_t>(type));
}

}  // namespace

std::string RewardSprite(RewardType type) { return "souvenirs/" + ArtName(type); }

std::string RewardRig(RewardType type) { return "souvenir_" + ArtName(type); }

}  // namespace morvane::meta
