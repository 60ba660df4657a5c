#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "frame/startup/async_steps.h"
#include "platform/analytics/analytics_clients.h"

namespace morvane::analytics {

// The bridge to the service that knows how the game came to be installed. Events for that service wait until this has
// woken. Its answer becomes the user properties "media_source", "campaign" and "agency", once per install.
class AttributionManager : public Component, public frame::IAsyncAwake {
 public:
  static std::string GetAttributionId();

  Task<> AwakeCall(frame::BreakerHelper& breaker) override;

  void SetEvent(std::string_view name, const platform::TextPairs& parameters);
  void OnConversionDataSuccess(const std::string& text);
};

}  // namespace morvane::analytics
