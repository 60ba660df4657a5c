/*
 * Stores achievement progress locally, then passes it to the game services if the player is signed
 * in. SocialInSuccess replays the stored progress through the same Report, which makes a sign-in
 * catch up on what was skipped. Errors from the services are turned into analytics reports and do
 * not reach the caller.
 */
#include "remote/cloud/achievement_controller.h"

#include <exception>

#include "analytics/reports/error_reports.h"
#include "engine/util/enums.h"
#include "frame/storage/prefs.h"
#include "platform/game_services/game_services.h"

namespace morvane::remote {
namespace {

using Type = AchievementController::AchievementType;

// The game services' ids, which the build fixes.
constexpr std::array<std::string_view, AchievementController::kCount> kKeys{
    "achievement_germany", "achievement_italy",         "achievement_brazil",         "achievement_south_africa",
    "achievement_china",   "achievement_spain",         "achievement_russia",         "achievement_thailand",
    "achievement_france",  "achievement_united_states", "achievement_india",          "achievement_australia",
    "achievement_turkey",  "achievement_algeria",       "achievement_united_kingdom", "achievement_many_coins"};

}  // namespace

// The enum's value is the index into kKeys, so both lists must keep the same order and length.
std::string_view AchievementController::Key(AchievementType type) { return kKeys[static_cast<size_t>(type)]; }

const std::array<Type, 15> AchievementController::Achievements{
    Type::AchievementItaly,  Type::AchievementSouthAfrica, Type::AchievementThailand,    Type::AchievementTurkey,
    Type::AchievementSpain,  Type::AchievementAlgeria,     Type::AchievementAustralia,   Type::AchievementIndia,
    Type::AchievementBrazil, Type::AchievementFrance,      Type::AchievementGermany,     Type::AchievementUnitedKingdom,
    Type::AchievementChina,  Type::AchievementRussia,      Type::AchievementUnitedStates};

void AchievementController::ReportProgress(AchievementType type, float progress) {
  // Stored before the sending, so the progress is kept even when Report returns early or the
  // services throw.
  frame::Prefs::Instance().SetProgressAchievement(Key(type), progress);
  Report(Key(type), progress);
}

void AchievementController::Report(std::string_view id, float progress) {
  platform::GameServicesClient& services = platform::GameServices();
  if (!services.IsAuthenticated()) return;
  try {
    services.ReportProgress(id, progress);
  } catch (const std::exception& error) {
    analytics::HandledErrorInfoReportEvent::Send("AchievementController.ReportProgress", &error,
                                                 {{"id", fmt::format("{}", progress)}});
  }
}

void AchievementController::SocialInSuccess() {
  for (const std::string_view id : kKeys) {
    // Progress of 0 means that there is nothing to send. Report catches its own errors, so one
    // failing id does not stop the ones after it.
    if (const float progress = frame::Prefs::Instance().GetProgressAchievement(id); progress > 0) Report(id, progress);
  }
}

void AchievementController::ReportScore() {
  platform::GameServicesClient& services = platform::GameServices();
  if (!services.IsAuthenticated()) return;
  try {
    // The score is one above the stored level: a current level of 0 is reported as 1.
    services.ReportScore(kLeaderboard, frame::Prefs::Instance().CurrentLevel() + 1);
  } catch (const std::exception& error) {
    analytics::HandledErrorInfoReportEvent::Send("AchievementController.ReportScore", &error);
  }
}

}  // namespace morvane::remote
