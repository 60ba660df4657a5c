#pragma once

#include "economy/ads/type_placement.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "ui/text.h"

namespace morvane {
class Label;
}

namespace morvane::ui {
class Button;
}

namespace morvane::mechanics {
class VideoAnimationView;
}

namespace morvane::economy {

// The owner of a watch-a-video button, told what came of a tap.
class IResultRewardedButton {
 public:
  virtual void Success() = 0;
  virtual void Failure() = 0;

 protected:
  ~IResultRewardedButton() = default;
};

// The two looks of a video button: lit while a video can be had, grey with the reason below while not.
class RewardedStateButtonView : public Component {
 public:
  RewardedStateButtonView(ui::Button& button, Label& reason);

  void SetMomentChangeState(bool available);
  void SetAnimationChangeState(bool available);

 private:
  void OnDestroy() override { _sequence.Kill(); }
  void ShowMoment();
  void HideMoment();
  // Why there is no video: offline, or none to be had.
  void ExplainReason();

  Ref<ui::Button> button;
  Ref<Label> reason;
  Tween _sequence;
};

// A button that plays a rewarded video. It follows whether one can be had, and tells its owner the outcome.
//
//   auto& video = box.Add<RewardedButtonView>({.name = "Video", .at = ui::Bottom(120), .size = {300, 84}}, "watch");
//   video.ReInit(TypePlacement::RewardedUnlockGift, worth, *this);
class RewardedButtonView : public Component {
 public:
  explicit RewardedButtonView(ui::Text text) : _text(std::move(text)) {}

  void ReInit(TypePlacement placement, int valueRewardedVideo, IResultRewardedButton& owner);
  void RefreshViewAfterSuccess() { StartCheck(); }
  void SetBlock(bool blocked) { _isBLocked = blocked; }

  ui::Button& Button() const { return *button; }

 protected:
  virtual void Success();
  virtual void Failure();

 private:
  void OnCreate() override;
  void ShowOnClick();
  void StartCheck();
  Task<> CheckAvailable();

  ui::Text _text;
  Ref<ui::Button> button;
  Ref<RewardedStateButtonView> rewardedStateButtonView;
  Ref<mechanics::VideoAnimationView> videoAnimationView;
  TypePlacement _typePlacement{};
  int _valueRewardedVideo = 0;
  Ref<IResultRewardedButton> _resultRewardedButton;
  TaskHandle _check;
  bool _isCheckState = false;
  bool _isCanceled = false;
  bool _isBLocked = false;
};

}  // namespace morvane::economy
