#pragma once

#include <cstdint>

#include "engagement/visitors/visitor_rules.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"

namespace morvane {
class Image;
class Label;
class Touchable;
}  // namespace morvane

namespace morvane::presentation {
class FingerAnimation;
}

namespace morvane::engagement {

class MvIncreaseSessionMechListData;
struct RetentionMechanic;

// The visitor's side button: its countdown, which runs only while a level is played, the glow of a reward that waits
// for a tap, and the visitor's leaving after its last countdown.
class RetentionMechanicView : public Component {
 public:
  // The visitor has landed: sets up and starts its first countdown.
  void ReInit(bool firstLoading, const visitor_rules::Visitor& setting, const engagement::RetentionMechanic& entry);
  // A level opens: a waiting reward is pointed out again.
  void OpenLevel();
  void StartTimer();
  void OnClick();
  // The reminder stops with the level.
  void StopAnimation();

  Node& PointRectTransform() const { return *pointRectTransform; }
  bool IsRewardWaiting() const;

 private:
  void OnCreate() override;
  void Layout();
  Task<> RunTimer(int generation);
  void FinishTimer();
  void CallbackOnClick();
  void NextStepReInitTimer();
  void ShowHideTimer(bool isShowTimer);
  void Hide();
  void ShowIcon(bool show);
  void ReminderAnimation();
  Task<> StartPunch();
  Task<> WaitThenRemind();
  void ShowInfo();
  void SetClickable(bool clickable);

  Ref<Touchable> button;
  Ref<Node> pointRectTransform;
  Ref<Node> timerCanvasGroup;
  Ref<Label> timerText;
  Ref<Node> lightCanvasGroup;
  Ref<Image> icons[2];
  Ref<presentation::FingerAnimation> fingerAnimation;

  const visitor_rules::Visitor* _setting = nullptr;
  const engagement::RetentionMechanic* _retentionMechanic = nullptr;
  Image* _currentIcon = nullptr;
  int64_t _timerDuration = 0;
  int64_t _leftSeconds = 0;
  int _repeatNumber = 0;
  // A new countdown ends the one before it.
  int _timerGeneration = 0;
  bool _isPunch = false;
  bool _isPunchRunning = false;
  // The finger has tapped once since the punch.
  bool _isFingerDone = false;
  Tween _sequence;
  Tween _punch;
  Tween _fingerFade;
};

}  // namespace morvane::engagement
