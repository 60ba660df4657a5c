/*
 * Starts a child whose standard input and output are one end of a socket pair, and trades lines
 * with it over the other. A nonzero _id marks a child that is still to be waited for: Finish and
 * the destructor both go through Wait, which clears it.
 */
#include "support/driver_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

#include "engine/io/files.h"

namespace morvane::test {

DriverProcess::DriverProcess(std::vector<std::string> arguments, const std::filesystem::path& logFile) {
  arguments.insert(arguments.begin(), files::ExecutableFolder() / "morvane-drive");
  // These point into `arguments`, which must not change until the spawn is done.
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  // Unlike a pipe, a socket can be written to without a signal when the other side has died.
  int ends[2];
  // Both ends close when the child's program starts, but the copies that dup2 makes do not inherit
  // that flag.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    throw std::system_error(errno, std::generic_category(), "socketpair");
  }
  _socket = ends[0];

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  const int error = posix_spawn(&_id, pointers[0], &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While this copy stayed open, a dead child would not show as the end of the stream, and
  // Exchange would wait forever.
  close(ends[1]);
  if (error != 0) {
    // The destructor does not run for a constructor that throws.
    close(_socket);
    throw std::system_error(error, std::generic_category(), arguments[0]);
  }
}

DriverProcess::~DriverProcess() {
  if (_id != 0) {
    kill(_id, SIGKILL);
    Wait();
  }
  close(_socket);
}

std::string DriverProcess::Exchange(std::string line) {
  line += '\n';
  send(_socket, line.data(), line.size(), MSG_NOSIGNAL);

  std::string answer;
  while (!answer.ends_with('\n')) {
    char buffer[1 << 14];
    const ssize_t count = read(_socket, buffer, sizeof buffer);
    if (count <= 0) throw std::runtime_error("The game ended instead of answering " + line);
    answer.append(buffer, count);
  }
  return answer;
}

int DriverProcess::Finish() {
  shutdown(_socket, SHUT_WR);
  return Wait();
}

int DriverProcess::Wait() {
  int status = 0;
  // Cleared so that the destructor cannot kill an id that has already been given back to the
  // system.
  waitpid(std::exchange(_id, 0), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace morvane::test
