#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <new>

#include <unistd.h>

#include "app/application.h"
#include "commands.h"
#include "engine/core/event.h"
#include "engine/gfx/batcher.h"
#include "engine/gfx/renderer.h"
#include "engine/host/window.h"
#include "engine/io/files.h"
#include "engine/scene/draw_order.h"
#include "engine/scene/world.h"
#include "engine/task/task.h"
#include "engine/task/worker.h"
#include "engine/tween/tween.h"
#include "engine/util/clock.h"
#include "engine/util/strings.h"
#include "measure.h"
#include "observe.h"

// Every allocation of the process is counted, so that an idle frame can be shown to make none.
namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
void* operator new[](size_t size) { return operator new(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, size_t) noexcept { std::free(memory); }

namespace morvane::budgets {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr float kFrame = 1.f / 60;
constexpr int kDrawEvery = 6;
constexpr int kFramesBetweenWords = 60;
constexpr int kSettleFrames = 300;

// The arguments with which the measuring runs start the game.
std::vector<std::string> Arguments(const std::string& folder) {
  return {"morvane-budgets", "--data", folder + "/data", "--services",         folder + "/services", "--offline",
          "--seed",          "7",      "--clock",        "2026-03-02T12:00:00"};
}

int RunGame(const std::string& folder, const std::function<void(app::Application&)>& loop) {
  const std::vector<std::string> arguments = Arguments(folder);
  std::vector<const char*> pointers;
  for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
  return app::Run(app::Program::Driver, static_cast<int>(pointers.size()), pointers.data(), loop);
}

// The topmost node that carries the player onward or dismisses.
std::optional<Json> Onward() {
  std::optional<Json> onward;
  for (const Json& node : driver::VisibleTree()) {
    const std::string path = node["path"].Text();
    const bool isOnward = node["primary"].Bool() || path.ends_with("/Primary") || path.ends_with("/Close");
    if (node["tappable"].Bool() && isOnward) onward = node;
  }
  return onward;
}

// The tappable node of the visible tree whose path ends with `name`.
std::optional<Json> Named(std::string_view name) {
  for (const Json& node : driver::VisibleTree()) {
    if (node["tappable"].Bool() && node["path"].Text().ends_with(name)) return node;
  }
  return std::nullopt;
}

// The 99th percentile of frame times, and 0 for none.
double P99(std::vector<double> frames) {
  std::ranges::sort(frames);
  return frames.empty() ? 0 : frames[static_cast<size_t>(0.99 * (frames.size() - 1))];
}

// The middle of a node of the visible tree, where a finger would tap it.
Json Tap(const Json& node, const char* what) {
  const Json& rect = node["rect"];
  return Json::Object(
      {{"do", what}, {"x", rect[0].Double() + rect[2].Double() / 2}, {"y", rect[1].Double() + rect[3].Double() / 2}});
}

void Step(app::Application& application) {
  application.Step(kFrame);
  worker::WaitUntilIdle();
  Clock::Advance(TimeSpan::FromSeconds(kFrame));
}

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return now.tv_sec + now.tv_nsec / 1e9;
}

double ThreadCpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The resident memory of this process, in megabytes.
double ResidentMegabytes() {
  long pages = 0;
  long resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024.0) / 1024.0;
}

// What lives on in the engine: it must level off over a long run.
Json Living() {
  return Json::Object({{"nodes", world::LiveNodeCount()},
                       {"tweens", tween::LiveCount()},
                       {"tasks", tasks::LiveCount()},
                       {"subscriptions", LiveSubscriptionCount()},
                       {"megabytes", ResidentMegabytes()},
                       {"owners", driver::Owners()}});
}

class Session {
 public:
  // A long run plays without pausing between words, to see how fast the game can be got through.
  Session(app::Application& application, int levels, bool isLong)
      : _application(application),
        _levelsToPlay(levels),
        _framesBetweenWords(isLong ? 1 : kFramesBetweenWords),
        _draws(!isLong) {}

