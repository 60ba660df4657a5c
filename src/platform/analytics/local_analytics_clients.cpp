/*
 * Records every report as a line of JSON in the services folder instead of sending it anywhere.
 * Each client owns one ReportLog and turns a call into a kind, a name and a JSON value of
 * parameters; the log does the queueing and writing. Questions that need an answer are answered
 * from a worker job, so their callbacks must not count on the main loop. The profile and
 * attribution clients give the same device id, which ties their data together.
 */
#include <random>

#include "engine/io/files.h"
#include "engine/task/worker.h"
#include "engine/util/enums.h"
#include "engine/util/strings.h"
#include "platform/analytics/analytics_clients.h"
#include "platform/analytics/crash_trap.h"
#include "platform/analytics/report_log.h"
#include "platform/services.h"

namespace morvane::platform {
namespace {

Json ToJson(const TextPairs& pairs) { return Json::Object({pairs.begin(), pairs.end()}); }

Json ValueOf(Json value) { return Json::Object({{"value", std::move(value)}}); }

// Made once and kept in the services folder. Where it cannot be kept, it lasts for the run.
const std::string& LocalDeviceId() {
  // The initializer of a static runs once, and other threads wait for it. That matters because a
  // worker and the caller of DeviceId may both ask first. An id made before the services are open
  // is used for the whole run and not written later.
  static const std::string id = [] {
    std::random_device chance;
    // Each draw is padded to eight hex digits, so the id has 16 characters: a draw of 42 gives
    // 0000002a.
    const std::string fresh = fmt::format("{:08x}{:08x}", chance(), chance());
    if (!HasServices()) return fresh;
    const files::Path file = ServicesPath("analytics/device-id");
    // A missing, unreadable or blank file counts as no id, and a new one is written. Trimming lets
    // a file edited by hand end in a newline.
    if (std::string kept = strings::Trim(files::Read(file).value_or("")); !kept.empty()) return kept;
    files::Write(file, fresh);
    return fresh;
  }();
  return id;
}

class LocalEventsClient final : public EventsAnalyticsClient {
 public:
  void CheckDependencies(Answer<bool> onAvailable) override {
    worker::Run(Owner::Process(), [onAvailable] {
      std::error_code failure;
      // An existing folder is no error, and without services nothing is tried, so both answer
      // true. Only a folder that cannot be made answers false.
      if (HasServices()) std::filesystem::create_directories(ServicesPath("analytics"), failure);
      onAvailable(!failure);
    });
  }

  void LogEvent(std::string_view name, const EventParameters& parameters) override {
    std::vector<Json::Member> members;
    for (const auto& [key, value] : parameters) {
      // Text and numbers stay distinct: the string "3" is logged as text, the double 3 as a
      // number.
      members.emplace_back(key, std::visit([](const auto& held) { return Json(held); }, value));
    }
    _log.Add("event", name, Json::Object(std::move(members)));
  }

  void SetUserProperty(std::string_view key, std::string_view value) override {
    _log.Add("property", key, ValueOf(value));
  }

 private:
  ReportLog _log{"events"};
};

class LocalProfileClient final : public ProfileAnalyticsClient {
 public:
  void RequestDeviceId(Answer<std::string> onDeviceId) override {
    worker::Run(Owner::Process(), [onDeviceId] { onDeviceId(LocalDeviceId()); });
  }

  void ReportEvent(std::string_view name, const TextPairs& parameters) override {
    _log.Add("event", name, ToJson(parameters));
  }

  void SetAttribute(std::string_view key, std::string_view value) override {
    _log.Add("property", key, ValueOf(value));
  }
  void SetAttribute(std::string_view key, int value) override { _log.Add("property", key, ValueOf(value)); }
  void AddToCounter(std::string_view key, int delta) override {
    // Logs the step, not the total: adding 1 and then 2 leaves two lines, and whoever reads the
    // log has to sum them.
    _log.Add("property", key, Json::Object({{"delta", delta}}));
  }

 private:
  ReportLog _log{"profile"};
};

class LocalAttributionClient final : public AttributionClient {
 public:
  void Start(Answer<std::string> onConversionData) override {
    worker::Run(Owner::Process(), [onConversionData] {
      // Read when the job runs, without a lock, so OpenServices must have finished by then.
      // Without conversion data in the settings, the install is told as organic.
      const std::string& given = Settings().conversionData;
      onConversionData(given.empty() ? R"({"af_status":"Organic"})" : given);
    });
  }

  void SendEvent(std::string_view name, const TextPairs& parameters) override {
    _log.Add("event", name, ToJson(parameters));
  }

  // Answers at once, so a first call does the file work on the caller's thread.
  std::string DeviceId() override { return LocalDeviceId(); }

 private:
  ReportLog _log{"attribution"};
};

class LocalDesignClient final : public DesignAnalyticsClient {
 public:
  void NewDesignEvent(std::string_view name) override { _log.Add("event", name); }

  void NewResourceEvent(const ResourceEvent& event) override {
    // The currency serves as the line's name; the other four fields become its parameters.
    _log.Add("resource", event.currency,
             Json::Object({{"flow", EnumName(event.flowType)},
                           {"amount", event.amount},
                           {"item_type", event.itemType},
                           {"item_id", event.itemId}}));
  }

 private:
  ReportLog _log{"design"};
};

class LocalCrashReportsClient final : public CrashReportsClient {
 public:
  void Start() override {
    // This is the file that _log writes too, so the keys set before a crash stand near its line.
    // The signal handler creates the file but not its folder, so analytics/ has to exist by then.
    if (HasServices()) TrapCrashes(ServicesPath("analytics/crashes.jsonl"));
  }

  void SetCustomKey(std::string_view key, std::string_view value) override {
    _log.Add("property", key, ValueOf(value));
  }
  void SetUserId(std::string_view id) override { SetCustomKey("user_id", id); }

 private:
  ReportLog _log{"crashes"};
};

}  // namespace

AnalyticsClients& Analytics() {
  // Building the clients touches no disk, so this may be called before the services are open;
  // reports made that early are dropped by ReportLog::Add.
  static AnalyticsClients clients{
      .events = std::make_unique<LocalEventsClient>(),
      .profile = std::make_unique<LocalProfileClient>(),
      .attribution = std::make_unique<LocalAttributionClient>(),
      .design = std::make_unique<LocalDesignClient>(),
      .crashes = std::make_unique<LocalCrashReportsClient>(),
  };
  return clients;
}

}  // namespace morvane::platform
