#pragma once

#include <utility>
#include <vector>

#include "economy/ads/type_placement.h"
#include "economy/store/store_settings_data.h"
#include "engine/core/color.h"
#include "engine/tween/tween.h"
#include "frame/pools/base_pool.h"

namespace morvane {
class Image;
class Label;
class Rig;
}  // namespace morvane

namespace morvane::frame {
class TimerTextView;
}  // namespace morvane::frame

namespace morvane::economy {

class StoreIapButton;
class StoreRewardedButton;

// A ribbon with a text, on an item's corner.
class Sticker : public Component {
 public:
  void SetText(std::string_view text);
  void SetSticker(std::string_view sprite);
  void SetColor(Color color);
  void SetActive(bool active) { GetNode().SetActive(active); }

 private:
  void OnCreate() override;

  Ref<Image> sticker;
  Ref<Image> icon;
  Ref<Label> stickerText;
  Placement textPlacement;
};

// One item of the store, pooled by its kind. ReInit dresses a reused view completely; Hide hands it back to its pool
// at its end, and a view that is back is never handed back again.
class BaseStoreItemView : public frame::BaseObject<BaseStoreItemView> {
 public:
  // How the item comes and goes: sliding in from the side, or growing in place.
  struct AnimationSettings {
    bool isMoveMode = false;
    float startShowPositionX = 700;
    float finishHidePositionX = -700;
    float startScale = 0.6f;
    float showDuration = 0.3f;
    float hideDuration = 0.22f;
  };

  void ReInit(const StoreItemValues& values);
  virtual Tween Show(bool instant);
  Tween Hide();
  // The world heights of its lower and its upper edge.
  std::pair<float, float> GetBoundsY() const;
  // The part that is shown and switched off when scrolled out of sight; the item keeps its place in the list.
  Node& ViewRect() const { return *viewRect; }
  float Height() const { return GetNode().Height(); }
  const StoreItemValues& Values() const { return _storeItemValues; }

  static bool IsOneTimeOfferUsed(const StoreItemValues& values);

 protected:
  virtual TypePlacement VideoTypePlacement() const { return TypePlacement::RewardedShop; }
  virtual void ReinitProduct() {}
  virtual void ReInitView();
  void SetUsedOneTimeOffer() const;
  // The item's offer: its product's button or its video button.
  void ReinitOffer(const StoreItemProduct& product, StoreIapButton& iap, StoreRewardedButton& rewarded,
                   bool isShowDiscount);
  // What the item's video gives once it has been watched out.
  virtual void TakeRewarded(BoxProduct box);
  void SetStickers(Sticker& sticker, Sticker& discount, const StoreItemProduct& product, bool discountAllowed) const;

  Ref<Node> viewRect;
  AnimationSettings animationSettings;
  StoreItemValues _storeItemValues;
  Tween _sequence;

  void Clear() override { _sequence.Kill(); }
};

// One kind of goods, with a big picture.
class UsualStoreItemView : public BaseStoreItemView {
 private:
  void OnCreate() override;
  void ReinitProduct() override;
  void ReInitView() override;

  Ref<Image> background;
  Ref<Image> contentBackground;
  Ref<Image> itemIcon;
  Ref<Node> itemShadow;
  Ref<Label> itemsAmountText;
  Ref<Sticker> leftSticker;
  Ref<Sticker> discountSticker;
  Ref<StoreIapButton> iapButton;
  Ref<StoreRewardedButton> rewardedButton;
};

// The goods of a bundle, laid out by their number.
class StoreBundleContentItems : public Component {
 public:
  void ReInit(const std::vector<BoxValue>& content);

 private:
  std::vector<Ref<Node>> _storeBundleItemsList;
};

// Several goods under a picture and a name.
class BundleStoreItemView : public BaseStoreItemView {
 protected:
  void OnCreate() override;
  void ReinitProduct() override;
  void ReInitView() override;
  // Whether its profit may show, on the sticker and as the old price.
  virtual bool IsShowDiscount() const { return true; }

  Ref<Image> background;
  Ref<Image> bundleImage;
  Ref<Image> bundleContainerImage;
  Ref<Image> bundleNameImage;
  Ref<Label> bundleName;
  Ref<Sticker> discountSticker;
  Ref<Sticker> upperLeftSticker;
  Ref<StoreBundleContentItems> contentItems;
  Ref<StoreIapButton> iapButton;
  Ref<StoreRewardedButton> rewardedButton;
};

// A section's title, on an animated banner whose skin the document picks.
class HeadingView : public BaseStoreItemView {
 public:
  Tween Show(bool instant) override;

 private:
  void OnCreate() override;
  void ReInitView() override;

  Ref<Label> headingText;
  Ref<Rig> skeletonAnimation;
  int _currentSkinIndex = 0;
};

// Swaps the temporary section for the expanded one.
class MoreItemsButton : public BaseStoreItemView {
 public:
  void SetOnClickAction(Action onClick) { _onClick = std::move(onClick); }
  void OnClick();

 private:
  void OnCreate() override;

  Action _onClick;
};

}  // namespace morvane::economy
