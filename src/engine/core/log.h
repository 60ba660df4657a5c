#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

// The log goes to standard error and may be written from any thread. An error is a fault of the game or its data and
// fails any test that did not expect it; trouble that the outside world may cause at any time is a warning.
namespace morvane::log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// The errors logged so far, without those that a Capture took.
int ErrorCount();

// While it lives, warnings and errors are collected here instead of being written and counted.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  std::vector<std::string> warnings;
  std::vector<std::string> errors;

 private:
  Capture* _outer;
};

}  // namespace morvane::log
