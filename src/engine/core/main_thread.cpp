#include "engine/core/main_thread.h"

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace morvane {
namespace {

std::thread::id MainThread() {
  static const std::thread::id id = std::this_thread::get_id();
  return id;
}

// Static objects are made by the thread that goes on to run main(), before any other thread can exist.
[[maybe_unused]] const std::thread::id noted = MainThread();

}  // namespace

bool IsMainThread() { return std::this_thread::get_id() == MainThread(); }

#ifndef NDEBUG
void ExpectMainThread(const char* what) {
  if (IsMainThread()) return;
  // Straight to standard error, for the program stops here.
  std::fprintf(stderr, "Code of the main loop ran on another thread: %s.\n", what);
  std::abort();
}
#endif

}  // namespace morvane
