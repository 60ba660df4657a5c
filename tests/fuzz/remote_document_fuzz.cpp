#include "fuzz/fuzz_target.h"
#include "remote/config/remote_values.h"

// A remote value as a fetch brings it. The first line names the parameter (any other line picks one by its first
// byte), and the rest is its text.
namespace morvane::fuzz {
namespace {

void RemoteDocument(std::string_view bytes) {
  static remote::RemoteValues values;
  if (bytes.empty()) return;
  const std::vector<remote::ShellRemoteConfig*>& shells = values.ShellRemoteConfigs();
  const size_t line = bytes.find('\n');
  const std::string_view key = bytes.substr(0, line);
  remote::ShellRemoteConfig* shell = shells[static_cast<uint8_t>(bytes[0]) % shells.size()];
  for (remote::ShellRemoteConfig* named : shells) {
    if (named->NameKey() == key) shell = named;
  }
  shell->TryParse(std::string(line == bytes.npos ? std::string_view() : bytes.substr(line + 1)));
}

}  // namespace
}  // namespace morvane::fuzz

MORVANE_FUZZ_TARGET("remote_document", morvane::fuzz::RemoteDocument)
