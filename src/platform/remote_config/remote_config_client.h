#pragma once

#include <map>
#include <memory>
#include <string>

namespace morvane::platform {

// The service that sends the game's tuning. What is fetched has no effect until it is activated. One thread at a time
// may use it.
class RemoteConfigClient {
 public:
  using Values = std::map<std::string, std::string>;

  virtual ~RemoteConfigClient() = default;

  // For the keys that the service does not send.
  virtual void SetDefaults(Values defaults) = 0;
  // Blocks, so it belongs on a worker. False when the values could not be had.
  virtual bool Fetch() = 0;
  // True when the fetched values differ from those activated before.
  virtual bool Activate() = 0;
  virtual std::string GetValue(const std::string& key) const = 0;
};

// Fetches from the publisher's `remote_config_url`, else from remote-config.json in the services folder. With neither
// it succeeds, and has nothing to send.
std::unique_ptr<RemoteConfigClient> MakeRemoteConfigClient();

}  // namespace morvane::platform
