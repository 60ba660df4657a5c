/*
 * Drives the kitchen screen: OnCreate lays it out and registers it with the services, then the
 * screen callbacks take over. RunChain blocks the controls and passes through the daily order, its
 * stars, the souvenirs and the features' steps, each link starting from the callback of the one
 * before. ShowAfterFinishStart ends the chain and releases the controls. The chain starts from
 * OnStart, from ShowDialogsActivity, or after a change of language that leaves souvenirs to show.
 */
#include "meta/kitchen/kitchen_controller.h"

#include "analytics/reports/kitchen_reports.h"
#include "analytics/reports/navigation_reports.h"
#include "dialogs/host/dialog_controller.h"
#include "dialogs/start/dialog_helper.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/scroll_view.h"
#include "frame/device/hardware_buttons_controller.h"
#include "frame/device/safe_area_controller.h"
#include "frame/registry/manager_singletons.h"
#include "frame/screens/scene_controller.h"
#include "frame/screens/screens_controller.h"
#include "frame/startup/application_controller.h"
#include "frame/startup/store_entry.h"
#include "frame/storage/prefs.h"
#include "frame/world/new_year_state.h"
#include "meta/daily/daily_level_view.h"
#include "meta/kitchen/kitchen_hooks.h"
#include "meta/kitchen/rewards.h"
#include "presentation/vfx/vfx_manager.h"
#include "presentation/widgets/coins_view.h"
#include "ui/button.h"

