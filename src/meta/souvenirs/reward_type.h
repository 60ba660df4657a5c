#pragma once

#include <string>

namespace morvane::meta {

// The souvenir of each country, in the order of the journey. Brazil's is a football cup, China's a panda and
// Thailand's a painted paper umbrella (its value keeps an older name, which the reports send).
enum class RewardType {
  Wine,
  Mask,
  Buddha,
  Carpet,
  Bull,
  Vase,
  Boomerang,
  Elephant,
  Issues,
  Turret,
  BeerMug,
  Watch,
  Monaci,
  Samovar,
  Refrigerator,
};

inline constexpr int kRewardCount = static_cast<int>(RewardType::Refrigerator) + 1;

// Its square picture, and its rig, which has the clips "idle", "show", "action" and "hide".
std::string RewardSprite(RewardType type);
std::string RewardRig(RewardType type);

}  // namespace morvane::meta
