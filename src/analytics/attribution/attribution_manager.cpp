/*
 * Starts the attribution service at wake-up and passes its reply, as JSON text, on to the user
 * properties. The service's callback only queues the text on the main thread dispatcher, and
 * OnConversionDataSuccess parses it there. Outgoing events take the other way, from the send queue
 * through SetEvent.
 */
#include "analytics/attribution/attribution_manager.h"

#include "analytics/core/analytics_manager.h"
#include "analytics/reports/error_reports.h"
#include "analytics/reports/user_properties.h"
#include "engine/core/action.h"
#include "engine/io/json.h"
#include "frame/registry/main_thread_dispatcher.h"

namespace morvane::analytics {

std::string AttributionManager::GetAttributionId() { return platform::Analytics().attribution->DeviceId(); }

Task<> AttributionManager::AwakeCall(frame::BreakerHelper& breaker) {
  RupConversionDataUserProperty::SendFirstInit();

  auto& dispatcher = frame::MainThreadDispatcher::Instance();
  const auto receive = WhileAlive(this, [this](const std::string& text) { OnConversionDataSuccess(text); });
  platform::Analytics().attribution->Start(
      [&dispatcher, receive](std::string text) { dispatcher.Enqueue([receive, text] { receive(text); }); });

  // This makes IsReady true for the attribution backend, which releases its queued events. It has
  // to follow Start, or they could reach a service that is not yet started.
  AnalyticsManager::Instance().SetAttributionController(*this);
  co_await breaker.Await();
}

void AttributionManager::SetEvent(std::string_view name, const platform::TextPairs& parameters) {
  platform::Analytics().attribution->SendEvent(name, parameters);
}

void AttributionManager::OnConversionDataSuccess(const std::string& text) {
  const Json data = Json::Parse(text);
  if (data.IsObject()) {
    RupConversionDataUserProperty::Send(data);
  } else {
    ConversionDataSuccessErrorReportEvent::Send(text, "The conversion data are not a JSON object.");
  }
}

}  // namespace morvane::analytics
