/*
 * Serves tuning values from a URL or a local file in three stages. Fetch fills _fetched, Activate
 * copies that to _activated, and GetValue looks there first and then in _defaults.
 */
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/io/json.h"
#include "platform/remote_config/remote_config_client.h"
#include "platform/services.h"

namespace morvane::platform {
namespace {

// Nothing when the source cannot be reached.
std::optional<std::string> ReadSource() {
  if (!Settings().remoteConfigUrl.empty()) {
    http::Response response = http::GetBlocking(Settings().remoteConfigUrl);
    // Once a URL is set, the local file is not consulted, even when the request fails.
    return response.Ok() ? std::optional(std::move(response.body)) : std::nullopt;
  }
  if (!HasServices()) return "{}";
  const files::Path file = ServicesPath("remote-config.json");
  // No file means success with no values; a file that exists but cannot be read makes the fetch
  // fail.
  return files::Exists(file) ? files::Read(file) : "{}";
}

class LocalRemoteConfigClient final : public RemoteConfigClient {
 public:
  void SetDefaults(Values defaults) override { _defaults = std::move(defaults); }

  bool Fetch() override {
    const std::optional<std::string> text = ReadSource();
    if (!text) return false;
    const Json json = Json::Parse(*text);
    if (!json.IsObject()) {
      log::Warning("The remote configuration is not a JSON object.");
      return false;
    }

    // Cleared only now, so a failed fetch keeps the earlier values.
    _fetched.clear();
    for (const auto& [key, value] : json.Members()) {
      // A null is skipped, so the default shows through. Objects and arrays are kept as JSON text.
      if (!value.IsNull()) _fetched[key] = value.IsObject() || value.IsArray() ? value.Dump() : value.Text();
    }
    return true;
  }

  // The exchange hands back the old values for the comparison, so a second call with no fetch
  // between gives false.
  bool Activate() override { return std::exchange(_activated, _fetched) != _fetched; }

  std::string GetValue(const std::string& key) const override {
    for (const Values* values : {&_activated, &_defaults}) {
      // Presence decides, so an empty activated value still hides the default.
      if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return {};
  }

 private:
  Values _defaults;
  Values _fetched;
  Values _activated;
};

}  // namespace

std::unique_ptr<RemoteConfigClient> MakeRemoteConfigClient() { return std::make_unique<LocalRemoteConfigClient>(); }

}  // namespace morvane::platform
