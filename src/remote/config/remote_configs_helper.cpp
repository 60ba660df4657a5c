/*
 * Holds one downloaded document per key, with the file name that identifies it, and copies it to
 * and from storage. The same file name means the same document, so nothing is downloaded twice
 * under one name.
 */
#include "remote/config/remote_configs_helper.h"

#include "engine/io/resources.h"
#include "engine/util/strings.h"
#include "frame/storage/storage.h"

namespace morvane::remote {
namespace {

using frame::Storage;

std::string GetKeyNameConfig(const std::string& key) { return "rc_helper_key_name_config_" + key; }
std::string GetKeyValue(const std::string& key) { return "rc_helper_key_value_" + key; }

// Without folders, extension and query.
std::string FileNameOf(std::string_view url) {
  // The query goes first, as it may contain slashes or dots. From "docs/ranks.v2.json?version=310"
  // this leaves "docs/ranks.v2.json", and the result is "ranks.v2".
  url = url.substr(0, url.find_first_of("?#"));
  // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole text is kept.
  const std::string_view last = url.substr(url.rfind('/') + 1);
  return std::string(last.substr(0, last.rfind('.')));
}

// 0 when the query has no whole number under that name.
int QueryNumber(std::string_view url, std::string_view name) {
  url = url.substr(0, url.find('#'));
  const size_t query = url.find('?');
  if (query == url.npos) return 0;
  for (const std::string& pair : strings::Split(url.substr(query + 1), '&')) {
    const std::vector<std::string> sides = strings::Split(pair, '=');
    // The first pair with the name decides, even if its number does not parse.
    if (sides.size() == 2 && strings::PercentDecode(sides[0]) == name) {
      return strings::ParseInt(strings::PercentDecode(sides[1])).value_or(0);
    }
  }
  return 0;
}

}  // namespace

bool UrlRemoteConfig::IsAvailableForDownload(std::string_view url) const {
  const int version = QueryNumber(url, "version");
  // Zero counts as absent. Build 305 is refused for version=310, and an address naming neither
  // version passes for a build code of 0 or more.
  return _versionCode >= (version != 0 ? version : QueryNumber(url, "version_android"));
}

void RemoteConfigsHelper::LoadFromStorage(const std::string& key) {
  if (Storage::HasKey(GetKeyNameConfig(key))) {
    _documents[key] = {Storage::GetString(GetKeyNameConfig(key), ""), Storage::GetString(GetKeyValue(key), "")};
  } else {
    _documents.erase(key);
  }
}

void RemoteConfigsHelper::LoadJsonIfNeed(const std::string& key, const std::string& url) {
  const std::string fileName = FileNameOf(url);
  if (const auto held = _documents.find(key); held != _documents.end() && held->second.fileName == fileName) return;
  // If the download throws, the document held before stays in place.
  _documents[key] = {fileName, _download(url)};
}

std::string RemoteConfigsHelper::GetJson(const std::string& key) const {
  const auto held = _documents.find(key);
  return held != _documents.end() ? held->second.text : resources::Read("RemoteConfigs/" + key).value_or("");
}

void RemoteConfigsHelper::UpdateState(const std::string& key) const {
  const auto held = _documents.find(key);
  if (held == _documents.end()) return;
  Storage::SetString(GetKeyNameConfig(key), held->second.fileName);
  Storage::SetString(GetKeyValue(key), held->second.text);
}

}  // namespace morvane::remote
