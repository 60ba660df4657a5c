/*
 * Builds the node trees of the strip and connects their taps to the handlers. The manager lays the
 * offer and the rating over the same area, and the offer does the same with its two buttons, so
 * the showing code has to activate one of each pair. The references filled in here are used
 * elsewhere mostly without a null check, so creation has to come first. The offer's view and the
 * rating row start switched off.
 */
#include "economy/store/bottom_area/bottom_area.h"
#include "economy/store/store_item_views.h"
#include "ui/box.h"

namespace morvane::economy {
namespace {

constexpr Vec2 kBannerSize{600, 170};
constexpr Vec2 kOfferButton{196, 76};
constexpr Vec2 kRateIcon{84, 84};
constexpr float kRateIconsGap = 108;
// Good first: the first icon's answer is reported as the good one.
constexpr const char* kRateIcons[] = {"store/rate_good", "store/rate_bad"};

}  // namespace

void BannerIapButton::OnCreate() {
  ui::Box box(GetNode());
  button = &box.Button({.name = "Price", .tone = ui::Basil, .at = ui::Fill(), .onClick = [this] { BuyItem(); }});
  discountSticker = &box.Add<Sticker>({.name = "Discount", .at = ui::TopRight(52, -30), .size = {104, 104}});
  discountSticker->SetSticker("store/sticker_discount");
}

void NativeBannerRewardedButton::OnCreate() {
  rewardedButtonView = &ui::Box(GetNode()).Add<RewardedButtonView>({.name = "Video", .at = ui::Fill()}, "store_take");
}

void BottomAreaNativeBannerView::OnCreate() {
  ui::Box root(GetNode());
  view = root.Group({.name = "Banner", .at = ui::Fill()}).GetNode();
  // Two nested nodes share the work: view is switched on and off, while the inner one is moved and
  // scaled by the animations.
  bannerTransform = ui::Box(view).Group({.name = "Offer", .at = ui::Center(), .size = kBannerSize}).GetNode();
  ui::Box banner(bannerTransform);
  banner.Image({.name = "Frame", .sprite = "store/banner_frame", .at = ui::Fill(-8)});
  bannerBg = &banner.Image({.name = "Picture", .at = ui::Fill(), .mode = Image::Mode::Fit});
  bannerTitle = &banner.Label({.name = "Title",
                               .style = ui::Outlined(ui::Ink, 34),
                               // Clear of the discount sticker over the price, on up to two lines.
                               .at = ui::Fill({220, 14, 120, 88}),
                               .grow = Label::Grow::No});
  iapButton = &banner.Add<BannerIapButton>({.name = "Buy", .at = ui::BottomRight(112, 44), .size = kOfferButton});
  rewardedButton =
      &banner.Add<NativeBannerRewardedButton>({.name = "Watch", .at = ui::BottomRight(112, 44), .size = kOfferButton});
  view->SetActive(false);
}

void LevelRateViewFinalDialog::OnCreate() {
  ui::Box row(GetNode());
  ui::Box plate = row.Card({.name = "Plate", .at = ui::Center(0, -6), .size = {560, 150}});
  title = &plate.Label({.name = "Title", .style = ui::Heading.Sized(28), .at = ui::TopBand(44, 14, 30)});
  for (int i = 0; i < 2; ++i) {
    // The icons' centres land at -54 and 54. Being 84 wide, they leave 24 units between them.
    const float x = (i == 0 ? -1.f : 1.f) * kRateIconsGap / 2;
    ui::Button& icon = plate.BareButton(
        {.name = i == 0 ? "RateGood" : "RateBad", .at = ui::Bottom(56, x), .size = kRateIcon, .onClick = [this, i] {
           Rate(i);
         }});
    ui::Box face(icon.Face());
    // The order of adding matters: RefreshIcons compares the position in this list with the index
    // that the tap passes to Rate.
    rateFrames.emplace_back(&face.Image({.name = "Frame", .sprite = "ui/round_cream", .at = ui::Fill()}));
    face.Image({.name = "Face", .sprite = kRateIcons[i], .at = ui::Center(0, 3), .size = Vec2(56)});
  }
  // An empty node that marks where the reward coins set off.
  pointGenerateCoins = plate.Group({.name = "Coins", .at = ui::Center(0, 0)}).GetNode();
  GetNode().SetActive(false);
}

void BottomAreaManager::OnCreate() {
  ui::Box strip(GetNode());
  bottomAreaNativeBannerView = &strip.Add<BottomAreaNativeBannerView>({.name = "NativeBanner", .at = ui::Fill()});
  levelRateView = &strip.Add<LevelRateViewFinalDialog>({.name = "RateLevel", .at = ui::Fill()});
}

}  // namespace morvane::economy
