/*
 * Keeps the list of targets and builds a fresh player in a temporary folder, with the clock and
 * the shared random seed fixed so that a failing input can be repeated. Prepare writes the service
 * settings before opening the services on that folder.
 */
#include <fmt/format.h>

#include <filesystem>

#include "engine/host/device.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/util/clock.h"
#include "engine/util/random.h"
#include "frame/localization/localized.h"
#include "frame/storage/prefs.h"
#include "frame/world/countries.h"
#include "fuzz/fuzz_target.h"
#include "platform/services.h"

namespace morvane::fuzz {

std::vector<Registered>& Targets() {
  // Created on the first call, so registrations made during static initialization in other files
  // find it ready in whatever order they run.
  static std::vector<Registered> targets;
  return targets;
}

// The password and salt with which the deep-link target enciphers its grants.
extern const std::string_view kLinkPassword = "fuzzing-the-links";
// Must stay valid hex, as the target decodes it without a fallback: 16 digits give 8 bytes.
extern const std::string_view kLinkSalt = "0123456789abcdef";

void Prepare() {
  static bool prepared = false;
  if (std::exchange(prepared, true)) return;
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "morvane-fuzz";
  // Clears what an earlier run left behind.
  files::Delete(folder);
  files::Write(folder / "services" / "settings.json",
               fmt::format(R"({{"deep_link_password":"{}","deep_link_salt":"{}"}})", kLinkPassword, kLinkSalt));
  device::Configure({.unattended = true});
  std::filesystem::create_directories(folder / "data");
  files::SetDataFolder(folder / "data");
  platform::OpenServices(folder / "services");
  Clock::Set(DateTime(2026, 3, 2, 12));
  Random::Shared().Seed(1);
  preferences::Close();
  frame::Storage::DeleteAll();
  frame::Prefs::Instance().InitializedLanguage();
  frame::Localized::Instance().UpdateLocalized();
  frame::Countries::Instance().UpdateLevels(false);
}

}  // namespace morvane::fuzz
