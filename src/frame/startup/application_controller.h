#pragma once

#include <vector>

#include "analytics/reports/dialog_reports.h"
#include "dialogs/messages/universal_dialog_types.h"
#include "engine/core/action.h"
#include "engine/scene/component.h"
#include "frame/startup/async_steps.h"

namespace morvane::frame {

// Brings the main scene up: awaits every awake step in order, and then every start step. A step that throws ends the
// start-up, and the loading screen says so. It also holds the commands that several screens and windows share.
class ApplicationController : public Component, public IAsyncAwake {
 public:
  // Filled by the main scene, and run from the next frame.
  std::vector<Ref<IAsyncAwake>> objectsInitialized;
  std::vector<Ref<IAsyncStart>> objectsStart;

  // Whether this run is the game's first ever.
  bool FirstLoading() const { return _firstLoading; }
  // A feature's step for the game's first ever run, taken as the start-up notes it, before any other awakes.
  static void AddFirstLoadStep(Action step);

  Task<> AwakeCall(BreakerHelper& breakerHelper) override;

  // Asks for a rating, which opens the store page or a mail to us; after a rating the game asks no more.
  static void ShowBeggar(analytics::OpenDialogRateUsReportEvent::RateType rateType, Action finish);
  // The story of a country's souvenir.
  static void ShowDialogReward(meta::RewardType rewardType);
  // Who made the game; `finish` runs when the window closes.
  static void AboutAuthorsDialogShow(Action finish);
  // The settings window, from the game screen when `isGameScreen` and from the kitchen otherwise.
  static void ShowSettingDialog(bool isGameScreen, Action finishStayHere = {});

  // Brings the world and the loaded screen up to date after the player's progress was replaced.
  void UpdateStateGame(bool isCheatPanel);

 private:
  static constexpr double kBreakerTotalMilliseconds = 30;

  void OnStart() override;
  Task<> RunChains();

  BreakerHelper _breakerHelper{kBreakerTotalMilliseconds};
  bool _firstLoading = false;
};

}  // namespace morvane::frame
