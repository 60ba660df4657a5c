#pragma once

#include <fmt/format.h>

#include <boost/json/object.hpp>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Files and errors. Whatever goes wrong in the baker is thrown, and stops the build with its message.
namespace morvane::baker {

namespace fs = std::filesystem;

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// Does the work, and puts the subject in front of any error that it throws.
template <class Work>
auto About(const std::string& subject, Work work) {
  try {
    return work();
  } catch (const std::exception& error) {
    Fail("{}: {}", subject, error.what());
  }
}

std::string ReadFile(const fs::path& path);
boost::json::object ReadJson(const fs::path& path);

// Makes the folders on the way. Other processes see the whole file or none of it.
void WriteFile(const fs::path& path, std::string_view bytes);

// Every file below the folder, sorted; none if there is no such folder.
std::vector<fs::path> FilesUnder(const fs::path& folder);

// Changes when the file does, without reading it.
std::string Fingerprint(const fs::path& path);
std::string Hash(std::string_view bytes);

// Calls work(0) to work(count - 1) on all cores, then throws the errors of all of them as one.
void InParallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace morvane::baker
