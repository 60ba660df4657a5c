/*
 * Holds the services folder and the publisher's settings, which OpenServices fills and the other
 * functions read. There is no lock, so it has to finish before any worker asks for them. Until
 * then HasServices is false and Settings gives the defaults.
 */
#include "platform/services.h"

#include <unistd.h>

#include <algorithm>

#include "engine/io/files.h"
#include "engine/io/json.h"

namespace morvane::platform {
namespace {

std::filesystem::path servicesFolder;
PublisherSettings settings;

PublisherSettings SettingsFrom(const Json& json) {
  // Supplies the fallback for members that the file leaves out, so a settings file need name only
  // what it changes. The two ad rates are clamped: 1.7 becomes 1 and -0.2 becomes 0.
  const PublisherSettings defaults;
  return {
      .remoteConfigUrl = json["remote_config_url"].Text(),
      .deepLinkPassword = json["deep_link_password"].Text(),
      .deepLinkSalt = json["deep_link_salt"].Text(),
      .conversionData = json.Has("conversion_data") ? json["conversion_data"].Dump() : "",
      .storeUrlPrefix = json["store_url_prefix"].Text(defaults.storeUrlPrefix),
      .shareLinkUrl = json["share_link_url"].Text(),
      .supportMail = json["support_mail"].Text(defaults.supportMail),
      .termsUrl = json["terms_url"].Text(defaults.termsUrl),
      .privacyUrl = json["privacy_url"].Text(defaults.privacyUrl),
      .authorsUrl = json["authors_url"].Text(defaults.authorsUrl),
      .adsFillRate = std::clamp(json["ads_fill_rate"].Float(defaults.adsFillRate), 0.f, 1.f),
      .adsFailureRate = std::clamp(json["ads_failure_rate"].Float(defaults.adsFailureRate), 0.f, 1.f),
      .wordInfoUrl = json["word_info_url"].Text(),
  };
}

Json ReadSettingsFile(const std::filesystem::path& file) {
  // No file is normal and leaves the defaults, but a file that holds anything other than an object
  // stops the opening.
  if (!files::Exists(file)) return {};
  const Json json = Json::Parse(files::Read(file).value_or(""));
  if (!json.IsObject()) throw std::runtime_error(fmt::format("{} is not a JSON object.", file.string()));
  return json;
}

}  // namespace

void OpenServices(const std::filesystem::path& folder) {
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  // Creating a folder that exists succeeds even if it is read-only, hence the second check.
  if (failure || access(folder.c_str(), W_OK | X_OK) != 0) {
    throw std::runtime_error(fmt::format("The services folder {} cannot be written to.", folder.string()));
  }
  // Read before the folder is set, so that if this throws, HasServices stays false.
  settings = SettingsFrom(ReadSettingsFile(folder / "settings.json"));
  // Made absolute so that a later change of the working directory does not move it.
  servicesFolder = std::filesystem::absolute(folder);
}

bool HasServices() { return !servicesFolder.empty(); }

std::filesystem::path ServicesPath(const std::filesystem::path& relative) {
  if (!HasServices()) throw std::logic_error("The services folder is not open.");
  // Pass a relative path: joining an absolute one would discard the services folder.
  return servicesFolder / relative;
}

const std::filesystem::path& ServicesFolder() { return servicesFolder; }

const PublisherSettings& Settings() { return settings; }

}  // namespace morvane::platform
