#include "dialogs/host/dialog_controller.h"
#include "engine/scene/world.h"
#include "engine/util/clock.h"
#include "engine/util/enums.h"
#include "frame/loading/load_controller.h"
#include "frame/registry/manager_singletons.h"
#include "frame/screens/screens_controller.h"
#include "observe.h"

namespace morvane::driver {
namespace {

bool IsLoading() { return world::Find<frame::LoadController>() != nullptr; }

std::string_view Screen() {
  return IsLoading() ? "Loading" : EnumName(frame::Services().ScreensController().CurrentScreenState());
}

// Class names, from the bottom up.
std::vector<std::string> Windows() {
  std::vector<std::string> names;
  if (const auto* host = frame::Services().Find<dialogs::DialogController>()) {
    for (const dialogs::Dialog* dialog : host->StackDialogs()) names.push_back(dialog->GetNode().Name());
  }
  return names;
}

// Adds "level" and "letters", and sets "playing" when the letters take input.
Json WithLevel(const Json& state) {
  // TODO(puzzle): {"number", "daily", "type", "words": [{"text", "solved"}], "bonusWords"} and [{"letter", "x", "y"}].
  return state;
}

}  // namespace

Json GameState() {
  const Json state = Json::Object({{"frame", world::FrameCount()},
                                   {"clock", Clock::Now().ToString()},
                                   {"screen", Screen()},
                                   {"windows", Json::Array(Windows())},
                                   {"playing", false},
                                   {"errors", log::ErrorCount()}});
  return IsLoading() ? state : WithLevel(state);
}

}  // namespace morvane::driver
