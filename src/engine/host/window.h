#pragma once

#include "engine/core/geometry.h"

struct SDL_Window;
union SDL_Event;

namespace morvane::host {

// The game's one window with its GL context. It gives the world its screen, and turns what happens to it into input,
// pauses and the request to quit: minimising is going away, Escape is the back key.
class Window {
 public:
  struct Setup {
    const char* title = "";
    // In pixels; 0 gives a portrait window that fits the display.
    int width = 0;
    int height = 0;
    // Draws into memory, and needs no display.
    bool offscreen = false;
  };

  // Throws, with one line that says why, when there is no window or no GL context to be had.
  explicit Window(const Setup& setup);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Handles what has happened since the last call.
  void PumpEvents();
  // Sleeps until something happens.
  void WaitForEvent();
  // Draws the world and shows it.
  void Present();

 private:
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(int kind);
  Vec2 Pixels() const;
  // From the window's own coordinates, which on a dense display are not pixels.
  Vec2 ToWorld(int x, int y) const;

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
};

}  // namespace morvane::host
