#include "platform/analytics/report_log.h"

#include "engine/io/files.h"
#include "engine/scene/world.h"
#include "engine/task/worker.h"
#include "platform/services.h"

namespace morvane::platform {

struct ReportLog::Backlog {
  // True when nothing was waiting, so that no worker is yet on its way.
  bool Push(Json line) {
    const std::scoped_lock lock(linesMutex);
    lines.push_back(std::move(line));
    return lines.size() == 1;
  }

  std::vector<Json> TakeAll() {
    const std::scoped_lock lock(linesMutex);
    return std::exchange(lines, {});
  }

  void WriteTo(const files::Path& file) {
    const std::scoped_lock lock(fileMutex);
    std::string text;
    for (const Json& line : TakeAll()) text += line.Dump() + '\n';

    std::error_code failure;
    if (const auto size = std::filesystem::file_size(file, failure); !failure && size >= kRotationBytes) {
      std::filesystem::rename(file, files::Path(file).replace_extension(".1.jsonl"), failure);
    }
    // A line that a full disk cut short is ended first, so that it takes no whole report down with it.
    if (std::exchange(isTorn, false)) text.insert(0, "\n");
    isTorn = !files::Append(file, text);
  }

  // Two locks, so that the main loop never waits for the disk.
  std::mutex linesMutex;
  std::mutex fileMutex;
  std::vector<Json> lines;
  // The last write failed, and may have left part of its text.
  bool isTorn = false;
};

ReportLog::ReportLog(std::string name) : _name(std::move(name)), _backlog(std::make_shared<Backlog>()) {}

void ReportLog::Add(std::string_view kind, std::string_view name, Json params) {
  if (!HasServices()) return;
  const Json line = Json::Object({{"frame", world::FrameCount()}, {"kind", kind}, {"name", name}, {"params", params}});
  if (!_backlog->Push(line)) return;
  worker::Run(Owner::Process(),
              [backlog = _backlog, file = ServicesPath("analytics") / (_name + ".jsonl")] { backlog->WriteTo(file); });
}

}  // namespace morvane::platform
