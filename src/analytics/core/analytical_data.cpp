/*
 * Gathers the parameters of one event in two forms, a text list that the profile and attribution
 * backends share and a typed list for the events backend. AddOrChangeValue fills both lists
 * together, and the send mask with the whitelist decides who gets the event.
 */
#include "analytics/core/analytical_data.h"

#include "analytics/reports/error_reports.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/documents/attribution_events_whitelist.h"

namespace morvane::analytics {
namespace {

// An AnalyticalData holds no empty value, so the error report names an empty one "null".
std::string OrNull(std::string_view text) { return std::string(text.empty() ? "null" : text); }

}  // namespace

// Leaves `number` unset, so the events backend gets a float as text, unlike a double.
ReportValue::ReportValue(float value) : text(fmt::to_string(value)) {}

ReportValue::ReportValue(double value) : text(fmt::to_string(value)), number(value) {}

AnalyticalData::AnalyticalData(std::string eventName, ReportPairs pairs, SendType mask)
    : _eventName(std::move(eventName)), _sendType(mask) {
  for (const auto& [key, value] : pairs) AddOrChangeValue(key, value);
}

AnalyticalData& AnalyticalData::AddOrChangeValue(std::string_view key, const ReportValue& value) {
  if (key.empty() || value.text.empty()) {
    HandledErrorInfoReportEvent::Send("AnalyticsData.AddOrChangeValue", nullptr,
                                      {{"isErrorKey", OrNull(key)}, {"isErrorValue", OrNull(value.text)}});
    return *this;
  }

  const auto known = std::ranges::find(_texts, key, &platform::TextPairs::value_type::first);
  if (known != _texts.end()) {
    known->second = value.text;
  } else {
    _texts.emplace_back(key, value.text);
  }

  if (value.number) {
    _forEvents.push_back({std::string(key), *value.number});
  } else {
    _forEvents.push_back({std::string(key), value.text});
  }
  return *this;
}

bool AnalyticalData::IsAvailableSendType(SendType type) const {
  // Adding a bit that the mask lacks changes it. With a mask of 10, type 8 gives 10 and passes,
  // while type 4 gives 14 and fails.
  if ((_sendType | type) != _sendType) return false;
  return type != SendType::AttributionAnalytics ||
         remote::Config().MvAttributionEventsWhitelist.Data()->ContainsEvent(_eventName);
}

std::string AnalyticalData::ToString() const {
  std::string text = "NameEvent:" + _eventName;
  // An event for neither of these backends is logged by its name alone.
  if (IsAvailableSendType(SendType::AttributionAnalytics) || IsAvailableSendType(SendType::ProfileAnalytics)) {
    for (const auto& [key, value] : _texts) text += fmt::format("\n{}: {}", key, value);
  }
  return text;
}

}  // namespace morvane::analytics
