/*
 * Fills the store's list items with their values and animates them in and out. ReInit stores the
 * values, then runs two virtual steps, first the offer's button and then the look, which leaves
 * the view switched off at its starting pose. Show must therefore come after ReInit; it switches
 * the view on and plays its tween, and Hide ends by giving the view back to its pool. The steps
 * share _storeItemValues, and _sequence holds the running show tween so that a later step can stop
 * it. Because views are reused, each step has to overwrite what the previous item left behind.
 */
#include "economy/store/store_item_views.h"

#include <algorithm>

#include "analytics/reports/resource_type.h"
#include "dialogs/host/dialog_controller.h"
#include "economy/boxes/apply_values_helper.h"
#include "economy/store/box_remuneration.h"
#include "economy/store/store_buttons.h"
#include "economy/store/store_layout_table.h"
#include "economy/store/store_look.h"
#include "economy/store/store_rules.h"
#include "engine/gfx/image.h"
#include "engine/rig/rig.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/util/html_color.h"
#include "frame/localization/localized.h"
#include "frame/storage/prefs.h"
#include "frame/storage/storage.h"
#include "ui/text.h"

namespace morvane::economy {
namespace {

// The item's Id is appended to this prefix to form the storage key. Changing the prefix would make
// offers that are already used up count as unused.
constexpr std::string_view kUsedOneTimeKey = "_key_used_one_time_product_id_";
constexpr float kProfitNumberSize = 190;

std::string Translate(std::string_view key) { return frame::Localized::Instance().GetLanguageText(key); }

// Text that does not parse as a colour gives the caller's default, so a bad value in the document
// does not stop the item from being drawn.
Color ParseColor(std::string_view text, Color otherwise) { return ParseHtmlColor(text).value_or(otherwise); }

// Values without a View give an empty title instead of a null access.
std::string CurrentTitle(const StoreItemValues& values) {
  return values.View ? values.View->Title(frame::Prefs::Instance().CurrentLanguage()) : std::string();
}

}  // namespace

// Stickers.

void Sticker::SetText(std::string_view text) { stickerText->SetText(text); }
void Sticker::SetSticker(std::string_view sprite) {
  sticker->SetSprite(Sprite(sprite));
  // "store/sticker_best" has its emblem in "store/sticker_icon_best"; a sticker without one shows only its ribbon.
  std::string emblem(sprite);
  // The infix goes right after "sticker_", whose length is 8. A name without that part stays
  // unchanged, and the comparison below then keeps the ribbon's own picture from being used as its
  // emblem.
  if (const size_t at = emblem.find("sticker_"); at != std::string::npos) emblem.insert(at + 8, "icon_");
  const bool hasEmblem = emblem != sprite && Sprite::Exists(emblem);
  if (hasEmblem) icon->SetSprite(Sprite(emblem));
  icon->GetNode().SetActive(hasEmblem);
  // The words keep to the emblem's right.
  constexpr float kEmblemRoom = 26;
  // Each call starts from the stored textPlacement and not from the label's present one, so
  // repeated calls on a reused sticker do not push the words further and further.
  Placement words = textPlacement;
  if (hasEmblem) {
    // Moving the middle by 13 while narrowing by 26 takes all the room from the left side and
    // leaves the right edge where it was, for a label placed by its middle.
    words.position.x += kEmblemRoom / 2;
    words.sizeDelta.x -= kEmblemRoom;
  }
  stickerText->GetNode().SetPlacement(words);
}
void Sticker::SetColor(Color color) { sticker->SetColor(color); }

// The base of every item.

void BaseStoreItemView::ReInit(const StoreItemValues& values) {
  // The values must be stored first, because both virtual steps take no arguments and read them
  // from the member.
  _storeItemValues = values;
  ReinitProduct();
  ReInitView();
}

void BaseStoreItemView::ReInitView() {
  // A show tween left from the view's last use would otherwise go on changing the pose that is set
  // below.
  _sequence.Kill();
  // Out of the list until its turn comes, so that a section still to come takes no room.
  GetNode().SetActive(false);
  viewRect->SetActive(false);
  // Hide fades the view to 0 when it is not in move mode, so a reused view needs its alpha back.
  viewRect->SetAlpha(1);
  // Both position and scale are set in either mode, since Show animates just one of them. With the
  // defaults, move mode starts at x 700 and full scale, the other mode at the origin and scale
  // 0.6.
  if (animationSettings.isMoveMode) {
    viewRect->SetPosition({animationSettings.startShowPositionX, 0});
    viewRect->SetScale(1);
  } else {
    viewRect->SetPosition({});
    viewRect->SetScale(animationSettings.startScale);
  }
}

Tween BaseStoreItemView::Show(bool instant) {
  GetNode().SetActive(true);
  viewRect->SetActive(true);
  // An instant show still goes through a tween, only one of zero seconds, so callers get a Tween
  // to wait for in both cases.
  const float seconds = instant ? 0 : animationSettings.showDuration;
  _sequence.Kill();
  _sequence = animationSettings.isMoveMode
                  ? tween::Move(viewRect, {}, seconds).SetEase(dialogs::DialogController::ShowAnimationCurve())
                  : tween::Scale(viewRect, 1, seconds).SetEase(Ease::OutQuad);
  return _sequence;
}

// Going out, a view in move mode slides to finishHidePositionX, while the other kind shrinks to
// startScale and fades during the same time.
Tween BaseStoreItemView::Hide() {
  _sequence.Kill();
  Timeline hide(this);
  if (animationSettings.isMoveMode) {
    hide.Append(tween::Move(viewRect, {animationSettings.finishHidePositionX, 0}, animationSettings.hideDuration)
                    .SetEase(dialogs::DialogController::kHideEase));
  } else {
    hide.Append(
            tween::Scale(viewRect, animationSettings.startScale, animationSettings.hideDuration).SetEase(Ease::OutQuad))
        .Join(tween::Fade(viewRect, 0, animationSettings.hideDuration));
  }
  // The return to the pool is appended last, so it runs once the movement is over. Returning
  // earlier would let the pool reuse a view that is still being animated.
  hide.AppendCallback([this] { ReturnInPool(); });
  return hide;
}

// Measures the item's own node and not viewRect, so the slide or growth of the shown part does not
// change the result.
std::pair<float, float> BaseStoreItemView::GetBoundsY() const {
  const Rect rect = GetNode().WorldRect();
  return {rect.min.y, rect.max.y};
}

// Only the presence of the key counts, not the value stored under it. An item that is not a
// one-time offer is never reported as used, whatever storage holds.
bool BaseStoreItemView::IsOneTimeOfferUsed(const StoreItemValues& values) {
  return values.IsOneTimeOffer && frame::Storage::HasKey(std::string(kUsedOneTimeKey) + values.Id);
}

void BaseStoreItemView::SetUsedOneTimeOffer() const {
  if (_storeItemValues.IsOneTimeOffer) frame::Storage::Write(std::string(kUsedOneTimeKey) + _storeItemValues.Id, true);
}

// Exactly one of the two buttons is switched on: the purchase button for an IAP product, the video
// button for any other type. The purchase branch returns early, leaving the video button's old
// contents in place but hidden.
void BaseStoreItemView::ReinitOffer(const StoreItemProduct& product, StoreIapButton& iap, StoreRewardedButton& rewarded,
                                    bool isShowDiscount) {
  // A TimesPerDay of 0 is handed to the buttons as -1, while other values pass unchanged, so 3
  // stays 3.
  const int limit = _storeItemValues.TimesPerDay != 0 ? _storeItemValues.TimesPerDay : -1;
  const bool hideOld = _storeItemValues.View && _storeItemValues.View->IsHideOldPayment;
  const bool isProduct = product.ProductType == GiftProductType::IAP;
  const bool isPiggyBank = _storeItemValues.Type == StoreItemType::PiggyBank;
  iap.GetNode().SetActive(isProduct);
  rewarded.GetNode().SetActive(!isProduct);
  if (isProduct) {
    iap.ReInit(product,
               isPiggyBank ? analytics::ResourceType::AdPiggyBankPurchase : analytics::ResourceType::PurchaseShop,
               isPiggyBank ? analytics::TypeCoinsBuyStart::PiggyBank : analytics::TypeCoinsBuyStart::Store, {},
               _storeItemValues.IsOneTimeOffer ? _storeItemValues.Id : std::string());
    iap.ReInitTimer(_storeItemValues.Id, limit);
    // The old price needs both consents: the document must not hide it, and the calling view must
    // allow the discount.
    iap.UpdateView(true, !hideOld && isShowDiscount);
    return;
  }
  // The goods are copied into a box that the callback captures by value, because `product` is only
  // a reference and the video ends long after this method has returned.
  BoxProduct box{.Values = product.Content, .ResourceType = analytics::ResourceType::VideoStore};
  rewarded.ReInit({.Key = _storeItemValues.Id, .CountToReward = product.PriceInt, .TimesPerDay = limit},
                  box.ValuesToCoins(), VideoTypePlacement(), WhileAlive(this, [this, box] {
                    // A one-time offer is marked as used before its goods are given, and the store
                    // closes only after both.
                    SetUsedOneTimeOffer();
                    TakeRewarded(box);
                    CloseStoreIfOnTop();
                  }));
}

// The goods are applied before the presentation is looked up, so the player receives them even
// when there is no presentation manager.
void BaseStoreItemView::TakeRewarded(BoxProduct box) {
  ApplyValuesHelper::ApplyBoxProduct(box, false, true);
  if (BoxRemunerationManager* presentation = BoxRemuneration()) presentation->Show(box, {}, false);
}

// The ribbon and the profit sticker are decided independently. Without a View the ribbon is
// hidden, but the profit may still show, provided the caller allows it and the percentage is above
// 0. The ribbon's colour is left to the caller.
void BaseStoreItemView::SetStickers(Sticker& sticker, Sticker& discount, const StoreItemProduct& product,
                                    bool discountAllowed) const {
  const StickerType type = _storeItemValues.View ? _storeItemValues.View->StickerType : StickerType::None;
  sticker.SetActive(type != StickerType::None);
  if (type != StickerType::None) {
    const LocalStoreConfig::StickerParams& params = LocalStoreConfig::GetStickerParams(type);
    sticker.SetSticker(params.sticker);
    sticker.SetText(Translate(params.text));
  }
  const bool showProfit = discountAllowed && !(_storeItemValues.View && _storeItemValues.View->IsHideProfitPercent) &&
                          product.ProfitPercent > 0;
  discount.SetActive(showProfit);
  if (showProfit) {
    discount.SetText(strings::Format(Translate("first_buy_stiker"),
                                     store_rules::ProfitPercentText(product.ProfitPercent, kProfitNumberSize)));
  }
}

// One kind of goods.

void UsualStoreItemView::ReinitProduct() {
  const StoreItemProduct& product = *_storeItemValues.Product;
  ReinitOffer(product, *iapButton, *rewardedButton, true);
}

// Both View and Product must be set, as they are dereferenced without a check. Colours missing
// from the document come from the defaults of this kind.
void UsualStoreItemView::ReInitView() {
  const LocalStoreConfig::Colors& colors = LocalStoreConfig::GetDefaultColors(StoreItemType::Usual);
  BaseStoreItemView::ReInitView();
  const StoreItemViewValues& view = *_storeItemValues.View;
  const StoreItemProduct& product = *_storeItemValues.Product;
  SetStickers(*leftSticker, *discountSticker, product, true);
  leftSticker->SetColor(ParseColor(view.StickerColorHex, colors.stickerColor));
  background->SetColor(ParseColor(view.BackgroundColorHex, colors.bgColor));
  contentBackground->SetColor(ParseColor(view.ContentBgColorHex, colors.containerColor));
  if (product.Content.empty()) return;
  // Only the first good is pictured and counted, even if the product holds more.
  const BoxValue& first = product.Content.front();
  itemIcon->SetSprite(Sprite(LocalStoreConfig::GetDefaultItemImage(first.Type)));
  itemShadow->SetActive(first.Type == BoxValueType::Coins || first.Type == BoxValueType::NoAds ||
                        first.Type == BoxValueType::Spin);
  itemsAmountText->SetText(store_rules::AmountText(first, Translate("first_buy_no_ads")));
  // The removal of advertising says what it is in words, so its picture moves up to make room.
  itemIcon->GetNode().SetPosition(first.Type == BoxValueType::NoAds ? kUsualIconNoAds : kUsualIcon);
}

// A bundle.

void StoreBundleContentItems::ReInit(const std::vector<BoxValue>& content) {
  for (const Ref<Node>& item : _storeBundleItemsList) {
    if (item) item->Destroy();
  }
  _storeBundleItemsList.clear();
  const int count = std::min(static_cast<int>(content.size()), BundleLayout::MaxElements());
  const GoodsLayout::Setting* setting = BundleLayout::Get(count);
  if (!setting) return;
  const std::string noAds = Translate("first_buy_no_ads");
  for (int i = 0; i < count; ++i) {
    const BoxValue& value = content[i];
    const std::string text = store_rules::BundleAmountText(value, count, noAds);
    // The list keeps a reference to each node made here so that the next ReInit can destroy it.
    _storeBundleItemsList.emplace_back(&StoreItemLayout::BundleGood(GetNode(), value.Type, text, setting->positions[i],
                                                                    setting->scale, value.IsTime,
                                                                    setting->RoomAt(static_cast<size_t>(i))));
  }
}

void BundleStoreItemView::ReinitProduct() {
  // IsShowDiscount answers here for the old price and in ReInitView for the sticker, so an
  // override changes both together.
  ReinitOffer(*_storeItemValues.Product, *iapButton, *rewardedButton, IsShowDiscount());
}

void BundleStoreItemView::ReInitView() {
  const LocalStoreConfig::Colors& colors = LocalStoreConfig::GetDefaultColors(StoreItemType::Bundle);
  BaseStoreItemView::ReInitView();
  const StoreItemViewValues& view = *_storeItemValues.View;
  const StoreItemProduct& product = *_storeItemValues.Product;
  SetStickers(*upperLeftSticker, *discountSticker, product, IsShowDiscount());
  upperLeftSticker->SetColor(ParseColor(view.StickerColorHex, colors.stickerColor));
  background->SetColor(ParseColor(view.BackgroundColorHex, colors.bgColor));
  // The goods' container and the name's plate share one colour from the document.
  const Color container = ParseColor(view.ContentBgColorHex, colors.containerColor);
  bundleContainerImage->SetColor(container);
  bundleNameImage->SetColor(container);
  contentItems->ReInit(product.Content);
  bundleImage->SetSprite(Sprite(LocalStoreConfig::GetBundleImage(view.BundleImageType)));
  bundleName->SetText(CurrentTitle(_storeItemValues));
}

// A heading.

void HeadingView::ReInitView() {
  // The base step must run first: it sets the alpha to 1, and a heading has to start at 0 for its
  // fade.
  BaseStoreItemView::ReInitView();
  headingText->SetText(CurrentTitle(_storeItemValues));
  headingText->GetNode().SetScale(0);
  viewRect->SetAlpha(0);
  _currentSkinIndex =
      store_rules::HeadingSkinIndex(_storeItemValues.View->BackgroundColorHex, LocalStoreConfig::kHeadingSkinCount);
}

// Ignores the instant flag: a heading plays its full entrance every time. The scale is set to 1 at
// once because here the banner fades in and only the text grows.
Tween HeadingView::Show(bool) {
  viewRect->SetScale(1);
  GetNode().SetActive(true);
  viewRect->SetActive(true);
  skeletonAnimation->SetSkin(LocalStoreConfig::HeadingSkin(_currentSkinIndex));
  skeletonAnimation->Play("show");
  const float length = skeletonAnimation->ClipLength("show");
  Node& text = headingText->GetNode();
  _sequence.Kill();
  Timeline show(this);
  // The text pops near the end of the clip. For a clip of 1 second it grows to 1.1 from 0.4 to
  // 0.55, settles to 1 by 0.7, and the idle loop starts at 1. The max keeps a clip shorter than
  // 0.6 from giving a negative start.
  show.Insert(0, tween::Fade(viewRect, 1, 0.1f))
      .Insert(std::max(0.f, length - 0.6f), tween::Scale(text, 1.1f, 0.15f))
      .Insert(std::max(0.f, length - 0.45f), tween::Scale(text, 1, 0.15f))
      .InsertCallback(length, [this] { skeletonAnimation->Loop("idle_moving"); });
  _sequence = show;
  return show;
}

// The more-offers button.

void MoreItemsButton::OnClick() { Call(_onClick); }

}  // namespace morvane::economy
