/*
 * Turns one line of JSON into a call on the game and the outcome into one JSON object. Answer
 * parses the line and CarryOut chooses by the text under "do": questions are answered from the
 * state as it stands, while events are handed to the engine and followed by a step, so the reply
 * comes after the game has reacted. The helpers report bad input by throwing, and Answer is the
 * one place that catches.
 */
#include "commands.h"

#include <map>

#include "app/application.h"
#include "engine/audio/audio.h"
#include "engine/gfx/renderer.h"
#include "engine/host/device.h"
#include "engine/input/input.h"
#include "engine/io/disk_faults.h"
#include "engine/io/files.h"
#include "engine/scene/world.h"
#include "engine/task/worker.h"
#include "engine/tween/tween.h"
#include "engine/util/clock.h"
#include "observe.h"

namespace morvane::driver {
namespace {

constexpr int kFramesPerSecond = 60;
// 5,184,000 frames, which is one day of game time at 60 frames a second.
constexpr double kMostFrames = 24 * 3600 * kFramesPerSecond;

// A value of the wrong kind is refused with an error that names the key, and Answer passes that
// text back to the sender.
double Number(const Json& command, std::string_view key) {
  if (!command[key].IsNumber()) throw std::runtime_error(fmt::format("\"{}\" must be a number", key));
  return command[key].Double();
}

std::string Text(const Json& command, std::string_view key) {
  if (!command[key].IsText()) throw std::runtime_error(fmt::format("\"{}\" must be a text", key));
  return command[key].Text();
}

// Commands give places in pixels, the same measure in which the visible tree and the letters are
// reported, so a reported place can be sent straight back.
Vec2 Position(const Json& command) { return world::FromPixels(Vec2(Number(command, "x"), Number(command, "y"))); }

// Each of these hands the game one event, where the window would. A frame follows.
const std::map<std::string, void (*)(const Json&)> kEvents{
    {"down", [](const Json& command) { input::PushDown(command["finger"].Int(), Position(command)); }},
    {"move", [](const Json& command) { input::PushMove(command["finger"].Int(), Position(command)); }},
    {"up", [](const Json& command) { input::PushUp(command["finger"].Int(), Position(command)); }},
    {"wheel", [](const Json& command) { input::PushWheel(Position(command), Number(command, "by")); }},
    {"back", [](const Json&) { input::PushBack(); }},
    {"text", [](const Json& command) { input::PushText(Text(command, "text")); }},
    {"pause", [](const Json&) { world::SetPaused(true); }},
    {"resume", [](const Json&) { world::SetPaused(false); }},
};

// The count is rounded to whole frames after the range check: a wait of 0.02 seconds is 1.2 frames
// and runs one, and 0.005 seconds runs none. A quit request ends the wait early, without an error.
void RunFrames(app::Application& application, double count) {
  if (count < 0 || count > kMostFrames) throw std::runtime_error("a wait lasts from nothing to one day");
  for (long frame = std::lround(count); frame > 0 && !world::IsQuitRequested(); --frame) {
    application.Step(1.f / kFramesPerSecond);
    // Work that the frame began sees that frame's time, and is done before the next.
    worker::WaitUntilIdle();
    // Moves the clock by the same sixtieth of a second that the step was given, so that the two
    // measures of time keep together.
    Clock::Advance(TimeSpan::FromSeconds(1.0 / kFramesPerSecond));
  }
}

void SaveScreenshot(const std::string& file) {
  // A relative name is resolved against the working directory of the process.
  if (!files::Write(std::filesystem::absolute(file), renderer::Screenshot().EncodePng())) {
    throw std::runtime_error("could not write " + file);
  }
}

Json Stats() {
  // Drawing here makes the count of draw calls tell of the scene as it is now.
  renderer::DrawFrame();
  return Json::Object({{"drawCalls", renderer::DrawCalls()},
                       {"nodes", world::LiveNodeCount()},
                       {"tweens", tween::LiveCount()},
                       {"tasks", tasks::LiveCount()},
                       {"subscriptions", LiveSubscriptionCount()},
                       {"sounds", Json::Array(audio::TakePlayed())},
                       {"vibrations", device::VibrationCount()},
                       {"writes", disk_faults::Writes()}});
}

Json CarryOut(app::Application& application, const Json& command) {
  const std::string name = Text(command, "do");
  if (name == "state") return GameState();
  if (name == "tree") return Json::Object({{"nodes", VisibleTree()}});
  if (name == "stats") return Stats();
  if (name == "owners") return Owners();
  if (name == "clipboard") return Json::Object({{"text", device::Clipboard()}});

  // A handler that throws over a bad field leaves before any frame is run. A tap takes two
  // commands, "down" and "up", and so two frames.
  if (const auto event = kEvents.find(name); event != kEvents.end()) {
    event->second(command);
    // A pause is over at once, so that the time away is exactly what the clock is then moved by.
    name == "pause" ? application.Step(0) : RunFrames(application, 1);
  } else if (name == "wait") {
    // "frames" wins when both are given; otherwise 0.5 seconds becomes 30 frames.
    RunFrames(application,
              command.Has("frames") ? Number(command, "frames") : Number(command, "seconds") * kFramesPerSecond);
  } else if (name == "clock") {
    // Moves the clock alone, with no frame run, so the game meets the whole jump at its next step.
    Clock::Advance(TimeSpan::FromSeconds(Number(command, "seconds")));
  } else if (name == "shot") {
    SaveScreenshot(Text(command, "file"));
  } else if (name == "quit") {
    // The request is still answered; the loop that reads the lines stops before the next one.
    world::RequestQuit();
  } else {
    throw std::runtime_error("there is no command " + name);
  }
  return Json::Object();
}

}  // namespace

Json Answer(app::Application& application, std::string_view line) {
  try {
    const Json command = Json::Parse(line);
    if (!command.IsObject()) throw std::runtime_error("a command is a JSON object");
    // Each reply of CarryOut has to be an object, since its members are taken over behind "ok". An
    // empty one becomes {"ok": true}.
    std::vector<Json::Member> answer = CarryOut(application, command).Members();
    answer.emplace(answer.begin(), "ok", true);
    return Json::Object(std::move(answer));
  } catch (const std::exception& error) {
    // Whatever the command did before it threw stays done.
    return Json::Object({{"ok", false}, {"error", error.what()}});
  }
}

}  // namespace morvane::driver
