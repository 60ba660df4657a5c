#pragma once

#include <array>
#include <optional>

#include "dialogs/host/dialog.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "presentation/vfx/i_currency_view.h"

namespace morvane {
class Image;
class Label;
}  // namespace morvane

namespace morvane::presentation {
class FingerAnimation;
}

namespace morvane::remote {
class SkillPoint;
}

namespace morvane::ui {
class Bar;
class Button;
}  // namespace morvane::ui

namespace morvane::mechanics {

class SkillPointsLogicMechanic;

// A rank's badge with its stars; the endless rank also shows how often it was reached.
class StatusSkillPointsView : public Component {
 public:
  // The mechanic's current rank, or nothing without one.
  void UpdateState(const SkillPointsLogicMechanic& mechanic);
  void UpdateState(int rankIndex);
  // `count` punches from `at`, one every `interval`.
  void Punch(int count, float at, float interval);
  Node& PointFlyVfxRectTransform() const { return *pointFlyVfx; }

  static constexpr int kStarSlots = 3;

 private:
  void OnCreate() override;
  void Layout();

  Ref<Image> iconImage;
  std::array<Node*, kStarSlots> starRectTransforms{};
  Ref<Label> indexText;
  Ref<Node> pointFlyVfx;
  Tween _punch;
};

// The bar of the current rank's range, from the range's floor to the next rank.
class ProgressSkillPointsView : public Component {
 public:
  void UpdateState();
  // Tweens to the current progress, or to `step` when it is not negative.
  void UpdateStateAnimation(float duration, float step = -1);
  static float GetCurrentProgress();

 private:
  void OnCreate() override;

  Ref<ui::Bar> _bar;
  Tween _tween;
};

// What the two skill-point counters answer alike: they take icons anywhere, never bounce, and keep their layer.
class SkillPointsCurrencyView : public presentation::ICurrencyView {
 public:
  void ReInit(SortingType /*sortingType*/, int /*sortingOrder*/) override {}
  std::pair<float, float> RangeXFinishPosition() const override { return {}; }
  void EventChangeHint() override {}
  Vec2 GetReboundPosition(bool /*isLeftPoint*/) const override { return {}; }
  bool IsRebound() const override { return false; }
  int GetSortingOrder() const override { return 0; }
  void SetDefaultLayerAndOrder() override {}

 protected:
  ~SkillPointsCurrencyView() = default;
};

// The small counter that slides in on the game screen whenever a word earns points, with the level's points so far.
class SkillPointsGameView : public Component, public SkillPointsCurrencyView {
 public:
  SkillPointsGameView(SkillPointsLogicMechanic& mechanic, Node& recruitedPanel)
      : _mechanic(mechanic), _recruitedPanel(recruitedPanel) {}

  void StartGame();
  // Adds the points to the level's and shows them; `delay` becomes how long that takes.
  void PlayAfterHide(int points, float& delay);
  void Hide();
  void HideMoment();
  // At the level's end: slides in, or fades in with its right edge's middle at `rest` (a world position) where one is
  // given, runs `change` as it starts counting down to nothing over `duration`, and leaves.
  void ShowAnimationForFinalDialog(float duration, Action change, std::optional<Vec2> rest = {});
  void ChangeAmountText(int amount);
  Node& RectTransform() const { return GetNode(); }

  SortingType CurrentSortingType() const override { return SortingType::VfxUnderDialog; }
  void SetTextAnimation(Timeline& sequence, float atPosition, float duration, int amountFinish) override;
  Vec2 GetFinishPosition() const override;
  int FinishAmountVfxType() const override;
  Node* GetPanelRectTransform() const override { return &GetNode(); }

  float hidePositionX = 190;
  float pauseBeforeHide = 0.5f;
  // In a level, and with the level's end.
  std::array<float, 2> positionY{0, 40};

 private:
  void OnCreate() override;
  void Layout();

  SkillPointsLogicMechanic& _mechanic;
  Node& _recruitedPanel;
  Ref<Node> panel;
  Ref<Node> capRectTransform;
  Ref<Label> amountText;
  int _amountShown = 0;
  Tween _show;
  Tween _hide;
};

// The player's total with the rank and its progress, shown at a won level's end; the points of the level fly into it.
class SkillPointsAllGameView : public Component, public SkillPointsCurrencyView {
 public:
  void StartGame();
  void UpdateState(bool isAnimationProgress);
  // Slides in, further for the endless rank, whose badge carries a number.
  void ShowAnimationForFinalDialog(bool isInfinity);
  void HideAnimationFinalDialog();

