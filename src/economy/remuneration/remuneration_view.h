#pragma once

#include <optional>
#include <vector>

#include "analytics/reports/gift_reports.h"
#include "economy/boxes/box_product.h"
#include "economy/gifts/gift.h"
#include "economy/remuneration/box_skeleton_type.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace morvane {
class Image;
class Label;
class Rig;
}  // namespace morvane

namespace morvane::economy {

class RemunerationAutoOpen;
class RemunerationButton;
class RemunerationChainView;
class RemunerationManager;
class RemunerationPaymentButton;

// The box's clips, by what they show.
struct RemunerationBoxSkeleton {
  enum class GiftSkeletonType { Idle, Opened, Opening, IdleClosedForClick, Show, OpenedHide, Closing, ClosedHide };

  static std::string_view Animation(GiftSkeletonType type);
  static bool Loops(GiftSkeletonType type);
  static std::string_view Skin(BoxSkeletonType box);
};

namespace remuneration {

// One prize of a gift box.
class RemunerationElement : public Component {
 public:
  static constexpr float kSize = 132;

  void ReInit(const GiftValue& giftValue, Vec2 startPosition);
  void UpdateAmount();
  // Shows fewer, as the postcard's pieces leave it one by one.
  void DecreaseAmount(int by);
  Tween OutOfBox(Vec2 start, Vec2 finish, float step);
  // To the counters, or back into the box while its chain is still on.
  Tween FlyToCoinsViewOrBox(Vec2 boxPoint, float step);
  int GetAmount() const;
  bool IsChained() const;

  const GiftValue& Value() const { return _giftValue; }
  RemunerationChainView& Chain() const { return *remunerationChainView; }

 private:
  void OnCreate() override;

  Ref<Image> icon;
  Ref<Label> amountText;
  Ref<RemunerationChainView> remunerationChainView;
  GiftValue _giftValue;
};

// The row of prizes that come out of the box.
class RemunerationElements : public Component {
 public:
  // Seconds per unit of distance.
  static constexpr float stepDurationOutBoxAnchored = 0.0016f;
  static constexpr float stepDurationFlyToCoinsWorld = 0.0011f;
  // How far through one prize's way out the next one sets off.
  static constexpr float scaleForBiasAtPositionOutOfBox = 0.35f;

  void ReInit(const Gift& gift, Vec2 startPoint);
  std::optional<Tween> OutOfBox(Vec2 startPoint);
  void FlyToCoinsView(Action finishCallback, Vec2 boxPoint);
  Tween DisableChains();
  void StopGlow();

  bool IsAnyChain() const { return _isAnyChain; }
  std::vector<analytics::GiftElementSeen> Seen() const;

 private:
  std::vector<Ref<RemunerationElement>> _elements;
  bool _isAnyChain = false;
};

// Draws the gift box that RemunerationManager presents; it credits nothing itself.
class RemunerationView : public Component {
 public:
  // Seconds of the box's flight per unit of distance.
  static constexpr float stepAnchoredBox = 0.0009f;

  explicit RemunerationView(RemunerationManager& manager) : remunerationManager(&manager) {}

  void Show(BoxSkeletonType boxType, const Gift& gift, const BoxProduct& lockedBox, std::optional<BoxOrigin> origin);
  void Open();
  void DisableChains();
  void Hide(Action afterToFlyFinishCallback);

  bool IsShown() const { return GetNode().IsActive(); }
  RemunerationElements& Elements() const { return *remunerationElements; }
  RemunerationAutoOpen& AutoOpen() const { return *remunerationAutoOpen; }
  RemunerationButton& GetBottomButton() const { return _isGetGiftButton ? *getButton : *bottomTextButton; }

 private:
  void OnCreate() override;
  void Layout();
  void AfterFlyToFinish(Action afterToFlyFinishCallback);
  void PlayBox(RemunerationBoxSkeleton::GiftSkeletonType type);
  float BoxDuration(RemunerationBoxSkeleton::GiftSkeletonType type) const;
  void SetRaycastTargetImages(bool on);
  // Where the prizes leave the box, in the row's space.
  Vec2 StartPointOutOfBox() const;

  RemunerationManager* remunerationManager;
  Ref<Node> backgroundCanvasGroup;
  Ref<Node> boxHolder;
  Ref<Rig> box;
  Ref<RemunerationElements> remunerationElements;
  Ref<RemunerationAutoOpen> remunerationAutoOpen;
  Ref<RemunerationButton> getPaymentButton;
  Ref<RemunerationButton> getButton;
  Ref<RemunerationButton> bottomTextButton;
  Ref<RemunerationPaymentButton> remunerationPaymentButton;
  Tween _sequence;
  Vec2 _startBoxPosition{};
  float _startBoxScale = 1;
  float _durationShow = 0.3f;
  bool _isReturnToStartPosition = false;
  bool _isGetGiftButton = true;
};

}  // namespace remuneration
}  // namespace morvane::economy
