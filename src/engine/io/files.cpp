#include "engine/io/files.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>

#include "engine/core/log.h"
#include "engine/io/disk_faults.h"

namespace morvane::files {
namespace {

namespace fs = std::filesystem;

constexpr size_t kMaxNameBytes = 200;

Path dataFolder;

enum class Last { Followed, MayBeLink };

// The folders on the way down from the data folder to `path`, and `path` itself when it is followed too. Nothing
// outside the data folder is walked: that is the player's own business.
std::vector<Path> Steps(const Path& path, Last last) {
  if (dataFolder.empty()) return {};
  std::error_code error;
  const Path root = fs::absolute(dataFolder, error).lexically_normal();
  const Path target = fs::absolute(path, error).lexically_normal();
  if (error) return {};
  const Path relative = target.lexically_relative(root);
  if (relative.empty() || *relative.begin() == "..") return {};
  std::vector<Path> steps;
  Path walked = root;
  for (const Path& part : relative) {
    if (part.empty() || part == ".") continue;
    walked /= part;
    steps.push_back(walked);
  }
  if (last == Last::MayBeLink && !steps.empty()) steps.pop_back();
  return steps;
}

// Inside the data folder nothing is followed through a symbolic link: one planted at a cache folder would take its
// cleanup and its downloads to wherever it points. True, with one line in the log, when `path` would be.
bool ThroughLink(const Path& path, Last last) {
  for (const Path& step : Steps(path, last)) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(step, error);
    if (error || !fs::exists(status)) return false;
    if (fs::is_symlink(status)) {
      log::Warning("Refused to follow the link {}: the game keeps its files inside its data folder", step.string());
      return true;
    }
  }
  return false;
}

enum class Mode { ReplaceDurably, Append };

std::error_code Put(const Path& file, std::string_view bytes, Mode mode) {
  std::error_code error;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
  if (error) return error;
  std::FILE* stream = std::fopen(file.c_str(), mode == Mode::Append ? "ab" : "wb");
  if (!stream) return {errno, std::generic_category()};
  if (disk_faults::NextWriteFails()) {
    // What fits on a full disk: the first half.
    std::fwrite(bytes.data(), bytes.size() / 2, 1, stream);
    std::fclose(stream);
    return {ENOSPC, std::generic_category()};
  }
  const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream) == 1) &&
                       std::fflush(stream) == 0 && (mode == Mode::Append || fdatasync(fileno(stream)) == 0);
  if (!written) error = {errno, std::generic_category()};
  // Some file systems only tell at closing that the bytes found no room.
  if (std::fclose(stream) != 0 && !error) error = {errno, std::generic_category()};
  return error;
}

bool Succeeded(const Path& file, std::error_code error) {
  if (error) log::Warning("Cannot write {}: {}", file.string(), error.message());
  return !error;
}

}  // namespace

const Path& DataFolder() {
  if (dataFolder.empty()) throw std::logic_error("The data folder is not set.");
  return dataFolder;
}

void SetDataFolder(Path folder) { dataFolder = std::move(folder); }

Path ExecutableFolder() {
  std::error_code ignored;
  return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

std::optional<Path> Child(const Path& folder, std::string_view name) {
  const auto forbidden = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; };
  if (name.empty() || name.size() > kMaxNameBytes || name == "." || name == "..") return std::nullopt;
  if (std::ranges::any_of(name, forbidden)) return std::nullopt;
  return folder / name;
}

bool DeleteLink(const Path& folder) {
  std::error_code error;
  if (Steps(folder, Last::Followed).empty() || !fs::is_symlink(fs::symlink_status(folder, error))) return false;
  if (ThroughLink(folder, Last::MayBeLink)) return false;
  fs::remove(folder, error);
  if (!error) log::Warning("Took away the link {}, where the game keeps a folder of its own", folder.string());
  return !error;
}

bool Exists(const Path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

std::optional<std::string> Read(const Path& file, size_t maxBytes) {
  if (ThroughLink(file, Last::Followed)) return std::nullopt;
  std::error_code error;
  const uintmax_t size = fs::file_size(file, error);
  if (error || size > maxBytes) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream stream(file, std::ios::binary);
  if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

bool Write(const Path& file, std::string_view bytes) {
  static std::atomic<int> serial = 0;
  Path temporary = file;
  temporary += fmt::format(".{}-{}.tmp", getpid(), ++serial);
  // A link at the file itself is replaced by the renaming, never written through.
  if (ThroughLink(file, Last::MayBeLink)) return false;
  std::error_code error = Put(temporary, bytes, Mode::ReplaceDurably);
  if (!error) fs::rename(temporary, file, error);
  if (error) Delete(temporary);
  return Succeeded(file, error);
}

bool Append(const Path& file, std::string_view bytes) {
  if (ThroughLink(file, Last::Followed)) return false;
  return Succeeded(file, Put(file, bytes, Mode::Append));
}

std::vector<Path> List(const Path& folder) {
  std::vector<Path> paths;
  if (ThroughLink(folder, Last::Followed)) return paths;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    paths.push_back(it->path());
  }
  std::ranges::sort(paths);
  return paths;
}

bool Delete(const Path& path) {
  if (ThroughLink(path, Last::MayBeLink)) return false;
  std::error_code error;
  // A link is taken away as a link, and one met inside a folder too: what it points to stays.
  fs::remove_all(path, error);
  return !error;
}

std::string DeleteSubFolders(const Path& folder, const std::vector<Path>& keep) {
  std::error_code error;
  const auto isKept = [&](const Path& entry) {
    return std::ranges::any_of(keep, [&](const Path& kept) {
      std::error_code missing;
      return fs::equivalent(entry, kept, missing);
    });
  };
  for (const Path& entry : List(folder)) {
    const fs::file_status status = fs::symlink_status(entry, error);
    if (error) return error.message();
    // remove_all takes a link away as a link, and never walks through one inside the folder either.
    if (fs::is_symlink(status)) {
      fs::remove(entry, error);
    } else if (fs::is_directory(status) && !isKept(entry)) {
      fs::remove_all(entry, error);
    }
    if (error) return error.message();
  }
  return "";
}

}  // namespace morvane::files
