/*
 * Claims the data folder by opening it and taking an exclusive lock on the descriptor, which the
 * object keeps until it is destroyed. The contents are judged only once the lock has been tried,
 * and a refusal becomes an exception naming the folder and the reason.
 */
#include "app/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "engine/io/files.h"

namespace morvane::app {
namespace {

// The database's backup counts too, so that the game can recover when the database itself is gone.
bool IsEmptyOrOurs(const files::Path& folder) {
  const std::vector<files::Path> entries = files::List(folder);
  return entries.empty() || std::ranges::any_of(entries, [](const files::Path& entry) {
           return entry.filename().string().starts_with("preferences.db");
         });
}

}  // namespace

DataFolder::DataFolder(const std::filesystem::path& folder) {
  const auto refuse = [&](std::string_view reason) {
    // The destructor does not run when a constructor throws, so the descriptor is closed here.
    if (_descriptor >= 0) close(_descriptor);
    throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", folder.string(), reason));
  };

  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // O_CLOEXEC keeps a started program from inheriting the descriptor, and with it the lock.
  _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (error) refuse(error.message());
  if (_descriptor < 0 || access(folder.c_str(), W_OK) != 0) refuse(std::strerror(errno));
  if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) refuse("another running game holds it");
  if (!IsEmptyOrOurs(folder)) refuse("it holds other things but no preferences.db");
}

DataFolder::~DataFolder() { close(_descriptor); }

}  // namespace morvane::app