  ProgressSkillPointsView& Progress() const { return *progressSkillPointsView; }
  StatusSkillPointsView& Status() const { return *statusSkillPointsView; }
  StatusSkillPointsView& StatusSkillPointsViewForPoint() const { return *statusSkillPointsViewForPoint; }
  Node& RectTransform() const { return GetNode(); }

  SortingType CurrentSortingType() const override { return SortingType::VfxOverDialog; }
  void SetTextAnimation(Timeline& sequence, float atPosition, float duration, int amountFinish) override;
  Vec2 GetFinishPosition() const override;
  int FinishAmountVfxType() const override;
  Node* GetPanelRectTransform() const override { return &GetNode(); }

  float hideXPosition = -480;
  // For a regular rank, and for the endless one.
  Vec2 showXEmptyOrInfinityPosition{0, 0};

 private:
  void OnCreate() override;
  void Layout();

  Ref<Node> panel;
  Ref<Label> amountText;
  Ref<ProgressSkillPointsView> progressSkillPointsView;
  Ref<StatusSkillPointsView> statusSkillPointsView;
  Ref<StatusSkillPointsView> statusSkillPointsViewForPoint;
  Tween _slide;
};

// The kitchen's panel of the player's total and rank; a tap opens the ranks window. It follows every walk of the ranks.
class SkillPointsAllKitchenView : public Component {
 public:
  void OnClick();
  // Puts a panel that follows this one at [0] for a regular rank and [1] for the endless one, below the safe area.
  static void UpdateAnchoredPosition(Node& rectangle, const std::array<Vec2, 2>& positions);

  std::array<Vec2, 2> anchoredPositions{};

 private:
  void OnCreate() override;
  void OnStart() override;
  void Layout();
  void UpdateView();

  Ref<Label> amountText;
  Ref<ProgressSkillPointsView> progressSkillPointsView;
  Ref<StatusSkillPointsView> statusSkillPointsView;
};

// A finger that keeps tapping the button that collects a new rank, until the player does.
class ReceivingSkillPointsTutorialView : public Component {
 public:
  void ReInit();
  void Play();
  void Stop();

  float delayStart = 0.6f;
  float animationTime = 0.9f;
  float transparencyTime = 0.3f;
  // Where the finger rests: beside the right end of this button.
  Ref<Node> target;
  Vec2 hideAnchoredPosition{150, 10};

 private:
  void OnCreate() override;
  void Loop();

  Ref<presentation::FingerAnimation> fingerAnimation;
  Tween _loop;
  Tween _fade;
};

// Announces a rank reached in the level just won, with its gift, which the player collects.
class ReceivingSkillPointView : public dialogs::Dialog {
 public:
  // Runs `finish` at once unless the level reached a new rank; else after the player has collected it.
  // The level's counter rests with its right edge's middle at `rest`, a world position, where one is given.
  static void UpdateSkillPointReceiveIfAvailable(Action finish, std::optional<Vec2> rest = {});

  void ReInit(Action finish);
  void OnClick();

 private:
  void Layout(ui::Window& window) override;
  void Show() override;

  Ref<StatusSkillPointsView> statusSkillPointsView;
  Ref<Node> rays;
  Ref<Label> bodyText;
  Ref<ui::Button> receiveButton;
  Ref<ReceivingSkillPointsTutorialView> receivingSkillPointsTutorialView;
  Action _finish;
  Vec2 _badgeHome;
  Tween _sequence;
};

// The ranks window: the current rank with its progress, and below it every rank passed.
class SkillPointsDialog : public dialogs::Dialog {
 public:
  void ReInit();

 private:
  void Layout(ui::Window& window) override;
  void Show() override;
  void AddLabel(int index, int points, std::string_view title, bool isActive);
  // As tall as the ranks passed need, up to a share of the screen, beyond which the list scrolls.
  void FitHeight(int passed);

  Ref<Node> labelsPanel;
  Ref<Node> _frame;
  Ref<Node> _screen;
  std::vector<Node*> _labels;
};

void ShowSkillPointDialog();

}  // namespace morvane::mechanics
