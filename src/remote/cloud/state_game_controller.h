#pragma once

#include <functional>
#include <optional>

#include "engine/core/action.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "frame/startup/async_steps.h"
#include "remote/cloud/game_state.h"

namespace morvane::remote {

// The saved game in the cloud, as the game services keep it. A save waits until the cloud's copy has been read and
// dealt with, so that progress made on another device is never overwritten unseen.
class GameStatePlatform {
 public:
  using LoadCallback = std::function<void(const GameState&)>;

  // Reads the cloud's copy, when signed in and no read is under way.
  void Load(LoadCallback callback);
  void ApplicationPause(bool paused, LoadCallback callback);
  // The copy that was read has been dealt with: saves may go to the cloud again.
  void BlockShutdown() { _isResolved = true; }
  // Writes the snapshot, when signed in and the cloud's copy has been dealt with.
  void Save(const GameState& state);

  bool IsBlockSave() const { return _isLoading || !_isResolved; }

  // The services' own screens; only when signed in.
  void ShowLeaderBoard();
  void ShowAchievementsUI();

 private:
  void ShowLeaderBoardPlatform();

  bool _isLoading = false;
  bool _isResolved = false;
};

// This device's progress, as the cloud would take it.
GameState& CurrentGameState();

// Signs in to the game services, brings the cloud's progress in and writes the player's back.
class StateGameController : public Component, public frame::IAsyncAwake {
 public:
  Task<> AwakeCall(frame::BreakerHelper& breakerHelper) override;

  // Signs in: at start only for a player who was signed in before, from a button always. `finish` runs after.
  void InSocial(Action finish, bool isButton);
  // What was read from the cloud: the same history newer than this device's replaces it, another history is left to
  // the player to choose.
  void LoadCallback(const GameState& cloud);
  // Puts a snapshot's progress into the game, and saves.
  void UpdateGame(const GameState& state, bool isCheatPanel);
  // Counts one more change of progress, and sends it when the cloud may take it.
  void SaveGameState();

  // The player's choice between this device's progress and the cloud's.
  void ChooseLocal();
  void ChooseCloud();
  // Stops waiting to offer the choice, as the settings' game-services view opens; a later resume offers it again.
  void ShopDelayShowCoroutine();

  // The services' own screens, for the settings window.
  void ShowLeaderBoard() { _stateGame.ShowLeaderBoard(); }
  void ShowAchievementsUI() { _stateGame.ShowAchievementsUI(); }

 private:
  void OnPause(bool paused) override;
  static Task<> WaitAndShowChoice(StateGameController* controller);

  GameStatePlatform _stateGame;
  std::optional<GameState> _cloudWaiting;
  TaskHandle _choiceWait;
};

}  // namespace morvane::remote
