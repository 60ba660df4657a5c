#include "platform/push/push_inbox.h"

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "platform/services.h"

namespace morvane::platform {
namespace {

// A message is small; anything bigger is not one.
constexpr size_t kMostBytes = 64 * 1024;

std::optional<PushInbox::Data> Read(const std::filesystem::path& file) {
  const std::optional<std::string> text = files::Read(file, kMostBytes);
  const std::optional<Json> json = text ? Json::TryParse(*text) : std::nullopt;
  if (!json || !json->IsObject()) return std::nullopt;
  PushInbox::Data data;
  for (const auto& [key, value] : json->Members()) data[key] = value.Text();
  return data;
}

// Whether the folder may hold something new. Asked every second, so it looks only at the folder's own time, which
// changes whenever a file is added, and allocates nothing while nothing arrives.
bool HasChanged(const std::filesystem::path& folder) {
  static std::filesystem::file_time_type seen;
  std::error_code error;
  const std::filesystem::file_time_type changed = std::filesystem::last_write_time(folder, error);
  if (error || changed == seen) return false;
  seen = changed;
  return true;
}

}  // namespace

std::string PushInbox::Token() { return "local-push-token"; }

std::vector<PushInbox::Data> PushInbox::Take() {
  std::vector<Data> messages;
  if (!HasServices()) return messages;
  static std::filesystem::path services;
  static std::filesystem::path folder;
  if (services.native() != ServicesFolder().native()) {
    services = ServicesFolder();
    folder = services / "inbox";
  }
  if (!HasChanged(folder)) return messages;
  std::vector<std::filesystem::path> files = files::List(folder);
  std::erase_if(files, [](const auto& file) { return file.extension() != ".json"; });
  std::ranges::sort(files);
  for (const std::filesystem::path& file : files) {
    if (std::optional<Data> data = Read(file)) {
      messages.push_back(std::move(*data));
    } else {
      log::Warning("The push message {} is not a JSON object, and was dropped.", file.filename().string());
    }
    files::Delete(file);
  }
  return messages;
}

}  // namespace morvane::platform
