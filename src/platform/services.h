#pragma once

#include <filesystem>
#include <string>

// The folder in which the local stand-ins for outside services keep their files, and the publisher's settings.json in
// it. Both are fixed at start, so any thread may read them.
namespace morvane::platform {

// Each keeps its default unless settings.json names it. docs/configuration.md lists them.
struct PublisherSettings {
  std::string remoteConfigUrl;
  std::string deepLinkPassword;
  std::string deepLinkSalt;
  std::string conversionData;
  std::string storeUrlPrefix = "https://store.morvane.invalid/apps/";
  // What goes with a shared picture; empty for the store page.
  std::string shareLinkUrl;
  std::string supportMail = "support@morvane.invalid";
  // Unset, the game shows its own packaged pages.
  std::string termsUrl;
  std::string privacyUrl;
  std::string authorsUrl;
  // The local advertising client: the share of loads that find an advertisement, and of shows that fail.
  float adsFillRate = 1;
  float adsFailureRate = 0;
  // Where a word's meaning is looked up, with {0} the language's code and {1} the word; empty for the built-in ones.
  std::string wordInfoUrl;
};

// Makes the folder and reads its settings. Throws std::runtime_error, with a line for the user, when either is
// unusable.
void OpenServices(const std::filesystem::path& folder);

// False only in tests that need no services. Those that run unasked then keep no files.
bool HasServices();
// Throws when no folder was opened.
std::filesystem::path ServicesPath(const std::filesystem::path& relative);
// Empty when none was opened.
const std::filesystem::path& ServicesFolder();

const PublisherSettings& Settings();

}  // namespace morvane::platform
