#include "dialogs/host/dialog_controller.h"
#include "engine/scene/world.h"
#include "engine/util/clock.h"
#include "engine/util/enums.h"
#include "frame/loading/load_controller.h"
#include "frame/registry/manager_singletons.h"
#include "frame/screens/screens_controller.h"
#include "observe.h"
#include "puzzle/flow/game_controller.h"
#include "puzzle/grid/salver_words.h"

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

Json Level(const puzzle::LevelState& state) {
  const puzzle::LevelDescription& level = *state.LevelDescription;
  std::vector<Json> words;
  for (int word = 0; word < level.CountWords(); ++word) {
    words.push_back(
        Json::Object({{"text", state.SalverWords.Spelling(word)}, {"solved", state.SalverWords.IsSuccessWord(word)}}));
  }
  return Json::Object({{"number", state.IsDailyLevel() ? level.IndexLevel : state.CurrentLevel},
                       {"daily", state.IsDailyLevel()},
                       {"type", level.TypeLevel == puzzle::TypeLevel::List ? "list" : "crossword"},
                       {"words", Json::Array(words)},
                       {"bonusWords", Json::Array(level.BonusWords)}});
}

// Adds "level" and "letters", and sets "playing" when the letters take input.
Json WithLevel(const Json& state) {
  puzzle::GameController& game = frame::Services().GameController();
  if (Screen() != "Game" || !game.LevelState().LevelDescription) return state;
  const bool isPlaying =
      game.GameStateProcess().GameActivity() && !frame::Services().ScreensController().IsProcessing();
  // TODO(platter): "letters": [{"letter", "x", "y"}], and not "playing" while they are shuffled or under a window.
  return state.With("level", Level(game.LevelState())).With("playing", isPlaying);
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
