#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace morvane::test {

// morvane-drive as a child process that answers a line with a line. It is killed if it still runs at the end.
class DriverProcess {
 public:
  // Its standard error is appended to `logFile`.
  DriverProcess(std::vector<std::string> arguments, const std::filesystem::path& logFile);
  ~DriverProcess();
  DriverProcess(const DriverProcess&) = delete;
  DriverProcess& operator=(const DriverProcess&) = delete;

  // Throws when the process ends instead of answering.
  std::string Exchange(std::string line);

  // Ends its input and gives its exit code, or -1 after a crash.
  int Finish();

 private:
  int Wait();

  pid_t _id = 0;
  int _socket = -1;
};

}  // namespace morvane::test
