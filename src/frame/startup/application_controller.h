#pragma once

#include <vector>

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

  Task<> AwakeCall(BreakerHelper& breakerHelper) override;

  // TODO(dialogs): the commands ShowFlyMoneyDialog, ShowBeggar (its rating handler is OnRated in feedback.h),
  // AboutAuthorsDialogShow, ShowDialogReward and ShowSettingDialog.
  // TODO(store): StoreOnClick.
  // TODO(promo): ShowPromo.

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
