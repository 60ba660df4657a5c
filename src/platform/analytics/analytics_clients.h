#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// The services that take reports. They are called on the main loop, return at once, and may throw.
namespace morvane::platform {

struct EventParameter {
  std::string key;
  std::variant<std::string, double> value;
};

using EventParameters = std::vector<EventParameter>;
using TextPairs = std::vector<std::pair<std::string, std::string>>;

// An answer that comes later, on any thread.
template <class T>
using Answer = std::function<void(T)>;

class EventsAnalyticsClient {
 public:
  virtual ~EventsAnalyticsClient() = default;

  // Whether the backend, which also serves the remote configuration and messages, can work on this device.
  virtual void CheckDependencies(Answer<bool> onAvailable) = 0;
  virtual void LogEvent(std::string_view name, const EventParameters& parameters) = 0;
  virtual void SetUserProperty(std::string_view key, std::string_view value) = 0;
};

class ProfileAnalyticsClient {
 public:
  virtual ~ProfileAnalyticsClient() = default;

  // The id is empty when there is none to be had.
  virtual void RequestDeviceId(Answer<std::string> onDeviceId) = 0;
  virtual void ReportEvent(std::string_view name, const TextPairs& parameters) = 0;
  virtual void SetAttribute(std::string_view key, std::string_view value) = 0;
  virtual void SetAttribute(std::string_view key, int value) = 0;
  virtual void AddToCounter(std::string_view key, int delta) = 0;
};

class AttributionClient {
 public:
  virtual ~AttributionClient() = default;

  // The conversion data, a JSON object, tell how the game came to be installed. They may come at every start.
  virtual void Start(Answer<std::string> onConversionData) = 0;
  virtual void SendEvent(std::string_view name, const TextPairs& parameters) = 0;
  virtual std::string DeviceId() = 0;
};

enum class ResourceFlowType { Source = 1, Sink = 2 };

struct ResourceEvent {
  ResourceFlowType flowType;
  std::string currency;
  float amount;
  std::string itemType;
  std::string itemId;
};

class DesignAnalyticsClient {
 public:
  virtual ~DesignAnalyticsClient() = default;

  virtual void NewDesignEvent(std::string_view name) = 0;
  virtual void NewResourceEvent(const ResourceEvent& event) = 0;
};

class CrashReportsClient {
 public:
  virtual ~CrashReportsClient() = default;

  // From now on a crash leaves a report.
  virtual void Start() = 0;
  virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
  virtual void SetUserId(std::string_view id) = 0;
};

struct AnalyticsClients {
  std::unique_ptr<EventsAnalyticsClient> events;
  std::unique_ptr<ProfileAnalyticsClient> profile;
  std::unique_ptr<AttributionClient> attribution;
  std::unique_ptr<DesignAnalyticsClient> design;
  std::unique_ptr<CrashReportsClient> crashes;
};

// The clients in use. Unless one is replaced, each writes a log under analytics/ in the services folder.
AnalyticsClients& Analytics();

}  // namespace morvane::platform
