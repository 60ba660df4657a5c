#pragma once

#include <array>
#include <string_view>

#include "frame/registry/singleton.h"

namespace morvane::remote {

// Reports the player's achievements and their place on the leaderboard to the game services. Progress is also kept
// here, so that what was earned while signed out is sent at the next sign-in.
class AchievementController : public frame::Singleton<AchievementController> {
 public:
  enum class AchievementType {
    AchievementGermany,
    AchievementItaly,
    AchievementBrazil,
    AchievementSouthAfrica,
    AchievementChina,
    AchievementSpain,
    AchievementRussia,
    AchievementThailand,
    AchievementFrance,
    AchievementUnitedStates,
    AchievementIndia,
    AchievementAustralia,
    AchievementTurkey,
    AchievementAlgeria,
    AchievementUnitedKingdom,
    AchievementManyCoins,
  };

  static constexpr std::string_view kLeaderboard = "leaderboard_levels";
  static constexpr int kCount = 16;

  // The achievement of each country, in the order of the journey.
  static const std::array<AchievementType, 15> Achievements;
  // The game services' id of an achievement.
  static std::string_view Key(AchievementType type);

  void ReportProgress(AchievementType type, float progress);
  // Whatever was earned before is sent again.
  void SocialInSuccess();
  // The level that the player has reached.
  void ReportScore();

 private:
  friend Singleton;
  AchievementController() = default;

  static void Report(std::string_view id, float progress);
};

}  // namespace morvane::remote
