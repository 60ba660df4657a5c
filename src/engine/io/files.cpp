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

bool Exists(const Path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

std::optional<std::string> Read(const Path& file, size_t maxBytes) {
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
  std::error_code error = Put(temporary, bytes, Mode::ReplaceDurably);
  if (!error) fs::rename(temporary, file, error);
  if (error) Delete(temporary);
  return Succeeded(file, error);
}

bool Append(const Path& file, std::string_view bytes) { return Succeeded(file, Put(file, bytes, Mode::Append)); }

std::vector<Path> List(const Path& folder) {
  std::vector<Path> paths;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    paths.push_back(it->path());
  }
  std::ranges::sort(paths);
  return paths;
}

bool Delete(const Path& path) {
  std::error_code error;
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
