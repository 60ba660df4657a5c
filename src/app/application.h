#pragma once

#include <functional>

#include "app/data_folder.h"
#include "app/options.h"
#include "engine/host/window.h"

namespace morvane::app {

// The running game, from its folders and window to its loading screen. Whoever holds it runs the frames; destroying it
// quits in good order.
class Application {
 public:
  // Throws, with one line that says why, when the game cannot run.
  explicit Application(const Options& options);
  ~Application();

  host::Window& Window() { return _window; }

  // One frame, without drawing; while the game is away, nothing moves. What has changed is stored by its end.
  void Step(float seconds);

 private:
  DataFolder _dataFolder;
  host::Window _window;
};

// The body of main(): reads the options, starts the game and hands it to `loop`. Gives the exit code.
int Run(Program program, int count, const char* const* arguments, const std::function<void(Application&)>& loop);

}  // namespace morvane::app