  Json Measure() {
    const auto start = std::chrono::steady_clock::now();
    PlayOnward();
    // Windows and pools are made on first use and grow with the boards, so what lives is looked at after the tenth
    // level, half way, after the last of the levels and at the end. A run that goes on into the grand tour has seen
    // every kind of window by the last level, so what it adds after that can only be a leak.
    Json early;
    Json middle;
    Json whole;
    const int levels = std::min(_levelsToPlay, kLevels);
    for (int level = 0; level < _levelsToPlay && IsPlaying(); ++level) {
      SolveLevel();
      PlayOnward();
      if (level == std::min(10, levels - 1)) early = Settled();
      if (level == levels / 2) middle = Settled();
      if (level == kLevels - 1 && _levelsToPlay > kLevels) whole = Settled();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const Json late = Settled();
    // A quick look at the kitchen and at the map, as a player takes one between levels.
    if (_draws) {
      Visit("KitchenButton", "Kitchen");
      Visit("City", "Map");
    }
    const long idle = IdleAllocations();
    const double minimised = MinimisedCpu();
    std::vector<double> all;
    std::vector<Json::Member> screens;
    for (const auto& [screen, frames] : _framesOn) {
      all.insert(all.end(), frames.begin(), frames.end());
      screens.emplace_back(screen,
                           Json::Object({{"frames", static_cast<int64_t>(frames.size())}, {"p99", P99(frames)}}));
    }
    return Json::Object({{"frames", static_cast<int64_t>(all.size())},
                         {"levels", _levels},
                         {"p99", P99(all)},
                         {"screens", Json::Object(std::move(screens))},
                         {"slowInPlay", _slowInPlay},
                         {"slowestInPlay", _slowestInPlay},
                         {"drawCallsInPlay", _drawCallsInPlay},
                         {"drawCalls", _drawCalls},
                         {"answers", _answers},
                         {"answersLate", _answersLate},
                         {"idleAllocations", static_cast<int64_t>(idle)},
                         {"minimisedCpu", minimised},
                         {"errors", State()["errors"]},
                         {"seconds", seconds},
                         {"early", early},
                         {"middle", middle},
                         {"whole", whole},
                         {"late", late}});
  }

 private:
  Json State() const { return driver::GameState(); }
  Json Do(const Json& command) { return driver::Answer(_application, command.Dump()); }

  bool IsPlaying() const {
    const Json state = State();
    return state["playing"].Bool() && state["windows"].Size() == 0;
  }

  static int Unsolved(const Json& state) {
    int unsolved = 0;
    for (const Json& word : state["level"]["words"]) unsolved += !word["solved"].Bool();
    return unsolved;
  }
  int Unsolved() const { return Unsolved(State()); }

  // A level waits for its words.
  bool AwaitsWords() const {
    const Json state = State();
    return state["playing"].Bool() && state["windows"].Size() == 0 && Unsolved(state) > 0;
  }

  // One frame of the game, by an event or by time, and the batching that would draw it. The update's cost is the
  // processor time of this thread, so that other programs on the machine do not count; a frame's length is the
  // time on the clock, waiting for the workers included.
  void Frame(const std::optional<Json>& event) {
    const auto start = std::chrono::steady_clock::now();
    const double startCpu = ThreadCpuMilliseconds();
    event ? (void)Do(*event) : Step(_application);
    _order.Collect(world::Root());
    _batcher.Build(_order, {}, world::Root().LocalRect());
    const double cpu = ThreadCpuMilliseconds() - startCpu;
    const double spent = Milliseconds(std::chrono::steady_clock::now() - start).count();
    const Json state = State();
    _framesOn[state["screen"].Text()].push_back(cpu);
    const bool inPlay = state["playing"].Bool() && state["windows"].Size() == 0;
    if (inPlay && spent > 16) ++_slowInPlay;
    if (inPlay) _slowestInPlay = std::max(_slowestInPlay, spent);
    if (_draws && ++_frameCount % kDrawEvery == 0) {
      renderer::DrawFrame();
      // A display takes a frame only once it has drawn the one before. Drawing on without waiting, as nothing here
      // shows the frames, would let the driver hold every frame's work and textures unfinished.
      renderer::Finish();
      _drawCalls = std::max(_drawCalls, renderer::DrawCalls());
      if (inPlay) _drawCallsInPlay = std::max(_drawCallsInPlay, renderer::DrawCalls());
    }
  }

  void Wait(int frames) {
    for (int i = 0; i < frames; ++i) Frame(std::nullopt);
  }

  // Taps whatever carries the player onward until a level waits for its words.
  void PlayOnward() {
    for (int tries = 0; tries < 3000; ++tries) {
      if (AwaitsWords()) return;
      // A tap every half second at most, as a player taps; the tree is only looked through for one.
      const std::optional<Json> onward = tries % 30 == 0 ? Onward() : std::nullopt;
      if (onward) {
        Frame(Tap(*onward, "down"));
        Frame(Tap(*onward, "up"));
      } else {
        Wait(1);
      }
    }
  }

  // Taps the named button, stays two seconds on the screen that it opens, and comes back to play.
  void Visit(std::string_view button, std::string_view screen) {
    const std::optional<Json> node = Named(button);
    if (!node) return;
    Frame(Tap(*node, "down"));
    Frame(Tap(*node, "up"));
    for (int i = 0; i < 600 && State()["screen"].Text() != screen; ++i) Wait(1);
    Wait(120);
    Do(Json::Object({{"do", "back"}}));
    for (int i = 0; i < 600 && State()["screen"].Text() == screen; ++i) Wait(1);
    PlayOnward();
  }

  void SolveLevel() {
    for (int attempt = 0; attempt < 40 && Unsolved() > 0 && IsPlaying(); ++attempt) {
      for (const Json& word : State()["level"]["words"]) {
        if (word["solved"].Bool()) continue;
        Trace(word["text"].Text());
        // A quick player's pause before the next word.
        Wait(_framesBetweenWords);
        break;
      }
    }
    ++_levels;
  }

  void Trace(const std::string& word) {
    const Json letters = State()["letters"];
    std::vector<Json> unused(letters.begin(), letters.end());
    Json finger;
    for (const char32_t letter : strings::ToCodePoints(strings::ToLower(word))) {
      const auto tile = std::ranges::find(unused, strings::ToUtf8(letter),
                                          [](const Json& tile) { return strings::ToLower(tile["letter"].Text()); });
      if (tile == unused.end()) return;
      Frame(Json::Object({{"do", finger.IsNull() ? "down" : "move"}, {"x", (*tile)["x"]}, {"y", (*tile)["y"]}}));
      finger = *tile;
      unused.erase(tile);
    }
    const int before = Unsolved();
    Frame(Json::Object({{"do", "up"}, {"x", finger["x"]}, {"y", finger["y"]}}));
    ++_answers;
    if (Unsolved() == before) ++_answersLate;
  }

  // What lives once the effects of the moment are over: sounds, flying coins and the like. These frames are not timed.
  Json Settled() {
    for (int i = 0; i < kSettleFrames; ++i) Step(_application);
    const Json living = Living();
    PlayOnward();
    return living;
  }

  // Allocations in a second of play in which nothing happens.
  long IdleAllocations() {
    if (!IsPlaying()) return -1;
    // Long enough for a gift that opens by itself to be done.
    Wait(900);
    const long before = allocations.load();
    for (int i = 0; i < 60; ++i) Step(_application);
    return allocations.load() - before;
  }

  // Processor seconds that ten seconds away from the screen cost.
  double MinimisedCpu() {
    Do(Json::Object({{"do", "pause"}}));
    const double start = CpuSeconds();
    for (int i = 0; i < 600; ++i) Step(_application);
    const double spent = CpuSeconds() - start;
    Do(Json::Object({{"do", "resume"}}));
    return spent;
  }

  app::Application& _application;
  int _levelsToPlay;
  int _framesBetweenWords;
  // The long run is undrawn.
  bool _draws;
  DrawOrder _order;
  Batcher _batcher;
  // The processor time of each frame, by the screen that it ended on.
  std::map<std::string, std::vector<double>> _framesOn;
  int _frameCount = 0;
  int _levels = 0;
  int _slowInPlay = 0;
  double _slowestInPlay = 0;
  int _drawCallsInPlay = 0;
  int _drawCalls = 0;
  int _answers = 0;
  int _answersLate = 0;
};

}  // namespace

