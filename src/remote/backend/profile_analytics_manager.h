#pragma once

#include <string>

#include "engine/core/object.h"
#include "frame/registry/singleton.h"
#include "remote/backend/backend_manager.h"

namespace morvane::remote {

// Gets the device's id from the profile backend. The remote configuration waits until the other backends know that id,
// so that it can be chosen for this player. While there is none, it asks again whenever the application comes back.
class ProfileAnalyticsManager final : public frame::Singleton<ProfileAnalyticsManager>,
                                      public Object,
                                      public IAvailableSynchronization {
 public:
  void RunRequestProfileAnalyticsDeviceId();

  bool IsAvailable() const override { return _isActivityDeviceId; }

 private:
  friend Singleton;
  ProfileAnalyticsManager();

  void OnDeviceId(const std::string& id);

  bool _isActivityDeviceId = false;
  bool _isRequestDeviceId = false;
};

}  // namespace morvane::remote
