#include "remote/backend/backend_manager.h"

#include "engine/scene/world.h"
#include "frame/registry/main_thread_dispatcher.h"
#include "platform/analytics/analytics_clients.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/links/cloud_messaging_manager.h"
#include "remote/links/dynamic_link_manager.h"

namespace morvane::remote {

void BackendManager::Start() {
  if (_remoteConfigClient) return;
  _remoteConfigClient = platform::MakeRemoteConfigClient();

  // TODO(test_panel): activate the test panel's manager here, a service added in AddFeatureServices.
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
  Config().Synchronization(*_remoteConfigClient,
                           [this] { return IsActivityBackend() && _gate && _gate->IsAvailable(); });
}

}  // namespace morvane::remote
