#include "dialogs/host/dialog_controller.h"
#include "economy/remuneration/remuneration_manager.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/util/clock.h"
#include "engine/util/enums.h"
#include "engine/util/strings.h"
#include "frame/loading/load_controller.h"
#include "frame/registry/manager_singletons.h"
#include "frame/screens/screens_controller.h"
#include "observe.h"
#include "puzzle/flow/game_controller.h"
#include "puzzle/grid/salver_words.h"
#include "puzzle/platter/letter_select_view.h"
#include "puzzle/platter/platter.h"

namespace morvane::driver {
namespace {

// The loader is a child of its scene, or of the nodes kept across loads, so it is looked for there and not in the
// whole tree: the state is asked for after nearly every frame of a bot.
bool IsLoading() {
  const Node& root = world::Root();
  for (int scene = 0; scene < root.ChildCount(); ++scene) {
    const Node& top = root.Child(scene);
    for (int child = 0; child < top.ChildCount(); ++child) {
      if (top.Child(child).Get<frame::LoadController>()) return true;
    }
  }
  return false;
}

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

Json Letters(const puzzle::Platter& platter) {
  std::vector<Json> letters;
  for (const puzzle::LetterSelectView* letter : platter.LettersViews) {
    const Vec2 place = world::ToPixels(letter->GetNode().WorldPosition());
    letters.push_back(Json::Object({{"letter", strings::ToUtf8(letter->Character())}, {"x", place.x}, {"y", place.y}}));
  }
  return Json::Array(letters);
}

bool IsWithinReach(const puzzle::LetterSelectView* letter) {
  const Touchable* hit = input::HitTest(letter->GetNode().WorldPosition());
  return hit && hit->GetNode().IsInside(letter->GetNode());
}

// A gift box is no window, yet while it shows, over the board or with its prizes on their way, the player is taking a
// gift rather than playing.
bool IsGiftShown() {
  const auto* gifts = frame::Services().Find<economy::RemunerationManager>();
  return gifts && gifts->IsActivity();
}

// Adds "level" and "letters", and sets "playing" when the letters take input.
Json WithLevel(const Json& state) {
  puzzle::GameController& game = frame::Services().GameController();
  if (Screen() != "Game" || !game.LevelState().LevelDescription) return state;
  const puzzle::Platter& platter = game.LevelState().Platter;
  const bool isPlaying = game.GameStateProcess().GameActivity() && !platter.BlockMix && !IsGiftShown() &&
                         std::ranges::any_of(platter.LettersViews, IsWithinReach);
  return state.With("level", Level(game.LevelState())).With("letters", Letters(platter)).With("playing", isPlaying);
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
