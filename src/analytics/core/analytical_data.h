#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/analytics/analytics_clients.h"

namespace morvane::analytics {

// A backend, or with | a set of them.
enum class SendType {
  EventsAnalytics = 2,
  ProfileAnalytics = 4,
  AttributionAnalytics = 8,
  DesignAnalytics = 16,
  All = 30,
};

constexpr SendType operator|(SendType a, SendType b) {
  return static_cast<SendType>(static_cast<int>(a) | static_cast<int>(b));
}

// The value of a parameter. Everything travels as text ("True" and "False" for a bool), except that the events backend
// gets a double as a number.
struct ReportValue {
  ReportValue(std::string value) : text(std::move(value)) {}
  ReportValue(std::string_view value) : text(value) {}
  ReportValue(const char* value) : text(value) {}
  ReportValue(bool value) : text(value ? "True" : "False") {}
  ReportValue(std::integral auto value) : text(std::to_string(value)) {}
  ReportValue(float value);
  ReportValue(double value);

  std::string text;
  std::optional<double> number;
};

using ReportPairs = std::initializer_list<std::pair<std::string_view, ReportValue>>;

// One event on its way to the backends of its mask.
class AnalyticalData {
 public:
  explicit AnalyticalData(std::string eventName, ReportPairs pairs = {}, SendType mask = SendType::All);

  // An empty key or value is left out, and reported as an error of the sender.
  AnalyticalData& AddOrChangeValue(std::string_view key, const ReportValue& value);

  // Whether the event goes to this backend. The attribution backend takes only the names on its whitelist.
  bool IsAvailableSendType(SendType type) const;

  const std::string& EventName() const { return _eventName; }
  // A key that was added twice stands here twice; the other backends get its last value.
  const platform::EventParameters& ForEvents() const { return _forEvents; }
  const platform::TextPairs& ForProfile() const { return _texts; }
  const platform::TextPairs& ForAttribution() const { return _texts; }

  std::string ToString() const;

 private:
  std::string _eventName;
  SendType _sendType;
  platform::EventParameters _forEvents;
  platform::TextPairs _texts;
};

}  // namespace morvane::analytics
