#pragma once

// The scene tree, the stores and the queues of the main loop belong to the thread that runs main(). Builds with
// assertions (all but release) stop the program at once when another thread reaches them, naming what it touched:
// such a call is a race that would otherwise show only now and then.
namespace morvane {

bool IsMainThread();

#ifdef NDEBUG
inline void ExpectMainThread(const char* /*what*/) {}
#else
void ExpectMainThread(const char* what);
#endif

}  // namespace morvane
