#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/json.h"

// What is packaged with the game, from any thread. A path is either that of a file under the assets folder
// ("rigs/chef.json") or a name that one of the game's routes maps to a file ("Levels/Countries").
namespace morvane::resources {

// `assets` beside the executable, unless it was set to something else.
std::filesystem::path Root();
void SetRoot(std::filesystem::path folder);

// The file behind a path, for readers that stream. Nothing when it is missing or the path would leave the root.
std::optional<std::filesystem::path> Find(std::string_view path);

// Nothing when the resource is missing; whether that is an error is for the caller to say.
std::optional<std::string> Read(std::string_view path);

// For documents that must be there: one that is missing or malformed is a logged error and reads as empty.
Json ReadJson(std::string_view path);

// The path `prefix + rest` is the file `filePrefix + rest + extension`. With `byLine` the path goes on with "/<n>" and
// means line n of that file, counted from 0.
struct Route {
  std::string_view prefix;
  std::string_view filePrefix;
  std::string_view extension;
  bool byLine = false;
};

// Defined at namespace scope, so that the routes hold in every program that links the game.
struct Routes {
  Routes(std::initializer_list<Route> routes);
};

}  // namespace morvane::resources
