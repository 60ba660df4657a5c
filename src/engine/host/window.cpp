/*
 * Opens a window with an OpenGL ES 3 context and turns SDL's events into calls on the world and
 * the input queue. The constructor depends on its order: hints before SDL_Init, GL attributes
 * before the window, the context before the swap interval. Afterwards PumpEvents passes each event
 * to Handle; presses, moves, wheel steps and text are only queued, while size, pause and quit go
 * to the world at once. Positions are brought into world space before they are queued.
 */
#include "engine/host/window.h"

#include <SDL.h>

#include "engine/gfx/renderer.h"
#include "engine/host/device.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace morvane::host {
namespace {

constexpr float kShareOfDisplay = 0.9f;
// Touch fingers are numbered from 1, so the mouse never shares a number with one.
constexpr int kMouseFinger = 0;

// The message is put together before SDL_Quit, which could disturb SDL's error text. A throw out
// of the constructor skips ~Window, so SDL is shut down here.
[[noreturn]] void Fail(std::string_view what) {
  const std::string message = fmt::format("{}: {}", what, SDL_GetError());
  SDL_Quit();
  throw std::runtime_error(message);
}

void StartVideo(bool offscreen) {
  // The override priority beats a driver named in the environment.
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Only a loop that reads events would ever notice the signals that SDL catches.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  // Otherwise SDL would report a touch a second time as the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("cannot open the display");
  // Without a display SDL falls back on drawing into memory, where the game would run unseen.
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0) {
    SDL_SetError("none was found");
    Fail("cannot open the display");
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(bits, 8);
  }
  // The sizes are minimums, so a driver may still give a depth buffer.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

glm::ivec2 WindowSize(const Window::Setup& setup) {
  if (setup.width > 0) return {setup.width, setup.height};
  SDL_Rect display;
  if (setup.offscreen || SDL_GetDisplayUsableBounds(0, &display) != 0) return world::kReferenceSize;
  // The tighter side decides, which keeps the proportions. With a reference of 1000 by 2000 and
  // 1920 by 1000 usable, room is 1.728 by 0.45 and the window 450 by 900.
  const Vec2 room = Vec2(display.w, display.h) * kShareOfDisplay / world::kReferenceSize;
  return glm::round(world::kReferenceSize * std::min(room.x, room.y));
}

void HandleKey(const SDL_KeyboardEvent& key) {
  switch (key.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      if (!key.repeat) input::PushBack();
      break;
    // SDL sends no text event for Backspace and Enter. Key repeats pass, so holding Backspace goes
    // on erasing.
    case SDLK_BACKSPACE: input::PushText("\b"); break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: input::PushText("\n"); break;
    case SDLK_v:
      if (key.keysym.mod & KMOD_CTRL) input::PushText(device::Clipboard());
      break;
  }
}

void HandleTouch(const SDL_TouchFingerEvent& touch) {
  if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // The low 16 bits of SDL's id, moved past the mouse: 0 gives 1 and 65535 gives 65536.
  const int finger = kMouseFinger + 1 + static_cast<std::uint16_t>(touch.fingerId);
  // SDL gives touches as shares of the window: 0.5 on a screen 1080 pixels wide is pixel 540.
  const Vec2 position = world::FromPixels(Vec2(touch.x, touch.y) * world::GetScreen().pixels);
  if (touch.type == SDL_FINGERDOWN) input::PushDown(finger, position);
  if (touch.type == SDL_FINGERMOTION) input::PushMove(finger, position);
  if (touch.type == SDL_FINGERUP) input::PushUp(finger, position);
}

}  // namespace

Window::Window(const Setup& setup) {
  StartVideo(setup.offscreen);
  const glm::ivec2 size = WindowSize(setup);
  _window = SDL_CreateWindow(setup.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (_window) _context = SDL_GL_CreateContext(_window);
  // Covers both failures, since without a window the context stays null.
  if (!_context) Fail("cannot open a window with OpenGL ES 3");
  SDL_GL_SetSwapInterval(1);
  world::SetScreen({.pixels = Pixels()});
}

Window::~Window() {
  // Comes before the context goes, as GL calls need one.
  renderer::Shutdown();
  SDL_GL_DeleteContext(_context);
  // The rest is left to the end of the process. Closing the window would unload the GL driver, and the leak checker
  // would then take all that the driver keeps for lost.
  SDL_HideWindow(_window);
}

void Window::PumpEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

// Given null, SDL leaves the event in its queue for the next PumpEvents.
void Window::WaitForEvent() { SDL_WaitEvent(nullptr); }

void Window::Present() {
  renderer::DrawFrame();
  SDL_GL_SwapWindow(_window);
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return world::RequestQuit();
    case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event);
    case SDL_KEYDOWN: return HandleKey(event.key);
    case SDL_TEXTINPUT: return input::PushText(event.text.text);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return HandleTouch(event.tfinger);
    case SDL_MOUSEWHEEL: return input::PushWheel(ToWorld(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    case SDL_MOUSEMOTION:
      // Without the left button held there is no contact to move, so hovering is dropped.
      if (event.motion.state & SDL_BUTTON_LMASK) input::PushMove(kMouseFinger, ToWorld(event.motion.x, event.motion.y));
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const auto push = event.type == SDL_MOUSEBUTTONDOWN ? input::PushDown : input::PushUp;
      if (event.button.button == SDL_BUTTON_LEFT) push(kMouseFinger, ToWorld(event.button.x, event.button.y));
      return;
    }
  }
}

void Window::HandleWindowEvent(int kind) {
  switch (kind) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: return world::Resize(Pixels());
    case SDL_WINDOWEVENT_MINIMIZED: return world::SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED: return world::SetPaused(false);
  }
}

Vec2 Window::Pixels() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
  return size;
}

Vec2 Window::ToWorld(int x, int y) const {
  glm::ivec2 size;
  SDL_GetWindowSize(_window, &size.x, &size.y);
  // At 800 units across 1600 pixels, x = 400 becomes pixel 800 before the world's own conversion.
  return world::FromPixels(Vec2(x, y) / Vec2(size) * Pixels());
}

}  // namespace morvane::host
