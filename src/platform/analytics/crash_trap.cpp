#include "platform/analytics/crash_trap.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

#include "engine/scene/world.h"

namespace morvane::platform {
namespace {

struct Trap {
  int signal;
  const char* name;
  struct sigaction previous;
};

std::array<Trap, 5> traps{
    {{SIGSEGV, "SIGSEGV"}, {SIGABRT, "SIGABRT"}, {SIGBUS, "SIGBUS"}, {SIGFPE, "SIGFPE"}, {SIGILL, "SIGILL"}}};
std::string logPath;

// The heap may be in any state here, so this allocates nothing and takes no lock.
void WriteCrash(const char* name) {
  std::array<char, 128> line;
  const auto written =
      fmt::format_to_n(line.data(), line.size(), R"({{"frame":{},"kind":"crash","name":"{}","params":{{}}}}{})",
                       world::FrameCount(), name, '\n');
  const int file = open(logPath.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0644);
  if (file < 0) return;
  std::ignore = write(file, line.data(), written.out - line.data());
  close(file);
}

void OnFatalSignal(int signal, siginfo_t* info, void*) {
  const Trap& trap = *std::ranges::find(traps, signal, &Trap::signal);
  WriteCrash(trap.name);
  sigaction(signal, &trap.previous, nullptr);
  // A fault of the processor happens again on return; a signal that was sent has to be sent again.
  if (info->si_code <= 0) raise(signal);
}

}  // namespace

void TrapCrashes(const std::filesystem::path& log) {
  if (!logPath.empty()) return;
  logPath = log.string();
  struct sigaction action{};
  action.sa_sigaction = OnFatalSignal;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  for (Trap& trap : traps) sigaction(trap.signal, &action, &trap.previous);
}

}  // namespace morvane::platform
