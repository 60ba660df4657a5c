#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace morvane::remote {

// Whether this build may download a document: its address may name the oldest build that understands it.
class UrlRemoteConfig {
 public:
  explicit UrlRemoteConfig(int versionCode) : _versionCode(versionCode) {}

  bool IsAvailableForDownload(std::string_view url) const;

 private:
  int _versionCode;
};

// Holds the documents of parameters whose value is an address. A parameter's document is known by its file name: a new
// one needs a new name, and two parameters may hold documents of the same name. LoadJsonIfNeed and GetJson run on the
// parsing worker; the rest runs on the main loop, never meanwhile.
class RemoteConfigsHelper {
 public:
  // Blocks, and throws when the text cannot be had.
  using Download = std::function<std::string(const std::string& url)>;

  explicit RemoteConfigsHelper(Download download) : _download(std::move(download)) {}

  // Takes the stored document of the key, if there is one, and drops any other.
  void LoadFromStorage(const std::string& key);
  void LoadJsonIfNeed(const std::string& key, const std::string& url);
  // The document held for the key, else the packaged one.
  std::string GetJson(const std::string& key) const;
  // Stores the document held for the key.
  void UpdateState(const std::string& key) const;

 private:
  struct Document {
    std::string fileName;
    std::string text;
  };

  Download _download;
  std::map<std::string, Document> _documents;
};

}  // namespace morvane::remote
