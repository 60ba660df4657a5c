#pragma once

#include <functional>

#include "engine/core/event.h"
#include "remote/config/remote_configs_helper.h"
#include "remote/config/remote_values.h"

namespace morvane {
template <class T>
class Task;
}

namespace morvane::platform {
class RemoteConfigClient;
}

namespace morvane::remote {

// The remote parameters, kept up to date. From the moment it is made each has the text that an earlier run last
// accepted, or else its default. A fetch parses new texts on a worker, and commits and stores them on the main loop.
class RemoteConfigsManager : public RemoteValues, public Object {
 public:
  explicit RemoteConfigsManager(RemoteConfigsHelper::Download download);

  // Fetches once `isReady` holds. It does nothing while a fetch is under way. When a document could not be
  // downloaded nothing of that fetch is committed, and the next one parses and commits even if it brings nothing new.
  // The client must outlive the fetch.
  void Synchronization(platform::RemoteConfigClient& client, std::function<bool()> isReady);

  // Subscribes to the event below, and also calls back at once if a fetch has already succeeded.
  Subscription SubscribeEventUpdateChangeStateValuesEvent(Owner owner, Action callback);

  // Raised after the commits of a fetch that brought something new.
  Event<> UpdateChangeStateValuesEvent;

 private:
  void SetDefaultsValue();
  Task<void> RunCycle(platform::RemoteConfigClient* client, std::function<bool()> isReady);
  Task<bool> FetchAndActivate(platform::RemoteConfigClient* client);
  Task<void> UpdateState();
  void ParseConfigs(const platform::RemoteConfigClient& client);
  bool TryParse(ShellRemoteConfig& shell, const std::string& text);

  RemoteConfigsHelper _documents;
  bool _canSynchronize = true;
  bool _isInitDefaultValue = false;
  bool _isWasThereAtLeastOneSynchronization = false;
  bool _isUpdateOwed = false;
};

// The game's own, made on first use, for the main loop:
//
//   const int cost = remote::Config().MvHintCost.Value();
//   const auto ranks = remote::Config().MvSkillPointsRanges.Data();
RemoteConfigsManager& Config();

}  // namespace morvane::remote
