/*
 * Holds the frame state and the single root node, and moves both on from the main loop. Step
 * advances the clocks first, so input, updates, tasks and tweens of one frame read the same frame
 * number, and destroys doomed nodes after the last tasks have resumed. SetScreen derives the
 * canvas from the screen's shape, and the pixel conversions combine that canvas with the stored
 * window size.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <atomic>

#include "engine/input/input.h"
#include "engine/scene/lifecycle.h"
#include "engine/task/worker.h"
#include "engine/tween/tween.h"

namespace morvane::world {
namespace {

constexpr float kNarrowest = 9.f / 21;
constexpr float kWidest = 3.f / 4;

// Shutdown assigns a fresh State, so a field that has its default here is reset with the rest.
struct State {
  Screen screen;
  std::int64_t frame = 0;
  float unscaledDelta = 0;
  float timeScale = 1;
  double time = 0;
  double unscaledTime = 0;
  bool paused = false;
  bool quitRequested = false;
} state;

// The frame as other threads may read it, while the main loop runs it.
std::atomic<std::int64_t> sharedFrame = 0;

}  // namespace

Node& Root() {
  // Allocated once and never deleted, so no static destructor can find it gone.
  static Node* const root = [] {
    auto* node = new Node("Root");
    node->SetSize(kReferenceSize);
    return node;
  }();
  return *root;
}

void SetScreen(const Screen& screen) {
  state.screen = screen;
  const float shape = std::clamp(screen.pixels.x / screen.pixels.y, kNarrowest, kWidest);
  // A 3:4 screen gives 1136 * 0.75 = 852 wide and 640 / 0.75 = 853 high, so the larger of each
  // axis makes 852 by 1136. A 9:21 screen makes 640 by 1493.
  Root().SetSize(glm::max(kReferenceSize, Vec2(kReferenceSize.y * shape, kReferenceSize.x / shape)));
}

void Resize(Vec2 pixels) { state.screen.pixels = pixels; }

const Screen& GetScreen() { return state.screen; }

Vec2 CanvasSize() { return Root().Size(); }

float PixelsPerUnit() {
  // The smaller ratio keeps the whole canvas in view: 640 by 1136 units in a window of 1280 by
  // 1136 pixels give 1, not 2.
  const Vec2 ratio = state.screen.pixels / CanvasSize();
  return std::min(ratio.x, ratio.y);
}

// The canvas has its origin in the middle and y upwards: at one pixel per unit, the top left
// corner of a 640 by 1136 window is (-320, 568).
Vec2 FromPixels(Vec2 pixels) { return (pixels - state.screen.pixels / 2.f) * Vec2(1, -1) / PixelsPerUnit(); }

Vec2 ToPixels(Vec2 world) { return world * PixelsPerUnit() * Vec2(1, -1) + state.screen.pixels / 2.f; }

void Step(float seconds) {
  sharedFrame = ++state.frame;
  state.unscaledDelta = seconds;
  state.unscaledTime += seconds;
  // DeltaTime reads the delta set above, so this has to come after it.
  state.time += DeltaTime();

  Lifecycle& lifecycle = Lifecycle::Instance();
  input::Dispatch();
  lifecycle.RunStarts();
  lifecycle.RunUpdates();
  // Comes before the tasks resume, so a task that awaits a worker goes on in the frame of the
  // delivery.
  worker::Deliver();
  tasks::Resume(tasks::Phase::Update);
  tween::Advance(DeltaTime(), seconds);
  // What was made during this frame is started and arranged before it is first drawn.
  lifecycle.RunStarts();
  lifecycle.RunLateUpdates();
  tasks::Resume(tasks::Phase::EndOfFrame);
  const int nodes = lifecycle.liveNodes;
  lifecycle.DestroyDoomed();
  if (lifecycle.liveNodes < nodes) detail::EventBase::DropGone();
}

std::int64_t FrameCount() { return state.frame; }
std::int64_t FrameCountOnAnyThread() { return sharedFrame; }
float DeltaTime() { return state.unscaledDelta * state.timeScale; }
float UnscaledDeltaTime() { return state.unscaledDelta; }
double Time() { return state.time; }
double UnscaledTime() { return state.unscaledTime; }
// Changes DeltaTime at once, but Time only from the next Step.
void SetTimeScale(float scale) { state.timeScale = scale; }

void SetPaused(bool paused) {
  if (std::exchange(state.paused, paused) == paused) return;
  NotifyPause(paused);
}

bool IsPaused() { return state.paused; }

// Leaves state.paused alone, so IsPaused does not change when this is called directly.
void NotifyPause(bool paused) {
  if (paused) input::CancelPointers();
  Lifecycle::Instance().NotifyPause(Root(), paused);
  Shielded("A pause handler", [paused] { Paused().Raise(paused); });
}

Event<bool>& Paused() {
  static Event<bool> event;
  return event;
}

void RequestQuit() { state.quitRequested = true; }
bool IsQuitRequested() { return state.quitRequested; }

void Shutdown() {
  input::CancelPointers();
  Lifecycle::Instance().NotifyQuit(Root());
  // Work under way may still call into what the scene owns, as an advertising client's listener calls do.
  worker::WaitUntilIdle();
  // A destroy hook may make a node, so this goes on until none is left.
  while (Root().ChildCount() > 0) {
    Root().DestroyChildren();
    Lifecycle::Instance().DestroyDoomed();
  }
  worker::Clear();
  tasks::Clear();
  tween::Clear();
  // The root's size is not part of the state, so it is set back separately.
  state = {};
  sharedFrame = 0;
  Root().SetSize(kReferenceSize);
}

int LiveNodeCount() { return Lifecycle::Instance().liveNodes; }

}  // namespace morvane::world
