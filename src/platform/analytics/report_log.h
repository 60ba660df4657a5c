#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/io/json.h"

namespace morvane::platform {

// The file analytics/<name>.jsonl in the services folder, a line for each report. Lines are added on the main loop and
// written in that order by a worker. A file that has grown too long becomes <name>.1.jsonl, replacing the one before.
class ReportLog {
 public:
  static constexpr std::uintmax_t kRotationBytes = 4 << 20;

  explicit ReportLog(std::string name);

  void Add(std::string_view kind, std::string_view name, Json params = Json::Object());

 private:
  struct Backlog;

  std::string _name;
  std::shared_ptr<Backlog> _backlog;
};

}  // namespace morvane::platform
