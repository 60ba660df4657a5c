/*
 * Draws one offer from the wheel document by weight and shows it under the wheel, or falls back to
 * the advertising banner when no offer is drawn or its picture is not at hand. ShowIfAvailable
 * keeps the document and the index of the drawn offer, and Take builds the box to sell or grant
 * from those two. Both ways of getting the box, a purchase and a video, end in Granted, which
 * hides the strip and sends the goods flying. _isLocaleBanner tells whether an offer is on show,
 * and Take and Hide rely on it.
 */
#include "economy/wheel/wheel_banner.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "economy/ads/ads_presenter.h"
#include "economy/ads/banner_helper.h"
#include "economy/boxes/apply_values_helper.h"
#include "economy/boxes/item_products.h"
#include "economy/store/bottom_area/banner_pictures.h"
#include "economy/wheel/wheel_fortune_manager.h"
#include "economy/wheel/wheel_reports.h"
#include "engine/gfx/image.h"
#include "engine/tween/tweens.h"
#include "engine/util/random.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "presentation/vfx/reward_getting_view.h"
#include "presentation/vfx/vfx_manager.h"
#include "ui/box.h"

namespace morvane::economy {
namespace {

constexpr float kGoodsIcon = 76;
// An amount reads at a glance beside its picture, large and outlined like the store's.
constexpr TextStyle kAmountStyle = ui::Outlined(ui::Cheese.lip, 36);
// How long the window's bottom parts stay hidden after a grant, in seconds.
constexpr float kRemunerationSeconds = 1;
constexpr int kLevelsAhead = 1;

SpriteLoader& Pictures() { return SpriteLoader::GetLoader(SpriteLoader::BannersFolder::WheelFortuneBanners); }

// An offer with no address for the current language adds nothing to the list. Weight is not looked
// at, so the picture of an offer that cannot be drawn is listed too.
std::vector<std::string> CurrentLanguageUrls(const MvDailyBonusSettings& document) {
  const frame::Language language = frame::Prefs::Instance().CurrentLanguage();
  std::vector<std::string> urls;
  for (const auto& [id, banner] : document.NativeBannerOfferValuesMap) {
    const auto found = banner.BannerLocalizedViewUrls.find(language);
    if (found != banner.BannerLocalizedViewUrls.end()) urls.push_back(found->second);
  }
  return urls;
}

bool IsAdsDisabled() { return !frame::GameSettings::Instance().LocaleData.ActivityAdsData.IsActivityAds(); }

// TotalWeight and the draw both go through this test, so that the range of the draw and the offers
// walked by it cover the same set.
bool IsCandidate(const MvDailyBonusSettings::Banner& banner, bool isAdsDisabled) {
  return banner.Probability != 0 && !(isAdsDisabled && banner.IsNoAdsOffer());
}

// Coins have three pictures: 1 shows the single one, 2 to 49 the few and 50 or more the many. The
// other types have one picture whatever the amount.
Sprite IconOf(const BoxValue& value) {
  switch (value.Type) {
    case BoxValueType::Coins:
      return value.Amount < 2 ? "prizes/coins" : value.Amount < 50 ? "prizes/coins_few" : "prizes/coins_many";
    case BoxValueType::NoAds: return "prizes/remove_ads";
    case BoxValueType::Hint: return "prizes/hint";
    case BoxValueType::Pointer: return "prizes/pointer";
    case BoxValueType::Lightning: return "prizes/lightning";
    case BoxValueType::Spin: return "prizes/spin";
    case BoxValueType::Train: return "prizes/train";
  }
  return "prizes/coins";
}

presentation::VfxType VfxOf(BoxValueType type) {
  switch (type) {
    case BoxValueType::Coins: return presentation::VfxType::Coins;
    case BoxValueType::Hint: return presentation::VfxType::Hint;
    case BoxValueType::Pointer: return presentation::VfxType::Pointer;
    case BoxValueType::Lightning: return presentation::VfxType::Lightning;
    case BoxValueType::Spin: return presentation::VfxType::Spin;
    case BoxValueType::Train: return presentation::VfxType::Train;
    // Of the types that have an icon above, NoAds is the one that comes here.
    default: return presentation::VfxType::RemoveAds;
  }
}

}  // namespace

// Fractions are dropped offer by offer, before the sum: 2.5 and 3.5 count as 2 and 3 and give 5.
int WheelFortuneBannerHelper::TotalWeight(const Banners& banners, bool isAdsDisabled) {
  // Summed wide, so that no number of offers can wrap the total round.
  int64_t total = 0;
  for (const auto& [id, banner] : banners) {
    if (IsCandidate(banner, isAdsDisabled)) total += static_cast<int64_t>(std::trunc(banner.Probability));
  }
  // The draw takes an int, so a larger total is held at the largest int instead of being narrowed
  // to some other number.
  return static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
}

// Walks the offers in the document's order, adding up their weights, and takes the first whose
// running sum reaches r. With weights 10 and 30, an r of 25 passes the first at 10 and stops at
// the second at 40.
int WheelFortuneBannerHelper::GetBannerValuesByProbability(const Banners& banners, bool isAdsDisabled, int r) {
  float running = 0;
  for (size_t i = 0; i < banners.size(); ++i) {
    const MvDailyBonusSettings::Banner& banner = banners[i].second;
    if (!IsCandidate(banner, isAdsDisabled)) continue;
    running += banner.Probability;
    // The index counts the offers passed over as well, so it can be used on the document's list
    // directly.
    if (static_cast<float>(r) <= running) return static_cast<int>(i);
  }
  return -1;
}

void WheelFortuneBannerHelper::ShowAdBanner() {
  if (BannerHelper* banner = Banner()) banner->ShowBanner(BannerPlacement::BannerOnSpinScreen, true);
}

void WheelFortuneBannerHelper::OnCreate() {
  ui::Box view(this);
  ui::Box card = view.Card({.name = "Offer", .at = ui::Fill()});
  // The offer's own picture, over the card's face once it is on disk.
  _picture = &card.Image({.name = "Picture", .at = ui::Fill(), .mode = Image::Mode::Stretch});
  // Off until ShowIfAvailable has a sprite to put in it.
  _picture->GetNode().SetActive(false);
  ui::Box area = card.Group({.name = "GoodsArea", .at = ui::Left(186), .size = {340, 84}});
  _goods = area.Row({.name = "Goods", .at = ui::Center(), .spacing = 14});
  // A video's offer wears the video mark beside its word; a bought one shows its price alone, in the middle.
  button = &card.Button({.name = "Take",
                         .text = "wheel_offer_take",
                         .icon = "ui/icon_video",
                         .at = ui::Right(118),
                         .size = {212, 84},
                         .onClick = [this] { Take(); }});
  // Read once the button has laid out its label beside the icon, since the placement for a bare
  // price is worked out from it.
  _withIcon = button->label->GetNode().GetPlacement();
  // The same margin on the left as on the right.
  _withoutIcon = _withIcon;
  // For a label centred on its position, an offset of 20 and a width of 150 become 0 and 190: the
  // right edge stays at 95 and the left one moves out to -95.
  _withoutIcon.sizeDelta.x += 2 * _withIcon.position.x;
  _withoutIcon.position.x = 0;
  GetNode().SetActive(false);
}

void WheelFortuneBannerHelper::Initialise(Action onShowRemuneration, Action onHideRemuneration) {
  _onShowRemuneration = std::move(onShowRemuneration);
  _onHideRemuneration = std::move(onHideRemuneration);
}

void WheelFortuneBannerHelper::ShowIfAvailable() {
  // The newest document's offers, kept for as long as one of them is on show.
  _settings = WheelFortuneManager::Settings();
  // This refers into the document held by _settings, and _shown is an index into the same list, so
  // the two must change together.
  const Banners& banners = _settings->NativeBannerOfferValuesMap;
  const bool adsDisabled = IsAdsDisabled();
  _shown =
      GetBannerValuesByProbability(banners, adsDisabled, Random::Shared().Range(0, TotalWeight(banners, adsDisabled)));
  // Nothing could be drawn: the list is empty or no offer passes the test. Clearing the flag makes
  // Take do nothing.
  if (_shown < 0) {
    _isLocaleBanner = false;
    return ShowAdBanner();
  }
  const auto& [id, offer] = banners[static_cast<size_t>(_shown)];
  // An offer whose picture is not on disk yet gives its place to the advertising banner.
  const auto url = offer.BannerLocalizedViewUrls.find(frame::Prefs::Instance().CurrentLanguage());
  // A language without an address and a picture not yet loaded both end as no value, and so take
  // the same way out.
  const std::optional<Sprite> picture =
      url == offer.BannerLocalizedViewUrls.end() ? std::nullopt : Pictures().GetSprite(url->second);
  _isLocaleBanner = picture.has_value();
  // _shown still holds the drawn index here, so it is the flag and not the index that keeps Take
  // from giving this offer.
  if (!_isLocaleBanner) return ShowAdBanner();
  if (BannerHelper* banner = Banner()) banner->HideBanner(true);

  Node& goods = *_goods;
  // The row is used again for each offer, so the goods of the last one have to go first.
  goods.DestroyChildren();
  ui::Box row(goods);
  for (const BoxValue& value : offer.Content) {
    const bool counted = value.Type != BoxValueType::NoAds;
    // Goods that share the row get narrower amounts: two counted ones take 76 + 76 each, which
    // with the gap of 14 makes 318 of the area's 340. A lone one takes 76 + 110.
    const float amountWidth = offer.Content.size() > 1 ? 76 : 110;
    ui::Box item = row.Group({.name = "Item", .size = {kGoodsIcon + (counted ? amountWidth : 0), kGoodsIcon}});
    item.Image({.name = "Icon", .sprite = IconOf(value), .at = ui::Left(kGoodsIcon / 2), .size = Vec2(kGoodsIcon)});
    if (counted) {
      TextStyle style = kAmountStyle;
      style.minSize = 22;
      item.Label({.name = "Amount",
                  .text = ui::Literal(fmt::format("×{}", value.Amount)),
                  .style = style,
                  .at = ui::Right(amountWidth / 2),
                  .size = {amountWidth, 56}});
    }
  }
  _picture->SetSprite(*picture);
  _picture->GetNode().SetActive(true);
  // The button outlives the offer, so its text, icon and placement are set for both kinds;
  // otherwise a video's offer after a bought one would keep the price's look. The price is a
  // literal, while the other text is a key.
  if (offer.ItemProduct) {
    button->SetText(ui::Literal(offer.ItemProduct->Price));
  } else {
    button->SetText("wheel_offer_take");
  }
  button->icon->GetNode().SetActive(!offer.ItemProduct);
  button->label->GetNode().SetPlacement(offer.ItemProduct ? _withoutIcon : _withIcon);
  GetNode().SetActive(true);
  GetNode().SetScale(0);
  // A Hide still shrinking the strip would switch the node off at its end, under the new offer.
  _sequence.Kill();
  _sequence = tween::Scale(GetNode(), 1, 0.3f).SetEase(Ease::OutBack);
  DailyBonusBannerShowReportEvent::Send(id);
}

// Needs a document and an index of 0 or more, which Take checks before it calls.
BoxProduct WheelFortuneBannerHelper::OfferedBox() const {
  const auto& [id, offer] = _settings->NativeBannerOfferValuesMap[static_cast<size_t>(_shown)];
  BoxProduct box{.ItemProduct = offer.ItemProduct, .Values = offer.Content};
  // The id travels with the box, because the reward's report is sent later from the box alone,
  // after the purchase or the video.
  box.AdditionalValues[AdditionalValueType::BannerId] = id;
  box.ResourceType = analytics::ResourceType::PurchaseShop;
  box.TypeCoinsBuyStart = analytics::TypeCoinsBuyStart::DailyBonusBanner;
  return box;
}

void WheelFortuneBannerHelper::Take() {
  if (!_isLocaleBanner || _shown < 0 || !_settings) return;
  const BoxProduct box = OfferedBox();
  const std::string id = box.GetAdditionalValue(AdditionalValueType::BannerId);
  DailyBonusBannerClickReportEvent::Send(id);
  // The purchase ends in BuySuccess through the interface passed here, so nothing is granted at
  // this point.
  if (box.ItemProduct) return PurchasesManager::BuyBoxProduct(box, *this);
  Presenter()->Show(WhileAlive(this,
                               [this, box](bool rewarded) {
                                 // Granting hides the offer and clears the flag, so a second call
                                 // for the same offer grants nothing.
                                 if (!rewarded || !_isLocaleBanner) return;
                                 // The captured box is const inside the lambda, so a copy is made
                                 // to be applied.
                                 BoxProduct granted = box;
                                 ApplyValuesHelper::ApplyBoxProduct(granted, false, true);
                                 GetRewardDailyBonusBannerReportEvent::Send(
                                     granted.GetAdditionalValue(AdditionalValueType::BannerId));
                                 Granted(granted);
                               }),
                    TypePlacement::RewardedDailySpin, box.ValuesToCoins(), [] {});
}

void WheelFortuneBannerHelper::BuySuccess(const BoxProduct& box) { Granted(box); }

// A bought box reports its reward where every purchase is finished.
void WheelFortuneBannerHelper::Granted(BoxProduct box) {
  Hide(true);
  presentation::VfxManager* vfx = frame::Services().Find<presentation::VfxManager>();
  if (!vfx || box.Values.empty()) return;
  // However many goods the box holds, the first alone is shown flying.
  const BoxValue& first = box.Values.front();
  vfx->RewardGettingView().PlayAnimation(0.3f, {VfxOf(first.Type), first.Amount, first.IsTime}, {},
                                         GetNode().WorldPosition(), {0, 0});
}

// The shrinking is for an offer on show, while the steps after a grant run in either case. The
// flag is cleared at once and not when the shrinking ends, so a tap during those 0.3 seconds takes
// nothing.
void WheelFortuneBannerHelper::Hide(bool isAfterRemuneration) {
  if (_isLocaleBanner) {
    _isLocaleBanner = false;
    _sequence.Kill();
    _sequence =
        tween::Scale(GetNode(), 0, 0.3f).SetEase(Ease::InBack).OnComplete(this, [this] { GetNode().SetActive(false); });
  }
  if (!isAfterRemuneration) return;
  if (_onShowRemuneration) _onShowRemuneration();
  tween::After(this, kRemunerationSeconds, [this] {
    if (_onHideRemuneration) _onHideRemuneration();
  });
}

void LoadBannersIfAvailable(const std::shared_ptr<const MvDailyBonusSettings>& document) {
  // With a start level of 10 the pictures are fetched from level 9 on.
  if (!document || frame::Prefs::Instance().CurrentLevel() < document->DailyBonusParams.StartLevel - kLevelsAhead)
    return;
  // The lambda shares ownership of the document and builds the list anew at each call, so it
  // follows the language of that moment.
  Pictures().Follow(document, [document] { return CurrentLanguageUrls(*document); });
}

}  // namespace morvane::economy
