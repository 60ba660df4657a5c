#pragma once

#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "ui/button.h"

namespace morvane::dialogs {

// The settings' row of the game services: the leaderboard and the achievements. Signed out, either button signs in
// first; signed in, it opens the services' own screen and watches whether the player signs out there.
class PlayServiceView : public Component {
 public:
  // Reads whether the player is signed in. Signed out, no cloud choice should wait to come up over the settings.
  void ReInit();
  void LeaderBoard();
  void Achievements();

  // The two buttons, for the settings to size their texts with its others.
  Ref<ui::Button> leaderBoardButton;
  Ref<ui::Button> achievementsButton;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void StartCheck(bool isLeaderBoard);
  void OnClickInSocial();
  static Task<> WatchSignIn(PlayServiceView* view);

  TaskHandle _watch;
  bool _isInActive = true;
};

}  // namespace morvane::dialogs
