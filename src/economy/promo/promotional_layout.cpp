#include "economy/promo/promotional_dialog.h"
#include "ui/window.h"

namespace morvane::economy {
namespace {

constexpr float kHeight = 800;
// The goods fill a band from below the ribbon: the picture, then the figure that the offer gives.
constexpr float kGoodsTop = 175;
constexpr Vec2 kGoodsSize{460, 250};
constexpr Vec2 kBuySize{420, 96};
constexpr float kPictureUp = 58;

}  // namespace

void PromotionalDialog::Layout(ui::Window& window) {
  isCoinsViewOnTop = true;
  // The refusal stands below the frame, at the foot of the screen, where the advertising banner would cover it.
  isHideBannerAd = true;
  chef = &window.Rig({.name = "Chef", .rig = "chef", .at = ui::Center(0, 432), .size = {0, 230}});
  window.Frame({.title = "dialog_action_title", .height = kHeight, .y = -80, .onClose = [this] { Close(false); }});
  titleText = window.title;

  // The goods: a chest behind a heap of coins in rays, with the figure that the offer gives.
  ui::Box goods = window.Group({.name = "Goods", .at = ui::Top(kGoodsTop), .size = kGoodsSize});
  // The picture stands clear above the figure, so that the heap's foot never runs into it.
  goods.Rays({.name = "Rays", .at = ui::Center(0, kPictureUp), .size = Vec2(400)});
  goods.Image({.name = "Coins", .sprite = "store/promo_chest", .at = ui::Center(0, kPictureUp), .size = {0, 160}});

  ui::Box first = goods.Group({.name = "FirstOffer", .at = ui::Fill()});
  firstPanel = first;
  moneyTextFirst =
      &first.Label({.name = "Coins", .style = ui::On(ui::Cheese, 56), .at = ui::Bottom(52), .size = {360, 62}});
  adsTextFirstPanel = &first.Label(
      {.name = "NoAds", .style = ui::Outlined(ui::Tomato.lip, 26), .at = ui::Bottom(0), .size = {360, 36}});

  ui::Box others = goods.Group({.name = "SaleOffer", .at = ui::Fill()});
  othersPanel = others;
  // The old figure, struck out, stands before the new one.
  oldHints = &others.Label(
      {.name = "OldCoins", .style = ui::Caption.Sized(30), .at = ui::Bottom(50, -150), .size = {140, 40}});
  others.Image({.name = "Strike", .sprite = "kitchen/strike", .at = ui::Bottom(50, -150), .size = {110, 12}});
  moneyTextOthers =
      &others.Label({.name = "Coins", .style = ui::On(ui::Cheese, 52), .at = ui::Bottom(50, 60), .size = {280, 62}});
  priceTextOtherAction = &others.Label({.name = "Price", .style = ui::Body, .at = ui::Bottom(0), .size = {360, 36}});

  ui::Box stick = window.Pill({.name = "Sticker", .sprite = "ui/badge", .at = ui::TopLeft(78, 96), .size = {128, 72}});
  stick.GetNode().SetRotation(12);
  sticker = stick;
  stikerText = &stick.Label({.name = "Benefit", .style = ui::Light.Sized(30), .at = ui::Fill(8)});

  bodyText =
      &window.Label({.name = "Body", .style = ui::Body, .at = ui::TopBand(70, 326, 24), .grow = Label::Grow::No});

  ui::Box timer = window.Pill({.name = "Timer", .at = ui::Top(446), .size = {300, 50}});
  timer.Label({.name = "Caption",
               .text = "promo_ends_in",
               .style = ui::Light.Sized(22),
               .at = ui::Left(80),
               .size = {150, 40}});
  timerText =
      &timer.Label({.name = "Time", .style = ui::Outlined(ui::Cheese.lip, 28), .at = ui::Right(72), .size = {130, 40}});

  ui::Box oldPrice = window.Group({.name = "OldPrice", .at = ui::Bottom(172), .size = {200, 40}});
  oldPriceLine = oldPrice;
  buttonTextOldPrice = &oldPrice.Label({.name = "Price", .style = ui::Caption.Sized(28), .at = ui::Fill()});
  oldPrice.Image({.name = "Strike", .sprite = "kitchen/strike", .at = ui::Center(), .size = {110, 12}});

  buyButton = &window.PrimaryButton(
      {.name = "Primary", .at = ui::Bottom(100), .size = kBuySize, .onClick = [this] { OnClickBuy(); }});
  notThanksButton = &window.Button({.name = "NotThanks",
                                    .text = "promo_no_thanks",
                                    .tone = ui::Cream,
                                    .at = ui::Bottom(-40),
                                    .size = {260, 70},
                                    .onClick = [this] { OnClickNotThanks(); }});
}

}  // namespace morvane::economy
