#pragma once

#include <filesystem>

namespace morvane::platform {

// From now on a fatal signal appends a line to this log, and then takes the course that it would have taken.
void TrapCrashes(const std::filesystem::path& log);

}  // namespace morvane::platform
