#pragma once

#include <array>
#include <string>
#include <vector>

#include "dialogs/tutorials/i_tutorial.h"
#include "engine/core/action.h"
#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace morvane {
class Image;
class Label;
class Rig;
}  // namespace morvane

namespace morvane::ui {
class Badge;
class Bar;
class Button;
}  // namespace morvane::ui

namespace morvane::engagement {

// The running event's button, on the game screen and in the kitchen: the item's picture, a bar from the last gift
// step to the next, a glow while a gift waits and a tick once all is done. A tap opens the event's window. While a
// gift waits, the icon punches now and then and a finger points at it.
class EventsMechanicView : public Component, public dialogs::ITutorial {
 public:
  EventsMechanicView(bool isGameScreen, std::string nameReportEventOnClick)
      : _isGameScreen(isGameScreen), _nameReportEventOnClick(std::move(nameReportEventOnClick)) {}

  // Hidden until the watch says that an event is shown.
  void Initialized();
  void ReInit(bool isActivity);
  void ReInitProgress(bool isAnimation, bool isSound);
  void OnClick();
  // As the kitchen's start screen hides.
  void HideStartScreen();

  // The reminder: from a level's opening, or the kitchen's show, until the level closes or the kitchen hides.
  void StartAnimation();
  void StopAnimation() { _isPunch = false; }
  // A found item landed: one punch without the finger, unless one is under way.
  void ActivatePunchAtMoment();

  Vec2 IconWorldPosition() const;
  bool IsActivity() const { return _isActivity; }
  bool IsActivityLight() const { return _isActivityLight; }

  // The kitchen's buttons now on screen.
  static std::vector<EventsMechanicView*> Kitchen();

  Node& GetRectTransform() override { return GetNode(); }
  void AddOnClick(Owner owner, Action onClick) override { _onClickAction.Subscribe(owner, std::move(onClick)); }
  void RemoveOnClick(Owner owner) override { _onClickAction.Unsubscribe(owner); }

  // Set by the layout.
  Ref<ui::Button> button;
  Ref<Image> iconImage;
  Ref<Node> iconNode;
  Ref<ui::Bar> progress;
  Ref<Node> lightCanvasGroup;
  Ref<Node> successCanvasGroup;
  Ref<Node> progressCanvasGroup;
  Ref<Rig> fingerAnimation;
  Ref<ui::Badge> badge;
  // The kitchen's button keeps to the rank's panel: [0] under a regular rank, [1] under the endless one.
  bool isUpdateAnchoredPositionOfSkillPoints = false;
  std::array<Vec2, 2> anchoredPositions{};

 private:
  void OnCreate() override;
  void OnStart() override;
  void FollowSkillPoints();
  void OnDestroy() override;
  void Update() override;
  void ShowOrHide(bool isActivity);
  void ChangeStateLight(bool isActivity);
  bool IsAvailablePunch() const;
  void Punch();
  void HideFinger();

  bool _isGameScreen;
  std::string _nameReportEventOnClick;
  bool _isActivity = false;
  bool _isActivityLight = false;
  bool _isSubscribed = false;
  Event<> _onClickAction;
  Tween _show;
  Tween _light;
  Tween _progress;
  Tween _groups;
  Tween _punch;
  Tween _finger;

  bool _isPunch = false;
  bool _isActivationPunch = false;
  bool _isBlockActivationPunch = false;
  bool _animationWithoutFinger = false;
  float _startWait = -1;
  bool _isDestroyed = false;
  bool _isPlaceDue = false;
};

}  // namespace morvane::engagement
