#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dialogs/host/dialog.h"
#include "economy/remuneration/box_skeleton_type.h"
#include "engine/tween/tween.h"
#include "frame/pools/base_pool.h"

namespace morvane {
class Image;
class Label;
class Rig;
}  // namespace morvane

namespace morvane::frame {
class Timer;
class TimerTextView;
}  // namespace morvane::frame

namespace morvane::ui {
class Bar;
class Button;
}  // namespace morvane::ui

namespace morvane::dialogs {
class BallsView;
}

namespace morvane::engagement {

class WeeklyEventsState;

enum class EventsDialogType { StartEvent, ProcessEvent, FinishEvent };

class EventsDialog;
class ShowEventsDialogAnimation;

// A gift step on the window's bar: a box at its threshold, the chest for the last. A reached box takes its gift when
// pressed. The window keeps them in a pool of its own, so that an opening makes none anew.
class ProgressItemView : public frame::BaseObject<ProgressItemView> {
 public:
  void ReInit(int currentPoint, bool isOnClick, size_t indexProgressItem, economy::BoxSkeletonType boxKind,
              bool isOpenedAnimation, EventsDialog& dialog);
  void Hide();
  void ShowMoment();
  void ChangeScaleGift(float scale, bool ignoreBoxView);
  void StartPunchLoop();
  void StopPunchLoop();
  float TextWidth() const;

  economy::BoxSkeletonType BoxKind() const { return _boxKind; }
  Node& BoxNode() const;
  bool IsOnClick() const { return _isOnClick; }

  // Set by the layout.
  Ref<ui::Button> button;
  Ref<Rig> box;
  Ref<Label> bodyText;

 private:
  void OnCreate() override;
  void Clear() override;
  void OnClick();

  size_t _indexProgressItem = 0;
  economy::BoxSkeletonType _boxKind = economy::BoxSkeletonType::YellowGift;
  bool _isOnClick = false;
  float _scale = 1;
  Ref<EventsDialog> _dialog;
  Tween _breath;
  Tween _fade;
};

// The weekly event's window: its title and text, its pictures, the time left and the bar of gift boxes. Reached gifts
// are taken by pressing a box or the window's button, and are presented one after another. At the event's end it
// closes only once every reached gift was taken.
class EventsDialog : public dialogs::Dialog {
 public:
  void ReInit(EventsDialogType eventsDialogType, bool isStartSession, Action closeFinishEvent);

  void Close(bool fromController) override;
  void OnClick();
  // The event's time ran out while the window was open: it closes, taking what was reached.
  void CloseAtFinish();
  // Takes, from this step on, every gift that the items found reach, one after another; then `callbackFinish`.
  void GetGifts(size_t indexProgressItem, Action callbackFinish);
  void GetGift(size_t indexProgressItem, Action callbackFinish);
  void GetGiftOnClickGift(size_t indexProgressItem);

  EventsDialogType Kind() const { return _eventsDialogType; }
  // The step's box, the chest for the last step; null for a step whose gift was taken.
  ProgressItemView* GetProgressItemView(size_t index) const;

 protected:
  void Layout(ui::Window& window) override;
  void Show() override;
  bool CanClose() const override;

 private:
  void Update() override;
  void FinishPresentation();
  void ReInitTexts();
  void ReInitProgress();
  void ReInitItems();
  // The running event's own opening of its start window, if it has one.
  ShowEventsDialogAnimation* OpeningAnimation() const;
  void PlayFireworks();
  // Bursts not yet begun are called off; those under way play out.
  void StopFireworks();
  void ToCurrentPositionProgress();
  void PlayAnimationFinger(size_t fromStep);
  void ClearProgress();
  void UpdateTimer(int64_t seconds);
  bool IsBallsActive() const;
  bool ShouldTakeGiftsOnClose() const;
  bool HasUntakenReachedGift() const;

  Ref<Label> titleText;
  Ref<Label> bodyText;
  Ref<ui::Button> primaryButton;
  Ref<Image> iconImage;
  Ref<Image> backgroundImage;
  Ref<Node> timerCanvasGroup;
  Ref<frame::TimerTextView> timerTextView;
  Ref<dialogs::BallsView> ballsView;
  Ref<Node> fireworkParent;
  Ref<ui::Bar> progressBar;
  Ref<Label> progressText;
  Ref<Node> boxesNode;
  Ref<Rig> fingerAnimation;
  std::vector<Ref<ShowEventsDialogAnimation>> showEventsDialogAnimations;

  EventsDialogType _eventsDialogType = EventsDialogType::ProcessEvent;
  Ref<frame::Timer> _timer;
  bool _isOnClick = false;
  bool _isTaking = false;
  bool _isToAnimation = false;
  std::unique_ptr<frame::BasePool<ProgressItemView>> _pool;
  std::vector<Ref<ProgressItemView>> _progressItemViews;
  Ref<ProgressItemView> _chest;
  Tween _progressTween;
  Tween _fingerTour;
  std::vector<Tween> _fireworks;
  // What follows the gift being presented, run once.
  Action _afterPresentation;
  int _presentationFrames = 0;
  bool _presentationSeen = false;
};

// Opens the event's window of this kind; `closeFinish` runs once it has closed.
void OpenEventsDialog(EventsDialogType kind, bool isStartSession, Action closeFinish);

}  // namespace morvane::engagement
