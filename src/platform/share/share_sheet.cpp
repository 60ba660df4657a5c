/*
 * Writes a share request into the services' folder as two files, and returns false without
 * services, on a bad name or on a failed write.
 */
#include "platform/share/share_sheet.h"

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "platform/services.h"

namespace morvane::platform {

bool OpenShareSheet(const ShareRequest& request) {
  if (!HasServices()) return false;
  const std::filesystem::path folder = ServicesPath("shared");
  const std::optional<std::filesystem::path> file = files::Child(folder, request.fileName);
  if (!file) {
    log::Warning("Share: {:?} is not a plain file name", request.fileName);
    return false;
  }
  const Json sheet = Json::Object({{"link", Json(request.link)}, {"files", Json::Array({Json(request.fileName)})}});
  // The || stops at a failed picture, so share.json is rewritten only once the picture it names is
  // on disk.
  if (!files::Write(*file, request.bytes) || !files::Write(folder / "share.json", sheet.Dump())) {
    log::Warning("Share: could not write to {}", folder.string());
    return false;
  }
  return true;
}

}  // namespace morvane::platform
