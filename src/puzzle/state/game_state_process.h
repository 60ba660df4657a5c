#pragma once

#include <vector>

#include "engine/core/object.h"

namespace morvane {
class Touchable;
}

namespace morvane::puzzle {

// The switch that says whether the player may play. It is off between levels and whenever something has paused play.
class GameStateProcess {
 public:
  bool GameActivity() const { return _gameActivity; }
  void SetGameActivity(bool activity);

  // From now on the button works only while play is on.
  void AddButton(Touchable& button);

 private:
  std::vector<Ref<Touchable>> _buttons;
  bool _gameActivity = false;
};

}  // namespace morvane::puzzle
