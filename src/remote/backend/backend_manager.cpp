/*
 * Starts the backend's services once, in a fixed order, then asks for the remote configuration at
 * the start and again at each return from pause. The predicate handed to Config() reads the
 * dependency flag and the gate at the moment it is called, not when the request is made.
 */
#include "remote/backend/backend_manager.h"

#include "engine/scene/world.h"
#include "frame/registry/main_thread_dispatcher.h"
#include "platform/analytics/analytics_clients.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/links/cloud_messaging_manager.h"
#include "remote/links/dynamic_link_manager.h"

namespace morvane::remote {
namespace {

std::vector<std::function<void()>>& StartSteps() {
  static std::vector<std::function<void()>> steps;
  return steps;
}

}  // namespace

void BackendManager::AddStartStep(std::function<void()> step) { StartSteps().push_back(std::move(step)); }

void BackendManager::Start() {
  // The client doubles as the mark of a start already made, so a second call repeats no step and
  // adds no second pause subscription.
  if (_remoteConfigClient) return;
  _remoteConfigClient = platform::MakeRemoteConfigClient();

  for (const auto& step : StartSteps()) step();
  platform::Analytics().crashes->Start();
  auto& dispatcher = frame::MainThreadDispatcher::Instance();
  platform::Analytics().events->CheckDependencies([this, &dispatcher](bool available) {
    dispatcher.Enqueue([this, available] { _isActivityBackend = available; });
  });
  CloudMessagingManager::Instance().Init();
  DynamicLinkManager::Instance().Synchronization();

  RemoteConfigSynchronization();
  world::Paused().Subscribe(this, [this](bool paused) {
    if (!paused) RemoteConfigSynchronization();
  });
}

void BackendManager::RemoteConfigSynchronization() {
  // A gate that was not set counts as closed.
  Config().Synchronization(*_remoteConfigClient,
                           [this] { return IsActivityBackend() && _gate && _gate->IsAvailable(); });
}

}  // namespace morvane::remote