// Once the frame that a launch is timed to is on its way to the screen.
void SayDrawn() {
  renderer::Finish();
  if (std::getenv(kDrawnVariable) && write(kDrawnDescriptor, "!", 1) != 1) std::perror("morvane-budgets");
}

int Bare() {
  host::Window window({.width = 640, .height = 1136, .offscreen = true});
  renderer::DrawFrame();
  SayDrawn();
  return 0;
}

int Launch(bool untilLevel, const std::string& folder) {
  bool reached = !untilLevel;
  const int exit = RunGame(folder, [untilLevel, &reached](app::Application& application) {
    for (int frame = 0; frame < 60 * 120; ++frame) {
      Step(application);
      if (!untilLevel) break;
      if ((reached = driver::GameState().Has("level"))) break;
      // A new player accepts the terms before anything loads, with a tap as quick as a player's.
      if (frame % 30 == 0) {
        if (const std::optional<Json> onward = Onward()) {
          driver::Answer(application, Tap(*onward, "down").Dump());
          driver::Answer(application, Tap(*onward, "up").Dump());
        }
      }
    }
    renderer::DrawFrame();
    SayDrawn();
  });
  // A launch that never showed a level has not met its budget, however quick.
  return reached ? exit : EXIT_FAILURE;
}

int Play(const std::string& folder, const std::string& result, int levels, bool isLong) {
  return RunGame(folder, [&](app::Application& application) {
    files::Write(result, Session(application, levels, isLong).Measure().Dump());
  });
}

}  // namespace morvane::budgets
