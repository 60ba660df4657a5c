#include "puzzle/state/game_state_process.h"

#include "engine/input/touchable.h"

namespace morvane::puzzle {

void GameStateProcess::SetGameActivity(bool activity) {
  _gameActivity = activity;
  // Play pauses too often for the buttons to turn grey each time.
  for (const auto& button : _buttons) button->Touchable::SetInteractable(activity);
}

void GameStateProcess::AddButton(Touchable& button) {
  _buttons.emplace_back(button);
  button.Touchable::SetInteractable(_gameActivity);
}

}  // namespace morvane::puzzle
