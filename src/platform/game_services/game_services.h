#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace morvane::platform {

// The platform's game services: sign-in, saved games, achievements and a leaderboard. On the desktop they live in the
// cloud folder of the services, so two data folders that share it are two devices of one player. Answers come in a
// later frame, on the main loop.
class GameServicesClient {
 public:
  virtual ~GameServicesClient() = default;

  virtual void Authenticate(std::function<void(bool)> onAnswer) = 0;
  virtual bool IsAuthenticated() const = 0;
  // The signed-in player's name on the leaderboards.
  virtual std::string PlayerName() const = 0;

  // The saved game's bytes: empty for one never written, nothing when it could not be read.
  virtual void Read(std::string_view name, std::function<void(std::optional<std::string>)> onAnswer) = 0;
  // Replaces the saved game whole, or leaves it as it was.
  virtual void Commit(std::string_view name, std::string_view bytes, std::string_view description) = 0;

  virtual void ReportProgress(std::string_view achievementId, float progress) = 0;
  virtual void ReportScore(std::string_view leaderboardId, int64_t score) = 0;
  // What the platform's own screens would show.
  virtual std::map<std::string, float> Achievements() const = 0;
  virtual std::map<std::string, int64_t> Scores(std::string_view leaderboardId) const = 0;
};

// The one client of the run.
GameServicesClient& GameServices();

}  // namespace morvane::platform
