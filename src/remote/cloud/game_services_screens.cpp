/*
 * Builds the rows of the achievement and leaderboard windows from what the game services hold and
 * hands them to the dialogs. Both screens open only for a signed-in player when they are called
 * through ShowAchievementsUI and ShowLeaderBoard. The rows are made anew at each call, so a window
 * shows the state at the time it was opened.
 */
#include <fmt/format.h>

#include "dialogs/game_services/game_services_dialogs.h"
#include "frame/localization/localized.h"
#include "frame/settings/build_settings.h"
#include "platform/game_services/game_services.h"
#include "remote/cloud/achievement_controller.h"
#include "remote/cloud/state_game_controller.h"

// The game services' screens. On the desktop they are plain windows of the game, filled from what the services hold.
namespace morvane::remote {
namespace {

using Type = AchievementController::AchievementType;

// The country of each achievement, by its flag's code; the last one is the coins'.
constexpr std::array<std::string_view, AchievementController::kCount - 1> kCountries{
    "de", "it", "br", "za", "cn", "es", "ru", "th", "fr", "us", "in", "au", "tr", "dz", "gb"};

// The coins must be dealt with first: their enum value, 15, lies past the end of kCountries, which
// has 15 entries with indices 0 to 14.
dialogs::AchievementRow Row(Type type, float progress) {
  if (type == Type::AchievementManyCoins) {
    return {.icon = "ui/coin",
            .name = "achievement_many_coins",
            .detail = ui::Text("achievement_many_coins_body", frame::Settings::kAchievementManyCoins),
            .progress = progress};
  }
  // The index is the enum's value, so kCountries follows the enum and not the order of the
  // journey. AchievementSpain is 5, which gives "es" and the icon "flags/es".
  const std::string code(kCountries[static_cast<size_t>(type)]);
  const std::string country = frame::Localized::Instance().GetLanguageText(code);
  // Progress counts in percent. At 100 Spain's detail is the text "es_completed"; at 99 it is
  // still the general one with the country's name put in.
  return {.icon = "flags/" + code,
          .name = ui::Literal(country),
          .detail = progress >= 100 ? ui::Text(code + "_completed") : ui::Text("achievement_country_todo", country),
          .progress = progress};
}

}  // namespace

void GameStatePlatform::ShowAchievementsUI() {
  const platform::GameServicesClient& services = platform::GameServices();
  if (!services.IsAuthenticated()) return;
  const std::map<std::string, float> progress = services.Achievements();
  std::vector<dialogs::AchievementRow> rows;
  // In the order of the journey, and the coins last.
  for (Type type : AchievementController::Achievements) {
    const auto found = progress.find(std::string(AchievementController::Key(type)));
    // An achievement that the services do not list still gets its row, with progress 0.
    rows.push_back(Row(type, found == progress.end() ? 0.f : found->second));
  }
  const auto coins = progress.find(std::string(AchievementController::Key(Type::AchievementManyCoins)));
  rows.push_back(Row(Type::AchievementManyCoins, coins == progress.end() ? 0.f : coins->second));
  dialogs::ShowAchievementsDialog(std::move(rows));
}

void GameStatePlatform::ShowLeaderBoard() {
  if (platform::GameServices().IsAuthenticated()) ShowLeaderBoardPlatform();
}

// Does not check the sign-in itself; ShowLeaderBoard does that before calling it.
void GameStatePlatform::ShowLeaderBoardPlatform() {
  std::vector<dialogs::LeaderboardRow> rows;
  for (const auto& [player, score] : platform::GameServices().Scores(AchievementController::kLeaderboard)) {
    // The player's own row is found by comparing names, and then shows a text of the game in place
    // of the name.
    const bool isPlayer = player == platform::GameServices().PlayerName();
    rows.push_back(
        {.name = isPlayer ? ui::Text("leaderboard_you") : ui::Literal(player), .score = score, .isPlayer = isPlayer});
  }
  dialogs::ShowLeaderboardDialog(std::move(rows));
}

}  // namespace morvane::remote
