#pragma once

#include <array>
#include <functional>

#include "engine/core/geometry.h"
#include "engine/scene/sorting.h"
#include "engine/tween/tween.h"
#include "frame/pools/base_pool.h"
#include "presentation/vfx/fly_settings.h"
#include "presentation/vfx/vfx_type.h"

namespace morvane {
class Image;
class Label;
class Particles;
}  // namespace morvane

namespace morvane::presentation {

class ICurrencyView;

// A prize as it is revealed: its kind and amount. A timed one counts minutes, and flies as one icon.
struct RewardGettingData {
  VfxType type = VfxType::Coins;
  int amount = 0;
  bool amountIsTime = false;
};

// The large icon of a revealed prize, with its amount, from a pool.
class RewardElementView : public frame::BaseObject<RewardElementView> {
 public:
  void ReInit(const RewardGettingData& dataValue, Color colour, const BaseFlySetting& flySetting);
  Tween Show(Vec2 scale);
  Tween Hide();
  // Takes the icon away at once, for a flying one to take its place.
  void HideMoment();
  void PlayEffect();
  void ChangeLayer(SortingType sortingLayerId, int sortingOrder);

  Node& RectTransform() const { return GetNode(); }
  // The amount's text, as the player reads it.
  const Label& AmountText() const { return *amountText; }
  bool IsIconShown() const;

 private:
  void OnCreate() override;
  void Clear() override;

  Ref<Image> iconImage;
  Ref<Label> amountText;
  Ref<Particles> effectParticleSystem;
  // Of the amount: under a centred one, and beside one that is not.
  std::array<Vec2, 2> anchoredPositions{};
};

// Shows a won prize large where it was won, optionally over a dimmed screen, then flies it to its counter:
//
//   RewardGettingView().PlayAnimation(0, {VfxType::Coins, 50}, {}, start, {0, 120});
class RewardGettingView : public Component {
 public:
  using FinishAnimation = std::function<void(float)>;

  // `startPosition` in world space; the show position inside the view's panel, from its middle.
  void PlayAnimation(float atPosition, RewardGettingData dataValue, FinishAnimation finishAnimation, Vec2 startPosition,
                     Vec2 showAnchoredPosition, bool isBackground = true,
                     FlySettingType flySettingType = FlySettingType::RewardGetting,
                     ICurrencyView* currencyView = nullptr, bool isUnderDialog = false,
                     bool isToShowAnchoredPosition = true);
  // The same, from a place inside the panel.
  void PlayAnimationAnchored(float atPosition, RewardGettingData dataValue, FinishAnimation finishAnimation,
                             Vec2 startAnchoredPosition, Vec2 showAnchoredPosition, bool isBackground = true,
                             FlySettingType flySettingType = FlySettingType::RewardGetting,
                             ICurrencyView* currencyView = nullptr, bool isUnderDialog = false,
                             bool isToShowAnchoredPosition = true);

  static float DurationAnimation(int amount, FlySettingType flySettingType = FlySettingType::RewardGetting);
  // A world position as a place inside the panel.
  Vec2 TransformToAnchoredPosition(Vec2 position) const;
  static void PlaySoundShow(VfxType vfxType);
  // Back to rest: transparent and inactive.
  void ReInit();

 private:
  void OnCreate() override;
  void Reveal(RewardElementView& element, float atPosition, RewardGettingData dataValue,
              FinishAnimation finishAnimation, Vec2 showAnchoredPosition, bool isBackground,
              FlySettingType flySettingType, ICurrencyView* currencyView, bool isUnderDialog,
              bool isToShowAnchoredPosition);

  Ref<Node> panelCanvasGroup;
  Ref<Node> panelRectTransform;
};

}  // namespace morvane::presentation
