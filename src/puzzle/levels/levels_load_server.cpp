/*
 * Works off one queue of levels: LoadingLevelsIfNeed fills it, and an endless coroutine fetches
 * the front key over HTTP and hands the text to the store. StartCall starts that coroutine and
 * subscribes to config changes, each of which queues the coming levels and restarts the clean-up.
 * Both take their set from BuildVersion, so what is fetched and what is kept agree.
 */
#include "puzzle/levels/levels_load_server.h"

#include <algorithm>

#include "engine/io/http.h"
#include "engine/util/strings.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/prefs.h"
#include "frame/world/countries.h"
#include "meta/travel/grand_tour_logic_mechanic.h"
#include "puzzle/levels/levels_manager.h"
#include "remote/config/remote_configs_manager.h"

namespace morvane::puzzle {
namespace {

constexpr http::Limits kLevelLimits{.bytes = 256 << 10};

LevelsData& Store() { return LevelsManager::Instance().UsualLevelsData; }

int MvLvlBuildVersion(frame::Language language) {
  auto& config = remote::Config();
  // The language's value is the index, so the entries must stand in the enum's order; operator[]
  // checks no bounds.
  const std::array byLanguage{&config.MvLvlBuildVersionEn, &config.MvLvlBuildVersionDe, &config.MvLvlBuildVersionFr,
                              &config.MvLvlBuildVersionEs, &config.MvLvlBuildVersionPt, &config.MvLvlBuildVersionRu,
                              &config.MvLvlBuildVersionIt};
  return byLanguage[static_cast<size_t>(language)]->Value();
}

std::string AddressOf(const LevelKey& key) {
  std::string address = remote::Config().MvLvlBuildUrl.Value();
  address = strings::Replace(address, "%lang%", strings::ToLower(ToString(key.language)));
  address = strings::Replace(address, "%version%", fmt::to_string(key.version));
  return strings::Replace(address, "%index%", fmt::to_string(key.level));
}

}  // namespace

int LevelsLoadServer::BuildVersion() {
  const frame::Language language = frame::Prefs::Instance().CurrentLanguage();
  // With 7 in the config and 9 in the package this is 9, so a config that lags behind the package
  // asks for no older set.
  return std::max(MvLvlBuildVersion(language), Store().PackagedVersion(language));
}

Task<> LevelsLoadServer::StartCall(frame::BreakerHelper& breaker) {
  remote::Config().SubscribeEventUpdateChangeStateValuesEvent(this, [this] { SyncActivate(); });
  Spawn(this, DownloadForever());
  co_await breaker.Await();
}

void LevelsLoadServer::SyncActivate() {
  LoadingLevelsIfNeed(frame::Prefs::Instance().CurrentLevel());
  // An older clean-up would take what is now the newest set for one to delete.
  _cleanUp.Cancel();
  _cleanUp = Spawn(this, Store().DeleteUnnecessary(BuildVersion()));
}

void LevelsLoadServer::LoadingLevelsIfNeed(int currentLevel) {
  const frame::Language language = frame::Prefs::Instance().CurrentLanguage();
  const int version = BuildVersion();
  // The current level and the configured number after it: with 5, level 10 asks for 10 to 15.
  // Limiting before the addition keeps a huge value from overflowing.
  int wanted = std::min(remote::Config().MvCountCacheLevels.Value(), frame::Countries::kGameLevelCount) + 1;
  // Levels that need no download use up `wanted` too, so it measures a stretch ahead and not a
  // number of downloads.
  for (int level = currentLevel; wanted > 0 && level < frame::Countries::kGameLevelCount; ++level, --wanted) {
    AddInQueueLevel({language, version, level});
  }
  // The grand tour's levels lie after the last town, and come from its queue in order.
  auto* grandTour = frame::Services().Find<meta::GrandTourLogicMechanic>();
  if (wanted <= 0 || !grandTour) return;
  const std::vector<int>& tour = grandTour->Levels();
  for (int i = 0; i < wanted && i < static_cast<int>(tour.size()); ++i) AddInQueueLevel({language, version, tour[i]});
}

void LevelsLoadServer::AddInQueueLevel(const LevelKey& key) {
  // The key being fetched is still at the front, so it is found here and not queued twice.
  if (!Store().IsLevelFile(key) && std::ranges::find(_queue, key) == _queue.end()) _queue.push_back(key);
}

Task<> LevelsLoadServer::DownloadForever() {
  while (true) {
    co_await While([this] { return _queue.empty(); });
    // A copy, as pop_front destroys the element before SaveIfValid needs the key.
    const LevelKey key = _queue.front();
    const http::Response response = co_await http::Get(AddressOf(key), kLevelLimits);
    _queue.pop_front();
    if (response.Ok()) Store().SaveIfValid(response.body, key);
  }
}

}  // namespace morvane::puzzle
