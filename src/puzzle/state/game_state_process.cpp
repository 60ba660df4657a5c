#include "puzzle/state/game_state_process.h"

#include "engine/input/touchable.h"

namespace morvane::puzzle {

void GameStateProcess::SetGameActivity(bool activity) {
  _gameActivity = activity;
  for (const auto& button : _buttons) button->SetInteractable(activity);
}

void GameStateProcess::AddButton(Touchable& button) {
  _buttons.emplace_back(button);
  button.SetInteractable(_gameActivity);
}

}  // namespace morvane::puzzle
