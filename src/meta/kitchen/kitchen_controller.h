#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "frame/screens/screen_view.h"

namespace morvane {
class Label;
class ScrollView;
}  // namespace morvane

namespace morvane::presentation {
class CoinsView;
}

namespace morvane::ui {
class Box;
class Button;
}  // namespace morvane::ui

namespace morvane::meta {

class DailyLevelView;
class KitchenScroller;
class Rewards;
class TimerView;

// The home screen: a wide kitchen that scrolls sideways, with the souvenir shelf, the visitor who brings the daily
// order, and the button that plays the next level. It is a scene of its own, loaded while it is the screen.
//
// On entry it runs one chain while its controls are blocked: the visitor's entrance, the order's reward, the
// souvenirs earned since the last visit; then it lets the player act.
class KitchenController : public Component, public frame::IScreen {
 public:
  // The kitchen while its scene is loaded; null otherwise, also before the main scene exists.
  static KitchenController* Loaded();

  Rewards& GetRewards() const { return *rewards; }
  meta::DailyLevelView& DailyLevelView() const { return *dailyLevelView; }
  KitchenScroller& Scroller() const { return *scroller; }
  presentation::CoinsView& CoinsView() const { return *coinsView; }
  // The countdown under the coins, hidden until a running offer activates it.
  meta::TimerView& PromoTimerView() const { return *timerView; }
  // A feature's button that the kitchen's block holds with its own.
  void AddBlockable(ui::Button& button);

  // The screens controller opened the kitchen as the session's first screen, without doors.
  void StartSessionFromKitchen() { _isStartSessionFromKitchen = true; }
  // After the progress was replaced from outside.
  void UpdateState();
  // After a change of language.
  void UpdateStateView();

  bool IsBlock() const { return _isBlock; }
  void SetBlock(bool isBlock);
  // With true the play button is off.
  void SetPlayButtonState(bool isBlock);
  // The picture's scale on this screen.
  float Scale() const;

  bool LetHide() override;
  void ShowStartScreen() override;
  void ShowFinishScreen() override;
  void HideStartScreen() override;
  void HideFinishScreen() override;
  void ShowDialogsActivity() override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void Layout();
  void LayOutPicture(Node& content);
  void LayOutControls();
  void LayOutFeatureSlots(ui::Box& screen);

  void RunChain(bool isSessionStart);
  void ShowAfterFinishStart(bool isSessionStart);
  void UpdatePlayText();
  void SetSafeArea();
  void UpdateLanguage();
  void PlayButtonOnClick();
  void SettingOnClick();

  Ref<ScrollView> scrollView;
  Ref<KitchenScroller> scroller;
  Ref<Rewards> rewards;
  Ref<meta::DailyLevelView> dailyLevelView;
  Ref<ui::Button> playButton;
  Ref<presentation::CoinsView> coinsView;
  Ref<meta::TimerView> timerView;
  std::vector<Ref<Node>> rectTransformsForSafeArea;
  Ref<Node> newYearStaticDecoration;
  std::vector<Ref<ui::Button>> buttons;

  Tween _languageDelay;
  bool _isStartSessionFromKitchen = false;
  bool _isDestroyed = false;
  bool _isBlock = false;
};

}  // namespace morvane::meta
