#pragma once

#include <filesystem>

namespace morvane::app {

// Holds the player's data folder for one running game. The game deletes and replaces files in there, so it refuses a
// folder that is somebody else's, and one that another game holds. The hold ends with the process, however that ends.
class DataFolder {
 public:
  // Makes the folder if need be. Throws, with one line that says why, when it cannot be used.
  explicit DataFolder(const std::filesystem::path& folder);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

 private:
  int _descriptor;
};

}  // namespace morvane::app
