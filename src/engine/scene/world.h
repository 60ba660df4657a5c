#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/scene/node.h"

// The one scene tree, the screen that it fills and the frames that move it.
namespace morvane::world {

inline constexpr Vec2 kReferenceSize{640, 1136};

struct Screen {
  Vec2 pixels = kReferenceSize;
  float dpi = 320;
  // The height in pixels that a notch takes from the top.
  float topInset = 0;
};

// Fixes the canvas's shape: the reference size, grown on one axis towards the screen's, from 9:21 to 3:4.
void SetScreen(const Screen& screen);
// The window was resized: the canvas keeps its shape and is fitted into it.
void Resize(Vec2 pixels);
const Screen& GetScreen();
Vec2 CanvasSize();
float PixelsPerUnit();
// Pixels count from the window's top left corner.
Vec2 FromPixels(Vec2 pixels);
Vec2 ToPixels(Vec2 world);

// Fills the canvas. Its children are the scenes.
Node& Root();

// The first component of this type in the tree, or null.
template <class T>
T* Find() {
  return Root().GetInChildren<T>();
}

// One frame, without drawing: queued input, start hooks, updates, tasks, tweens, late updates, destruction.
void Step(float seconds);

std::int64_t FrameCount();
// The same, for a thread other than the main loop's: the frame under way, or the last one run.
std::int64_t FrameCountOnAnyThread();
float DeltaTime();
float UnscaledDeltaTime();
// Seconds of frames since the start.
double Time();
double UnscaledTime();
void SetTimeScale(float scale);

// The application goes away or comes back: lifts all fingers, then tells the components and Paused's subscribers.
void SetPaused(bool paused);
bool IsPaused();
// The application hands the screen to one of its own, an advertisement for one, and keeps its frames running: the
// components and Paused's subscribers hear a pause or a resume all the same.
void NotifyPause(bool paused);
Event<bool>& Paused();

// Asks the main loop to end after this frame.
void RequestQuit();
bool IsQuitRequested();

// Runs the quit hooks and destroys every node, task and tween. The world is then as new, which is how tests reset it.
void Shutdown();

int LiveNodeCount();

}  // namespace morvane::world
