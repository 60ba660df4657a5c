/*
 * Asks the profile client for the device's id, passes it to the user property, and opens the gate
 * when that send calls back for an id that is not empty. Coming back from a pause asks again while
 * the gate is shut.
 */
#include "remote/backend/profile_analytics_manager.h"

#include "analytics/reports/user_properties.h"
#include "engine/scene/world.h"
#include "frame/registry/main_thread_dispatcher.h"
#include "platform/analytics/analytics_clients.h"

namespace morvane::remote {

ProfileAnalyticsManager::ProfileAnalyticsManager() {
  world::Paused().Subscribe(this, [this](bool paused) {
    if (!paused && !_isActivityDeviceId) RunRequestProfileAnalyticsDeviceId();
  });
}

void ProfileAnalyticsManager::RunRequestProfileAnalyticsDeviceId() {
  // Set before the request goes out, so calls made until OnDeviceId has run return at once.
  if (std::exchange(_isRequestDeviceId, true)) return;
  auto& dispatcher = frame::MainThreadDispatcher::Instance();
  platform::Analytics().profile->RequestDeviceId(
      [this, &dispatcher](std::string id) { dispatcher.Enqueue([this, id] { OnDeviceId(id); }); });
}

void ProfileAnalyticsManager::OnDeviceId(const std::string& id) {
  analytics::ProfileAnalyticsDeviceIdUserProperty::Send(id,
                                                        [this, usable = !id.empty()] { _isActivityDeviceId = usable; });
  _isRequestDeviceId = false;
}

}  // namespace morvane::remote
