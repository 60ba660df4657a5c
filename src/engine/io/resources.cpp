/*
 * Turns a resource path into a file under the root folder and reads it whole or as a single line.
 * Find and Read both pass the path through Locate, which rewrites it by the first route that
 * matches, and then through FindFile, which walks down from the root one name at a time. ReadJson
 * parses what Read returns. One mutex guards the root and the line offsets; the routes are read
 * without it, so they have to be complete before other threads look anything up.
 */
#include "engine/io/resources.h"

#include <fstream>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/util/strings.h"

namespace morvane::resources {
namespace {

using files::Path;

struct State {
  std::mutex guard;
  Path root = files::ExecutableFolder() / "assets";
  std::vector<Route> routes;
  std::map<Path, std::vector<std::streamoff>> lineStarts;
};

// Never destroyed: a worker thread may still read while the process ends.
State& TheState() {
  // Built on first use, so Routes objects at namespace scope can register in whatever order they
  // are initialised.
  static State* const state = new State;
  return *state;
}

struct Location {
  std::string file;
  std::optional<int> line;
};

Location Locate(std::string_view path) {
  // Routes are tried in the order of registration, and the first whose prefix fits wins.
  for (const Route& route : TheState().routes) {
    if (!path.starts_with(route.prefix)) continue;
    std::string_view rest = path.substr(route.prefix.size());
    std::optional<int> line;
    if (route.byLine) {
      const size_t slash = rest.rfind('/');
      // With the rest "Countries/3" the line is 3 and the file part "Countries". A number that
      // does not parse becomes -1, which ReadLine answers with nothing.
      line = strings::ParseInt(rest.substr(slash + 1)).value_or(-1);
      rest = rest.substr(0, slash);
    }
    return {fmt::format("{}{}{}", route.filePrefix, rest, route.extension), line};
  }
  return {std::string(path)};
}

std::optional<Path> FindFile(std::string_view relative) {
  // Root takes the mutex and lets it go again before ReadLine takes it; a std::mutex must not be
  // locked twice by one thread.
  std::optional<Path> path = Root();
  for (const std::string& name : strings::Split(relative, '/')) {
    if (path) path = files::Child(*path, name);
  }
  return path && files::Exists(*path) ? path : std::nullopt;
}

// The first read of a file notes where its lines start; the lines themselves are not kept.
std::optional<std::string> ReadLine(const Path& file, int number) {
  const std::scoped_lock lock(TheState().guard);
  std::ifstream stream(file, std::ios::binary);
  std::string line;
  std::vector<std::streamoff>& starts = TheState().lineStarts[file];
  if (starts.empty()) {
    // The 1 stands for the newline that getline drops: "ab\ncd" gives the starts 0 and 3.
    for (std::streamoff at = 0; std::getline(stream, line); at += std::ssize(line) + 1) starts.push_back(at);
    // The scan ends with the stream in a failed state, and seekg would do nothing until that is
    // cleared.
    stream.clear();
  }
  if (number < 0 || number >= std::ssize(starts)) return std::nullopt;
  if (!std::getline(stream.seekg(starts[number]), line)) return std::nullopt;
  return line;
}

}  // namespace

Path Root() {
  const std::scoped_lock lock(TheState().guard);
  return TheState().root;
}

void SetRoot(Path folder) {
  const std::scoped_lock lock(TheState().guard);
  TheState().root = std::move(folder);
  TheState().lineStarts.clear();
}

std::optional<Path> Find(std::string_view path) { return FindFile(Locate(path).file); }

std::optional<std::string> Read(std::string_view path) {
  const Location location = Locate(path);
  const std::optional<Path> file = FindFile(location.file);
  if (!file) return std::nullopt;
  return location.line ? ReadLine(*file, *location.line) : files::Read(*file);
}

Json ReadJson(std::string_view path) {
  const std::optional<std::string> text = Read(path);
  const std::optional<Json> json = text ? Json::TryParse(*text) : std::nullopt;
  if (!json) log::Error("The resource {} is {}.", path, text ? "not JSON" : "missing");
  return json.value_or(Json());
}

// Copies only the views, so the characters behind them must live as long as the routes, as string
// literals do.
Routes::Routes(std::initializer_list<Route> routes) { TheState().routes.insert(TheState().routes.end(), routes); }

}  // namespace morvane::resources