namespace morvane::meta {

KitchenController* KitchenController::Loaded() {
  const auto* scenes = frame::Services().Find<frame::SceneController>();
  return scenes ? scenes->Controller<KitchenController>() : nullptr;
}

void KitchenController::OnCreate() {
  _isDestroyed = false;
  // Has to come first: it creates the coin counter, the decoration and the other views used from
  // here on.
  Layout();
  // Rewards won here fly to the kitchen's own counter.
  frame::Services().VfxManager().SetKitchen(*coinsView);
  auto& view = GetNode().Add<frame::ScreenView>();
  view.SetInterface(this);
  frame::Services().ScreensController().SetScreenView(frame::ScreensState::Kitchen, view);
  frame::Services().SceneController().SetControllerScene(*this);
  coinsView->OnClickEvent.Subscribe(this, [] { frame::OpenStore(frame::StoreOpenFrom::Kitchen); });
  coinsView->UpdateStateAvailable(frame::HasStore());
  newYearStaticDecoration->SetActive(frame::NewYearState::Instance().IsActivity());
  // A running sale shows its countdown here, and the weekly event wakes its button.
  for (const KitchenHooks::Each& created : Kitchen().created) created(*this);
}

void KitchenController::OnStart() {
  UpdatePlayText();
  dailyLevelView->ReInit();
  SetSafeArea();
  // The flag is cleared as it is read, so the session's opening chain runs once.
  if (std::exchange(_isStartSessionFromKitchen, false)) RunChain(true);
}

// At the end of a run the services may be gone before this scene: leave them alone here.
void KitchenController::OnDestroy() { _isDestroyed = true; }

float KitchenController::Scale() const { return 1; }

bool KitchenController::LetHide() {
  // The back key never leaves the kitchen: it opens the settings instead.
  SettingOnClick();
  return false;
}

void KitchenController::ShowStartScreen() { analytics::KitchenScreenReportEvent::Send(); }

void KitchenController::ShowFinishScreen() { rewards->UpdateState(); }

void KitchenController::HideStartScreen() {
  // The fly manager's hold on the counter lapses by itself once the kitchen's scene is gone.
  for (const KitchenHooks::Each& hidden : Kitchen().hidden) hidden(*this);
}

void KitchenController::HideFinishScreen() {
  // The kitchen may go while its chain still blocks the back key.
  frame::Services().HardwareButtonsController().SetBlock(*this, false);
  dailyLevelView->HideFinishScreen();
  for (const KitchenHooks::Each& finishHidden : Kitchen().finishHidden) finishHidden(*this);
}

void KitchenController::ShowDialogsActivity() { RunChain(false); }

// The block set here is lifted only at the far end, so a link that never calls back leaves the
// controls off. WhileAlive guards the outer callbacks, and the task and the steps have the kitchen
// as their owner.
void KitchenController::RunChain(bool isSessionStart) {
  SetBlock(true);
  dailyLevelView->ShowAfterFinishStart(
      WhileAlive(this,
                 [this, isSessionStart] {
                   dailyLevelView->ShowAddStars(WhileAlive(this, [this, isSessionStart] {
                     Spawn(this, rewards->ShowRewards([this, isSessionStart] {
                       RunKitchenSteps(this, isSessionStart, Kitchen().steps,
                                       [this, isSessionStart] { ShowAfterFinishStart(isSessionStart); });
                     }));
                   }));
                 }),
      isSessionStart);
}

void KitchenController::ShowAfterFinishStart(bool isSessionStart) {
  dailyLevelView->ResetBlockRestart();
  // Everything below reaches for services or views that may be gone once the scene is destroyed.
  if (_isDestroyed) return;
  SetBlock(false);
  playButton->SetInteractable(true);
  // The buttons' tutorials and reminders, by their turns.
  for (const auto& [turn, released] : Kitchen().released) released(*this);
  // A session that opens on the kitchen lets the window chooser show its one window here, as a level start would.
  if (isSessionStart) dialogs::Host().GetDialogHelper().ShowDialogStartGame();
  dailyLevelView->RestartIfRunOut();
}

void KitchenController::UpdateState() {
  rewards->UpdateState();
  UpdatePlayText();
}

void KitchenController::UpdateStateView() {
  rewards->UpdateState();
  UpdateLanguage();
}

void KitchenController::UpdateLanguage() {
  const frame::Prefs& prefs = frame::Prefs::Instance();
  // With 3 shown out of 5 the chain runs again to present the rest; when the two are equal, only
  // the texts change.
  const bool hasSouvenirsToShow = prefs.CurrentAdwardShowId() < prefs.AdwardsLastId();
  UpdatePlayText();
  dailyLevelView->UpdateLanguage();
  if (!hasSouvenirsToShow) return;
  // The chain starts only after the delay below, so the controls are held from now on, and an open
  // window has time to hide.
  SetBlock(true);
  if (dialogs::Host().ActivityDialog()) dialogs::Host().Close();
  // Two quick changes of language must lead to one chain, not two.
  _languageDelay.Kill();
  _languageDelay =
      tween::After(this, dialogs::DialogController::kHideDuration, [this] { RunChain(false); }).SetUnscaled();
}

void KitchenController::UpdatePlayText() {
  // The stored level counts from 0, so 0 is shown as 1.
  playButton->SetText(ui::Text("kitchen_level", frame::Prefs::Instance().CurrentLevel() + 1));
}

// A button added during a block starts switched off and is released with the others. Layout fills
// the list with the kitchen's own buttons before it builds the slots, since that assignment would
// drop any added earlier.
void KitchenController::AddBlockable(ui::Button& button) {
  buttons.push_back(button);
  button.SetInteractable(!_isBlock);
}

// A plain switch, not a count: one call with false releases everything, however many asked for the
// block. It also overrides SetPlayButtonState, as the play button is in the list.
void KitchenController::SetBlock(bool isBlock) {
  _isBlock = isBlock;
  for (const Ref<ui::Button>& button : buttons) {
    if (button) button->SetInteractable(!isBlock);
  }
  rewards->SetStateRewardedButtons(!isBlock);
  if (scrollView) scrollView->SetInteractable(!isBlock);
  frame::Services().HardwareButtonsController().SetBlock(*this, isBlock);
}

// Moves the nodes from where they stand, so it may run only once per layout. With an inset of 40,
// a node at -44 goes to -84, and a second call would take it to -124.
void KitchenController::SetSafeArea() {
  const float top = frame::Services().SafeAreaController().OffSetTop();
  if (top <= 0) return;
  for (const Ref<Node>& node : rectTransformsForSafeArea) {
    if (node) node->SetPosition(node->Position() - Vec2(0, top));
  }
}

void KitchenController::SetPlayButtonState(bool isBlock) { playButton->SetInteractable(!isBlock); }

void KitchenController::SettingOnClick() { frame::ApplicationController::ShowSettingDialog(false); }

void KitchenController::PlayButtonOnClick() {
  // The order's view is stopped before the game is asked to leave for the level.
  dailyLevelView->Stop();
  frame::Services().PlayGame(analytics::PlayTypeClick::PlayButton);
}

}  // namespace morvane::meta
