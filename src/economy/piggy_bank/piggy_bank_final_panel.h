#pragma once

#include <optional>

#include "dialogs/final/final_panels.h"
#include "economy/piggy_bank/piggy_bank_views.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "presentation/vfx/i_currency_view.h"

namespace morvane {
class Label;
}

namespace morvane::frame {
class TimerTextView;
}

namespace morvane::dialogs {
class BaseCustomTutorial;
class FinalLevelDialog;
}  // namespace morvane::dialogs

namespace morvane::economy {

class PiggyBankLogicMechanic;
class StoreFinalButton;
class VideoFinalButtonView;

// The piggy in the level-complete window, as the place where the tip's coins land: it counts them in, and sends
// those that hit a full piggy bouncing off.
class PiggyCoinsView : public Component, public presentation::ICurrencyView {
 public:
  void ReIniState(int coins, int piggyBankMaxCoins, const PiggyBankProgressElement& element, bool isChangeAnimation);
  void UpdateProgressText(int coins);
  // The tip's coins fly in; `done` once the last has landed, or at once when a full piggy shows them no more.
  void PlayAnimation(Action done);
  // Hurries a flight that still runs, and tells in how many seconds it will have landed.
  float SpeedUpFlyCoinsAnimation();
  void SetAsMuchAsPossibleToAddCoins(int coins) { _asMuchAsPossibleToAddCoins = coins; }
  int CoinsStart() const { return _coinsStart; }

  void ReInit(SortingType /*sortingType*/, int /*sortingOrder*/) override {}
  std::pair<float, float> RangeXFinishPosition() const override;
  SortingType CurrentSortingType() const override { return SortingType::VfxOverDialog; }
  void SetTextAnimation(Timeline& sequence, float atPosition, float duration, int amountFinish) override;
  void EventChangeHint() override {}
  Vec2 GetFinishPosition() const override;
  int FinishAmountVfxType() const override;
  Vec2 GetReboundPosition(bool isLeftPoint) const override;
  bool IsRebound() const override { return _isRebound; }
  Node* GetPanelRectTransform() const override { return vfxPanelRectTransform.Get(); }
  int GetSortingOrder() const override { return 0; }
  void SetDefaultLayerAndOrder() override {}

  // Set by the layout.
  Ref<Label> progressText;
  Ref<Node> startPointRectTransform;
  Ref<Node> finishPointRectTransform;
  Ref<PiggyBankSkeletonView> piggyBankSkeletonView;
  std::array<Ref<Node>, 2> reboundPiggyBankRectTransforms;
  Ref<Node> vfxPanelRectTransform;
  Ref<PiggyBankProgressView> piggyBankProgressView;
  Ref<Node> piggyBankGratuityView;
  Ref<Label> gratuityText;
  Vec2 minMaxRebound{-30, 30};
  float timeScaleForResetAnimation = 3;

 private:
  void OnDestroy() override;
  void ShowCoinsText(float duration, int amount, float xAnchoredPosition);

  int _coinsStart = 0;
  int _maxCoins = 0;
  int _asMuchAsPossibleToAddCoins = 0;
  bool _isRebound = false;
  std::optional<Timeline> _fly;
  Tween _arrived;
  Tween _gratuity;
  Tween _count;
};

// The piggy bank's panel of the level-complete window: the tip flies into the piggy, the bar fills, the open button
// slides out beside the next button once the threshold is reached, a full piggy bank shows when it starts over, and
// the first time a short tutorial explains it all.
class PiggyBankViewFinalDialog : public Component, public dialogs::IFinalPanel {
 public:
  enum class ButtonsViewType { OpenAll, OpenFather, AnimationOpenPiggyBank, AnimationHidePiggyBank };

  bool Prepare(const dialogs::FinalPanelContext& context) override;
  void Play(Action done) override;
  bool HoldsNext() const override { return _holdsNext; }
  void SetButtonsActive(bool active) override;
  void OnCloseStart() override { HideTutorial(); }
  void OnCloseFinish() override;

  void HideTutorial();
  void RemoveTimer();
  void ClickPiggyBank();

  // Set by the layout.
  Ref<PiggyCoinsView> piggyCoinsView;
  Ref<PiggyBankSkeletonView> piggyBankSkeletonView;
  Ref<VideoFinalButtonView> videoButtonView;
  Ref<StoreFinalButton> storeFinalButton;
  Ref<Node> piggyButton;
  Ref<Node> disappearView;
  Ref<frame::TimerTextView> timerTextView;
  Ref<Label> titlePiggyBankText;
  Ref<Node> progressTextBackgroundCanvasGroup;
  Ref<PiggyBankProgressView> piggyBankProgressView;
  Ref<Node> panelPiggyBankCanvasGroup;
  Ref<Node> openedPiggyBankCanvasGroup;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void Initialized(const dialogs::FinalPanelContext& context);
  void ReInit(const dialogs::FinalPanelContext& context);
  void IncreaseCapacityAnimation(Action callback);
  void AfterIncreaseCapacityAnimation();
  void AfterPlayAnimation();
  void ShowTutorial(Action callback);
  void ReInitTimer(DateTime end);
  void UpdateText(int coins, int open, int max, bool isIncrease);
  void ButtonsReInit(ButtonsViewType type);
  void OpenPiggyBank(bool isActivityAnimationOpenPiggyBank, int reportType, const std::string& itemId, float delay);
  void ReInitPiggyBank();

  Ref<dialogs::FinalLevelDialog> _finalLevelDialog;
  Ref<Node> _nextButton;
  Vec2 _nextButtonCentre{};
  Ref<dialogs::BaseCustomTutorial> _tutorial;
  PiggyBankCountdown _countdown;
  Tween _buttons;
  Tween _fades;
  Tween _increase;
  bool _isShowDisappearView = false;
  bool _holdsNext = false;
  bool _isShown = false;
};

// Makes the panel in the slot that the level-complete window gives it.
dialogs::IFinalPanel& MakePiggyBankFinalPanel(Node& slot, dialogs::FinalPanelWindow window);

}  // namespace morvane::economy
