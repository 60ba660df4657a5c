#pragma once

#include "economy/ads/rewarded_button_view.h"
#include "economy/boxes/box_product.h"
#include "economy/boxes/purchases_manager.h"
#include "engine/core/action.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace morvane {
class Label;
}

namespace morvane::ui {
class Button;
}

namespace morvane::economy {

class RemunerationManager;

// The tap area over a closed box: it opens the box when tapped, or by itself after the gift list's pause, while the
// box now and then jumps to ask for a tap.
class RemunerationAutoOpen : public Component {
 public:
  // Seconds between two jumps.
  float repeatDelayIdleClick = 1.5f;

  void ReInit();
  // `idleClick` is one jump; the box opens once it has played when the pause is 0.
  void Run(Action openAction, Action idleClick, float idleClickSeconds);
  void OnClick();
  void OnClickFather();
  bool IsUserClick() const { return _isUserClick; }

 private:
  void OnCreate() override;

  Action _openAction;
  Tween _delay;
  Tween _idleClickSequence;
  bool _isUserClick = false;
};

// A button that pops in and out; taps reach it only while it is out.
class RemunerationButton : public Component {
 public:
  void HideMoment();
  Tween Show();
  Tween Hide();
  bool IsShown() const { return GetNode().IsActive(); }

 private:
  Tween _sequence;
};

// The chain over a locked prize, which glows until it breaks.
class RemunerationChainView : public Component {
 public:
  static constexpr float kLowAlpha = 0.35f;
  static constexpr float kHighAlpha = 0.9f;
  static constexpr float kDurationAlpha = 0.7f;

  void ReInit(bool isActivity);
  void PlayGlow();
  void StopGlow();
  Tween DisableChain();
  bool IsActivity() const { return _isActivity; }

 private:
  void OnCreate() override;

  Ref<Node> chain;
  Ref<Node> glow;
  Ref<Node> light;
  Ref<Node> bonus;
  Tween _glow;
  bool _isActivity = false;
};

// Opens the locked part with the gift's store product. Nothing is charged: the box is credited at once.
class RemunerationIAPButton : public Component, public IBuyFinish {
 public:
  explicit RemunerationIAPButton(RemunerationManager& manager) : _manager(&manager) {}

  void ReInit(const BoxProduct& lockedBox, bool isAnyChain);
  void OnClick();
  void BuySuccess(const BoxProduct& box) override;

 private:
  void OnCreate() override;
  Task<> FollowNetwork();

  RemunerationManager* _manager;
  Ref<ui::Button> button;
  BoxProduct _lockedBox;
  TaskHandle _check;
};

// Opens the locked part for a video.
class RemunerationRewardedButton : public Component, public IResultRewardedButton {
 public:
  explicit RemunerationRewardedButton(RemunerationManager& manager) : _manager(&manager) {}

  void ReInit(const BoxProduct& lockedBox, bool isAnyChain);
  void Success() override;
  void Failure() override {}

 private:
  void OnCreate() override;

  RemunerationManager* _manager;
  Ref<RewardedButtonView> rewardedButtonView;
  BoxProduct _lockedBox;
};

// Whichever of the two the locked part asks for.
class RemunerationPaymentButton : public Component {
 public:
  void Set(RemunerationIAPButton& iap, RemunerationRewardedButton& rewarded) {
    remunerationIAPButton = &iap;
    remunerationRewardedButton = &rewarded;
  }
  void ReInit(const BoxProduct& lockedBox, bool isAnyChain);

 private:
  Ref<RemunerationIAPButton> remunerationIAPButton;
  Ref<RemunerationRewardedButton> remunerationRewardedButton;
};

}  // namespace morvane::economy
