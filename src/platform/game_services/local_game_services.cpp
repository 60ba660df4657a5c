/*
 * Plays the platform's game services with plain files in the cloud folder. File work is done
 * during the call itself, and only the answer is put off to the next frame by Later. Achievements
 * and scores are JSON objects that Raise reads, changes and writes back whole. Every path comes
 * from ServicesPath, which throws unless the services are open, so OpenServices has to come before
 * any call that reads or writes.
 */
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/task/waits.h"
#include "engine/util/strings.h"
#include "platform/game_services/game_services.h"
#include "platform/services.h"

namespace morvane::platform {
namespace {

// The player's name on this desktop's services.
constexpr std::string_view kPlayer = "local";

std::filesystem::path Cloud(std::string_view name) { return ServicesPath("cloud") / std::string(name); }

// A missing file, broken JSON and JSON of another type all give an empty object, so callers need
// no case for the first run.
Json ReadObject(std::string_view name) {
  const std::optional<std::string> text = files::Read(Cloud(name));
  std::optional<Json> json = text ? Json::TryParse(*text) : std::nullopt;
  return json && json->IsObject() ? *json : Json::Object();
}

void WriteObject(std::string_view name, std::vector<Json::Member> members) {
  if (!files::Write(Cloud(name), Json::Object(std::move(members)).Dump() + "\n")) {
    log::Warning("The cloud folder could not take {}.", name);
  }
}

// Keeps the better of the old and the new value of a member.
template <class T>
void Raise(std::string_view file, std::string_view key, T value) {
  // With 0.5 stored, a report of 0.25 leaves it and 0.75 replaces it. A key not yet there is added
  // whatever its value, even zero. The file is written again in each case.
  std::vector<Json::Member> members = ReadObject(file).Members();
  bool found = false;
  for (auto& [name, old] : members) {
    if (name != key) continue;
    found = true;
    if (old.Float() < static_cast<float>(value)) old = Json(static_cast<double>(value));
  }
  if (!found) members.emplace_back(std::string(key), Json(static_cast<double>(value)));
  WriteObject(file, std::move(members));
}

// The answer is taken by value so that it lives in the coroutine's own frame; a reference could
// dangle by the time the next frame comes.
Task<> AnswerNextFrame(std::function<void()> answer) {
  co_await NextFrame();
  answer();
}

void Later(std::function<void()> answer) { Spawn(Owner::Process(), AnswerNextFrame(std::move(answer))); }

class LocalGameServices final : public GameServicesClient {
 public:
  void Authenticate(std::function<void(bool)> onAnswer) override {
    // The state changes at once, so IsAuthenticated may already be true before the answer arrives.
    // The answer carries the value of this call.
    _isAuthenticated = HasServices();
    Later([onAnswer = std::move(onAnswer), signedIn = _isAuthenticated] { onAnswer(signedIn); });
  }
  bool IsAuthenticated() const override { return _isAuthenticated; }

  void Read(std::string_view name, std::function<void(std::optional<std::string>)> onAnswer) override {
    const std::filesystem::path file = SaveFile(name);
    // An absent save gives empty bytes, while one that exists but cannot be read gives nothing.
    // Keep the two apart, or a caller could take a damaged save for a new game. The bytes are
    // those of now: a Commit made before the answer comes is not in it.
    std::optional<std::string> bytes = files::Exists(file) ? files::Read(file) : std::optional<std::string>("");
    Later([onAnswer = std::move(onAnswer), bytes = std::move(bytes)] { onAnswer(bytes); });
  }

  void Commit(std::string_view name, std::string_view bytes, std::string_view description) override {
    // The caller is not told of a failure. The description goes to the log in either case and is
    // not stored with the save.
    if (!files::Write(SaveFile(name), bytes)) log::Warning("The saved game could not be written.");
    log::Info("{}", description);
  }

  void ReportProgress(std::string_view achievementId, float progress) override {
    Raise("achievements.json", achievementId, progress);
  }
  void ReportScore(std::string_view leaderboardId, int64_t score) override {
    // Each leaderboard has its own file with one member per player: a score of 1200 on "best" goes
    // under "local" in scores_best.json. Devices that share the folder therefore raise the same
    // entry.
    Raise(fmt::format("scores_{}.json", leaderboardId), kPlayer, score);
  }

  std::string PlayerName() const override { return std::string(kPlayer); }

  std::map<std::string, float> Achievements() const override {
    std::map<std::string, float> progress;
    for (const auto& [id, value] : ReadObject("achievements.json").Members()) progress[id] = value.Float();
    return progress;
  }
  std::map<std::string, int64_t> Scores(std::string_view leaderboardId) const override {
    std::map<std::string, int64_t> scores;
    for (const auto& [player, value] : ReadObject(fmt::format("scores_{}.json", leaderboardId)).Members()) {
      scores[player] = value.Long();
    }
    return scores;
  }

 private:
  // Names for which files::Child gives nothing all share the one file "unnamed".
  static std::filesystem::path SaveFile(std::string_view name) {
    return Cloud("saves") / files::Child({}, name).value_or("unnamed");
  }

  bool _isAuthenticated = false;
};

}  // namespace

GameServicesClient& GameServices() {
  static LocalGameServices services;
  return services;
}

}  // namespace morvane::platform
