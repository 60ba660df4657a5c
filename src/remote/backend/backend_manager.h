#pragma once

#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "frame/registry/singleton.h"
#include "platform/remote_config/remote_config_client.h"

namespace morvane::remote {

// Tells whether the remote configuration may be fetched now.
class IAvailableSynchronization {
 public:
  virtual bool IsAvailable() const = 0;

 protected:
  ~IAvailableSynchronization() = default;
};

// The game's way to the backend that serves remote values, event analytics and messages. Once it is started it fetches
// the remote values, and again whenever the application comes back.
class BackendManager : public frame::Singleton<BackendManager>, public Object {
 public:
  // Called as the loading scene is built. A second call does nothing.
  void Start();
  // A feature's step of the start, taken before the crash reports start and so before the main scene is built (the
  // test panel's manager wakes there).
  static void AddStartStep(std::function<void()> step);

  // The backend has said that it can work. This never turns false again; until it is true, all that needs it waits.
  bool IsActivityBackend() const { return _isActivityBackend; }

  // No fetch starts before there is such a gate, and it is open. The gate must last for the run.
  void SetRemoteConfigAvailableSynchronization(const IAvailableSynchronization& gate) { _gate = &gate; }
  void RemoteConfigSynchronization();

 private:
  friend Singleton;
  BackendManager() = default;

  std::unique_ptr<platform::RemoteConfigClient> _remoteConfigClient;
  const IAvailableSynchronization* _gate = nullptr;
  bool _isActivityBackend = false;
};

}  // namespace morvane::remote
