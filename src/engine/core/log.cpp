/*
 * Sends messages to the error stream through one spdlog logger, or warnings and errors to the
 * innermost Capture while one exists. A single mutex guards the logger, the error count and the
 * current capture, which all threads share.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <utility>

namespace morvane::log {
namespace {

std::mutex guard;
Capture* capture = nullptr;
int errorCount = 0;

// Never destroyed, so that anything may log while the process ends.
spdlog::logger& Logger() {
  static spdlog::logger* const logger = [] {
    // This sink does no locking of its own and relies on the guard that Write holds.
    auto* made = new spdlog::logger("morvane", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    made->set_pattern("%T.%e %^%l%$: %v");
    return made;
  }();
  return *logger;
}

}  // namespace

void Write(Level level, std::string_view message) {
  const std::scoped_lock lock(guard);
  // Captured errors are neither printed nor counted.
  if (capture && level != Level::Info) {
    (level == Level::Error ? capture->errors : capture->warnings).emplace_back(message);
    return;
  }
  if (level == Level::Error) ++errorCount;
  // Indexed by the number of the level, so the order must match that of Level.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  Logger().log(kLevels[static_cast<int>(level)], message);
}

int ErrorCount() {
  const std::scoped_lock lock(guard);
  return errorCount;
}

Capture::Capture() {
  const std::scoped_lock lock(guard);
  // Captures nest, so they must end in the reverse order of their start.
  _outer = std::exchange(capture, this);
}

Capture::~Capture() {
  const std::scoped_lock lock(guard);
  capture = _outer;
}

}  // namespace morvane::log
