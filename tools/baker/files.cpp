/*
 * Reads, writes, lists and fingerprints files for the baker, and spreads work over threads.
 * Failures leave as exceptions, from Fail or straight from the library called.
 */
#include "files.h"

#include <glib.h>

#include <algorithm>
#include <atomic>
#include <boost/json/parse.hpp>
#include <fstream>
#include <mutex>
#include <thread>

namespace morvane::baker {

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) Fail("cannot read {}", path.string());
  std::string bytes(fs::file_size(path), '\0');
  if (!file.read(bytes.data(), std::ssize(bytes))) Fail("cannot read {}", path.string());
  return bytes;
}

boost::json::object ReadJson(const fs::path& path) {
  // as_object throws if the document's top level is anything but an object.
  boost::json::value document = boost::json::parse(ReadFile(path));
  return std::move(document.as_object());
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  constexpr int kPermissions = 0644;
  // A bare file name has an empty parent path; made absolute first, it gives the current folder.
  fs::create_directories(fs::absolute(path).parent_path());
  if (!g_file_set_contents_full(path.c_str(), bytes.data(), std::ssize(bytes), G_FILE_SET_CONTENTS_CONSISTENT,
                                kPermissions, nullptr)) {
    Fail("cannot write {}", path.string());
  }
}

std::vector<fs::path> FilesUnder(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // The iterator promises no order, and callers that join or number the results need the same one
  // in every run.
  std::ranges::sort(files);
  return files;
}

std::string Fingerprint(const fs::path& path) {
  return fmt::format("{}:{}:{};", path.string(), fs::file_size(path),
                     fs::last_write_time(path).time_since_epoch().count());
}

std::string Hash(std::string_view bytes) {
  g_autofree char* digest = g_compute_checksum_for_string(G_CHECKSUM_SHA1, bytes.data(), std::ssize(bytes));
  return digest;
}

void InParallel(size_t count, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  std::mutex mutex;
  std::string errors;
  const auto drain = [&] {
    // Each index goes to exactly one thread, and a thread stops at its first index past the end.
    for (size_t index = next++; index < count; index = next++) {
      try {
        work(index);
      } catch (const std::exception& error) {
        // Caught here because an exception that leaves a thread's function ends the program. The
        // other indexes still run.
        const std::lock_guard lock(mutex);
        errors += fmt::format("{}{}", errors.empty() ? "" : "\n", error.what());
      }
    }
  };
  std::vector<std::thread> workers;
  while (workers.size() + 1 < std::min<size_t>(count, std::thread::hardware_concurrency())) workers.emplace_back(drain);
  // The calling thread works too, hence the + 1 above: 8 items on 4 cores start 3 workers. If the
  // number of cores is unknown, reported as 0, it does everything alone.
  drain();
  for (std::thread& thread : workers) thread.join();
  if (!errors.empty()) Fail("{}", errors);
}

}  // namespace morvane::baker
