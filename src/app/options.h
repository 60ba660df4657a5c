#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/util/date_time.h"

namespace morvane::app {

enum class Program { Game, Driver };

struct Options {
  Program program = Program::Game;
  std::filesystem::path data;
  std::filesystem::path services;
  int width = 0;  // In pixels; 0 lets the window fit the display.
  int height = 0;
  std::string locale;
  std::string open;
  int notification = -1;  // The reminder whose tap opened the game.
  bool offline = false;
  std::optional<uint64_t> seed;
  std::optional<DateTime> clock;
  // The driver's disk: from this write on (counting from 1), `fullDiskFor` writes fail, or all while that is negative.
  int fullDisk = 0;
  int fullDiskFor = -1;
};

// Nothing when the command line only asked for help or the version, which has then been printed. A bad option throws,
// with one line that says what is wrong.
std::optional<Options> ParseOptions(Program program, int count, const char* const* arguments);

}  // namespace morvane::app
