/*
 * Turns each report into separate sends, one for each backend concerned, and puts them into the
 * queues of AnalyticsHelperManager. That manager calls IsReady before each send, so a report made
 * early waits in its queue until its backend is up. The profile sent at a start goes the same way,
 * followed by the steps that the features have added.
 */
#include "analytics/core/analytics_manager.h"

#include "analytics/attribution/attribution_manager.h"
#include "analytics/core/analytics_helper_manager.h"
#include "analytics/reports/lifecycle_reports.h"
#include "analytics/reports/user_properties.h"
#include "remote/backend/backend_manager.h"

namespace morvane::analytics {
namespace {

using platform::Analytics;

void Enqueue(SendItem item) { AnalyticsHelperManager::Instance().Enqueue(std::move(item)); }

// Created on first use, so the rule can be set at any point of the start-up.
std::function<bool()>& LogsReportsRule() {
  static std::function<bool()> logs;
  return logs;
}

}  // namespace

void AnalyticsManager::SetEvent(AnalyticalData event, bool isSendError) {
  if (event.EventName().empty()) {
    log::Warning("AnalyticalData is null! Event dispatch ignored");
    return;
  }
  // This must come before the event is moved into the shared data below.
  if (LogsReports()) log::Info("{}", event.ToString());

  // The sends run in later frames and at different times, so they share one constant copy that
  // lives until the last of them is gone.
  const auto data = std::make_shared<const AnalyticalData>(std::move(event));
  const auto enqueueFor = [&](SendType type, Action send) {
    if (data->IsAvailableSendType(type)) Enqueue({type, std::move(send), data->EventName(), isSendError});
  };
  enqueueFor(SendType::EventsAnalytics, [data] { Analytics().events->LogEvent(data->EventName(), data->ForEvents()); });
  enqueueFor(SendType::ProfileAnalytics,
             [data] { Analytics().profile->ReportEvent(data->EventName(), data->ForProfile()); });
  // The controller can be used unchecked here because the queue runs this send only after IsReady
  // has found it set.
  enqueueFor(SendType::AttributionAnalytics,
             [this, data] { _attributionManager->SetEvent(data->EventName(), data->ForAttribution()); });
  enqueueFor(SendType::DesignAnalytics, [data] { Analytics().design->NewDesignEvent(data->EventName()); });
}

void AnalyticsManager::SetUserProperty(const std::string& key, const std::string& value) {
  Enqueue({SendType::ProfileAnalytics, [=] { Analytics().profile->SetAttribute(key, value); }});
  Enqueue({SendType::EventsAnalytics, [=] { Analytics().events->SetUserProperty(key, value); }});
}

// The profile backend gets the number itself, the events backend its decimal text.
void AnalyticsManager::SetUserProperty(const std::string& key, int value) {
  Enqueue({SendType::ProfileAnalytics, [=] { Analytics().profile->SetAttribute(key, value); }});
  Enqueue({SendType::EventsAnalytics, [=] { Analytics().events->SetUserProperty(key, std::to_string(value)); }});
}

void AnalyticsManager::SetUserPropertyDelta(const std::string& key, int delta) {
  Enqueue({SendType::ProfileAnalytics, [=] { Analytics().profile->AddToCounter(key, delta); }});
}

void AnalyticsManager::NewResourceEvent(platform::ResourceEvent event) {
  Enqueue({SendType::DesignAnalytics, [event = std::move(event)] { Analytics().design->NewResourceEvent(event); }});
}

void AnalyticsManager::SetAttributionController(AttributionManager& attribution) { _attributionManager = attribution; }

// The events backend waits for BackendManager to report activity, and the attribution backend for
// SetAttributionController. The other two count as ready from the start.
bool AnalyticsManager::IsReady(SendType backend) const {
  if (backend == SendType::EventsAnalytics) return remote::BackendManager::Instance().IsActivityBackend();
  if (backend == SendType::AttributionAnalytics) return _attributionManager.Get() != nullptr;
  return true;
}

// With no rule set, the answer is false. A rule is asked again for each report, so a switch takes
// effect at once.
bool AnalyticsManager::LogsReports() { return LogsReportsRule() && LogsReportsRule()(); }
void AnalyticsManager::SetLogsReports(std::function<bool()> logs) { LogsReportsRule() = std::move(logs); }

void AnalyticsManager::InitializedUserProfile() {
  RetentionReportEvent::Send();
  RupDaysUserProperty::Send();
  RupMusicUserProperty::Send();
  RupSoundUserProperty::Send();
  RupLangUserProperty::Send();
  RupPurchaserTypeUserProperty::Send();
  // Adding nothing makes the two counters exist.
  RupPurchasesCountUserPropertyDelta::Send(0);
  RupPurchasesAmountUserPropertyDelta::Send(0);
  RupPremiumUserProperty::Send();
  UniqueIdPlayerUserProperty::Send();
  ApplicationVersionReportEvent::Send();
  DeviceInfoReportEvent::Send();
  HintLightningUserProperty::Send();
  HintPointerUserProperty::Send();
  HintUserProperty::Send();
  SpinsUserProperty::Send();
  ExtraWordsUserProperty::Send();
  SessionUserProperties::Send();
  // These run last, so for a property that both send, the value of a feature is queued after the
  // game's own.
  for (const Action& step : UserProfileSteps()) step();
}

std::vector<Action>& AnalyticsManager::UserProfileSteps() {
  static std::vector<Action> steps;
  return steps;
}

}  // namespace morvane::analytics
