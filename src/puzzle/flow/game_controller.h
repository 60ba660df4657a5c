#pragma once

#include <memory>
#include <optional>

#include "engine/core/action.h"
#include "engine/scene/component.h"
#include "frame/registry/manager_singletons.h"
#include "frame/screens/screen_view.h"
#include "frame/startup/async_steps.h"
#include "puzzle/state/game_state_process.h"
#include "puzzle/state/level_state.h"

namespace morvane::mechanics {
class Hands;
class PepperView;
class Pizza;
class PizzaView;
}  // namespace morvane::mechanics

namespace morvane::puzzle {

class GameScreen;
struct LevelResult;

// The controller of the game screen. It turns a town into a level on screen, and a won level into the next one.
class GameController : public Component, public frame::IScreen, public frame::IAsyncAwake, public frame::IAsyncStart {
 public:
  GameController();
  ~GameController() override;

  puzzle::LevelState& LevelState() { return *_levelState; }
  puzzle::GameStateProcess& GameStateProcess() { return _gameStateProcess; }
  // Throws before the first level.
  LevelDescription& CurrentLevelDescription() const;
  // The views of the screen, and the places that it keeps for those of other features.
  GameScreen& Screen() const { return *_screen; }
  // The level's pizza, under the letters, and the chef's hands and pepper shaker that go with it.
  mechanics::Pizza& Pizza() const { return *_pizza; }
  mechanics::PizzaView& PizzaView() const { return *_pizzaView; }
  mechanics::Hands& Hands() const { return *_hands; }
  // A bonus word was found: the shaker seasons the pizza.
  void PlaySpicesShow() const;

  // No window is open or moving, and no reward is being presented.
  bool IsNotBlock() const;
  bool IsNotBlockWithNotProcessingScreen() const;

  Task<> AwakeCall(frame::BreakerHelper& breaker) override;
  // Opens the first screen of the run.
  Task<> StartCall(frame::BreakerHelper& breaker) override;

  // Starting a level (level_start.cpp). With `isMoment` it is there at once, as it should be behind the doors.
  void StartGame(frame::Town& town, bool isMoment, bool isIgnoreWheelFortuneDialog = false);
  void SetStartLevelFromKitchen() { _isStartedLevelFromKitchen = true; }
  // From the kitchen's play button until that level has quite started.
  bool IsStartedLevelFromKitchen() const { return _isStartedLevelFromKitchen; }
  bool IsIgnoreWheelFortuneDialog() const { return _isIgnoreWheelFortuneDialog; }
  // For a start-of-level window that opens the daily level instead: the start that waits for it leaves play off.
  void CancelCurrentFinishStartGameProcess() { _cancelFinishStartProcessByDailyLevel = true; }
  // Plans the reminders anew; unless `onlyNotPattern`, they may pose this level's letters as a riddle.
  void ScheduleNotification(bool onlyNotPattern) const;

  // Ending one (level_completion.cpp). The progress is stored before anything is shown.
  void SuccessGame(int skillPointsPerLvl);

  // Leaving and restarting.
  void KitchenOnClick(bool isActiveBtnVisitor);
  void ShowMapOnClick();
  // During play the level begins afresh; otherwise its saved board is kept.
  void RestartGame();
  // A grant by link may have raised the level in play.
  void OnDynamicLinkApply();
  void StartDailyLevelFromGameScreen();
  // Takes the level's letters, pizza and tutorials off the screen.
  void Clear();

  bool LetHide() override;
  void HideStartScreen() override;

 private:
  void OnCreate() override;
  void OnApplicationPause(bool paused);

  void StartCurrentTown(bool isMoment, bool isIgnoreWheelFortuneDialog);
  std::shared_ptr<LevelDescription> ChooseLevel(frame::Town& town);
  void ShowLevel(bool isMoment);
  // The pizza and the board's windows, once the features' steps of the level start are over.
  void ShowLevelBoard(bool isMoment);
  Task<> FinishStartGame(bool isGiftGiven, bool isDailyLevel);

  void CompleteDailyLevel();
  void GoToKitchenAfterDailyLevel();
  void CompleteUsualLevel(LevelResult result);
  void ShowFinalLevelDialog(const LevelResult& result);
  void GoOn(const LevelResult& result);

  // A component of this controller's own node, which goes with it.
  GameScreen* _screen = nullptr;
  std::unique_ptr<mechanics::Pizza> _pizza;
  Ref<mechanics::PizzaView> _pizzaView;
  Ref<mechanics::PepperView> _pepperView;
  Ref<mechanics::Hands> _hands;
  std::optional<puzzle::LevelState> _levelState;
  puzzle::GameStateProcess _gameStateProcess;
  bool _isIgnoreWheelFortuneDialog = false;
  bool _isStartedLevelFromKitchen = false;
  bool _cancelFinishStartProcessByDailyLevel = false;
};

}  // namespace morvane::puzzle
