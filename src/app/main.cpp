#include <chrono>
#include <thread>

#include "app/application.h"
#include "engine/host/device.h"
#include "engine/scene/world.h"

namespace morvane::app {
namespace {

using Seconds = std::chrono::duration<float>;

// After a stall the game goes on from where it was, rather than leaping ahead.
constexpr float kLongestStep = 0.1f;
// The display normally sets the pace. Sleeping stops short of a whole frame, so as not to miss its beat.
constexpr float kShortestShareOfFrame = 0.9f;

void Play(Application& application) {
  host::Window& window = application.Window();
  auto previous = std::chrono::steady_clock::now();
  while (!world::IsQuitRequested()) {
    window.PumpEvents();
    const auto now = std::chrono::steady_clock::now();
    application.Step(std::min(Seconds(now - std::exchange(previous, now)).count(), kLongestStep));

    if (!world::IsPaused()) {
      window.Present();
      const Seconds shortest(kShortestShareOfFrame / static_cast<float>(device::TargetFrameRate()));
      std::this_thread::sleep_for(shortest - (std::chrono::steady_clock::now() - now));
    } else if (!world::IsQuitRequested()) {
      window.WaitForEvent();
    }
  }
}

}  // namespace
}  // namespace morvane::app

int main(int count, char** arguments) {
  using namespace morvane::app;
  return Run(Program::Game, count, arguments, Play);
}
