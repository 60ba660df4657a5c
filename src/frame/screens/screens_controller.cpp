/*
 * Moves the game from one screen to another: hide the old view, unload its scene, load the next
 * scene, show its view. SetState runs that sequence behind the doors and holds _isProcessing from
 * the moment it accepts the change until they are open again, while FirstShow may enter the same
 * sequence without doors. The view slots are filled from outside through SetScreenView, so
 * ShowLoadedScreen looks its view up only after the load.
 */
#include "frame/screens/screens_controller.h"

#include "analytics/reports/lifecycle_reports.h"
#include "analytics/reports/navigation_reports.h"
#include "dialogs/tutorials/tutorial_dialog.h"
#include "engine/scene/node.h"
#include "frame/registry/manager_singletons.h"
#include "frame/screens/scene_controller.h"
#include "frame/startup/application_controller.h"
#include "frame/storage/prefs.h"
#include "meta/kitchen/kitchen_controller.h"
#include "puzzle/flow/game_controller.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/notifications/notifications_manager.h"

namespace morvane::frame {

void ScreensController::OnCreate() {
  _transition = GetNode().AddChild<TransitionScreenDoorsBetweenScreens>("Doors", Placement::Filling());
}

void ScreensController::FirstShow(std::function<void(bool)> game, Action kitchen) {
  auto& notifications = remote::NotificationsManager::Instance();
  const platform::NotificationInfo launch = notifications.GetStartGameNotificationInfo();
  std::optional<analytics::RetentionAndOpenGame::ClickedNotification> clicked;
  // The loop does not stop at a match, so if two items share the index the later one is reported.
  // With no match `clicked` stays empty.
  for (const auto& item : notifications.NotificationItems()) {
    if (item.IndexNotification == launch.IndexNotification) clicked = {{item.NameEvent, item.Day}};
  }
  analytics::RetentionAndOpenGame::Send(clicked);
  // All four conditions must hold. A launch from a notification with the pattern word therefore
  // overrides a configured kitchen start and stays on the current screen, and so does the very
  // first run.
  const bool opensInKitchen = !Services().ApplicationController().FirstLoading() &&
                              remote::Config().MvStartSessionScreen.Value() == "kitchen" &&
                              Prefs::Instance().IsShowedFirstTimeVisitor() &&
                              !notifications.IsNotificationWithPatternWord(launch);
  // The empty middle step makes ShowLoadedScreen start the kitchen's session and then call
  // `kitchen`; `game` is not called on this path.
  if (opensInKitchen) return ChangeScreen(ScreensState::Kitchen, {}, kitchen);

  if (ScreenView* view = View(_currentScreenState)) {
    view->Show();
    view->ShowDialogs();
  }
  Call(game, notifications.IsNotificationWithPatternWord(launch));
}

void ScreensController::SetState(ScreensState state, Action start, MiddleStep middle, Action finish) {
  if (_isProcessing || state == _currentScreenState) return;
  _isProcessing = true;
  _transition->Play(
      start, [this, state, middle](Action done) { ChangeScreen(state, middle, done); },
      [this, finish] {
        // `finish` and the dialogs both run while _isProcessing is still set, so a SetState called
        // directly from either of them is ignored.
        Call(finish);
        if (ScreenView* view = View(_currentScreenState)) view->ShowDialogs();
        _isProcessing = false;
      });
}

void ScreensController::ChangeScreen(ScreensState state, MiddleStep middle, Action actionFinish) {
  if (ScreenView* view = View(_currentScreenState)) view->Hide();
  // A loaded screen's view goes away with its scene, so its slot is emptied. The game screen is
  // not such a scene and keeps its view for the next time it is shown.
  if (_currentScreenState != ScreensState::Game) View(_currentScreenState) = nullptr;
  Services().SceneController().UnLoadScene(_currentScreenState, [=, this] {
    // The state changes only between unloading and loading, so the hiding above addresses the old
    // view and ShowLoadedScreen the new one.
    _currentScreenState = state;
    // A tutorial that came in while the game screen was on its way out holds that screen's buttons.
    if (state != ScreensState::Game) dialogs::CloseTutorialOfGameScreen();
    Services().SceneController().LoadScene(state, [=, this] { ShowLoadedScreen(middle, actionFinish); });
  });
}

void ScreensController::ShowLoadedScreen(const MiddleStep& middle, const Action& actionFinish) {
  if (ScreenView* view = View(_currentScreenState)) view->Show();
  // Behind the doors `actionFinish` is what opens them again, so a middle step that never calls it
  // leaves the screen covered and _isProcessing set.
  if (middle) return middle(actionFinish);
  // Without a middle step this is the session's first screen, opened without the doors.
  if (auto* kitchen = meta::KitchenController::Loaded()) {
    kitchen->StartSessionFromKitchen();
  }
  Call(actionFinish);
}

void ScreensController::PlayTransitionBetweenScreens(Action start, MiddleStep middle, Action finish) {
  _transition->Play(std::move(start), std::move(middle), std::move(finish));
}

void ScreensController::Back() {
  if (_isProcessing) return;
  if (_currentScreenState == ScreensState::Progress) {
    Services().GameController().ShowMapOnClick();
    return;
  }
  // The other screens answer the key themselves when they are asked.
  const ScreenView* view = View(_currentScreenState);
  // A missing view or controller counts as consent. Only the map acts on the answer below; on the
  // game and kitchen screens the call itself is what lets them react to the key.
  const bool letsHide = !view || !view->Screen() || view->Screen()->LetHide();
  if (_currentScreenState == ScreensState::Map && letsHide) {
    Services().PlayGame(analytics::PlayTypeClick::PlayBackProgramProgress, nullptr);
  }
}

}  // namespace morvane::frame
