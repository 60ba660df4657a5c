/*
 * Turns the command line into an Options value. The parser holds references to the fields of one
 * local Options, so parsing fills it in place, while the size and the clock pass through callbacks
 * that convert and check their text. The two folders get their defaults only after a successful
 * parse. A request for help or the version ends in nullopt, and a bad value leaves as an exception
 * for the caller.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include "engine/util/strings.h"
#include "frame/settings/build_settings.h"

namespace morvane::app {
namespace {

constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 8192;

// An absolute path in the variable wins; a relative or empty one is passed over just like an unset
// one. With HOME=/home/a and no XDG_DATA_HOME, the data folder becomes
// /home/a/.local/share/morvane.
std::filesystem::path DefaultFolder(const char* variable, const char* underHome) {
  const char* const base = std::getenv(variable);
  if (base && *base == '/') return std::filesystem::path(base) / "morvane";
  const char* const home = std::getenv("HOME");
  if (!home || !*home) throw std::runtime_error("HOME is not set: name the folders with --data and --services");
  return std::filesystem::path(home) / underHome / "morvane";
}

void ReadSize(const std::string& text, Options& options) {
  const std::vector<std::string> sides = strings::Split(text, 'x');
  options.width = strings::ParseInt(sides.front()).value_or(0);
  options.height = strings::ParseInt(sides.back()).value_or(0);
  const auto [shorter, longer] = std::minmax(options.width, options.height);
  // A side that is no number has become 0 and fails the lower bound. The count matters too: "800"
  // has a single piece that serves as both front and back, and "800x5x600" would otherwise pass as
  // 800 by 600.
  if (sides.size() != 2 || shorter < kSmallestSide || longer > kLargestSide) {
    throw std::runtime_error(fmt::format("--size: expected WxH, each from {} to {}", kSmallestSide, kLargestSide));
  }
}

void ReadClock(const std::string& text, Options& options) {
  options.clock = DateTime::Parse(text);
  if (!options.clock) throw std::runtime_error("--clock: expected a time such as 2026-03-02T12:00:00");
}

}  // namespace

std::optional<Options> ParseOptions(Program program, int count, const char* const* arguments) {
  Options options{.program = program};
  CLI::App parser("Morvane: trace words on a pizza and travel the world.");
  parser.set_version_flag("--version", std::string(frame::Settings::kVersion));
  parser.add_option("--data", options.data, "The player's data (default: $XDG_DATA_HOME/morvane)")->type_name("DIR");
  parser.add_option("--services", options.services, "The local services' files (default: $XDG_STATE_HOME/morvane)")
      ->type_name("DIR");
  parser
      .add_option_function<std::string>(
          "--size", [&](const std::string& text) { ReadSize(text, options); }, "The window's size in pixels")
      ->type_name("WxH");
  parser.add_option("--locale", options.locale, "The system language to report, such as de");
  parser.add_flag("--offline", options.offline, "Report the network as unreachable");
  parser.add_option("--open", options.open, "Start as if opened by this deep link")->type_name("LINK");
  parser.add_option("--notification", options.notification, "Start as if by a tap on this reminder")
      ->type_name("INDEX")
      ->check(CLI::NonNegativeNumber);
  // For the game these options are not registered at all, so the parser rejects --seed there as
  // unknown.
  if (program == Program::Driver) {
    parser.add_option("--seed", options.seed, "The random seed");
    parser.add_option_function<std::string>(
        "--clock", [&](const std::string& text) { ReadClock(text, options); }, "The local time at start");
    parser.add_option("--full-disk", options.fullDisk, "The disk is full from this write on")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
    parser.add_option("--full-disk-for", options.fullDiskFor, "and has room again after this many failed writes")
        ->type_name("COUNT")
        ->check(CLI::PositiveNumber);
  }

  try {
    parser.parse(count, arguments);
  } catch (const CLI::Success& request) {
    parser.exit(request);
    return std::nullopt;
  }
  // Resolved this late, the defaults cannot make --help fail when HOME is missing, nor a run that
  // names both folders.
  if (options.data.empty()) options.data = DefaultFolder("XDG_DATA_HOME", ".local/share");
  if (options.services.empty()) options.services = DefaultFolder("XDG_STATE_HOME", ".local/state");
  return options;
}

}  // namespace morvane::app
