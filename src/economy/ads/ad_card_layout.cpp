#include "economy/ads/ad_card.h"
#include "economy/ads/banner_helper.h"
#include "ui/window.h"

namespace morvane::economy {
namespace {

constexpr float kCardHeight = 600;
// Clear of the button below it, even when its label takes two lines.
constexpr float kCountdownUp = 180;
constexpr ui::Margins kBannerBack{8, 3, 8, 11};
constexpr float kBannerLift = 4;
// The made-up product that the stand-in advertisements show, a brand of its own in every language.
constexpr std::string_view kProduct = "Breezy Fizz";

}  // namespace

void AdCard::LayoutCard() {
  card = GetNode().AddChild("Card", Placement::Filling());
  ui::Window window(*card);
  window.Pill({.name = "Marker", .sprite = "ui/pill_dark", .at = ui::TopLeft(100, 50), .size = {160, 54}})
      .Label({.name = "Text", .text = "ad_marker", .style = ui::Outlined(ui::Ink, 24), .at = ui::Fill(10)});
  chef = window.Rig({.name = "Chef", .rig = "chef", .at = ui::Center(0, 390), .size = {0, 300}});
  window.Frame(
      {.title = ui::Literal(std::string(kProduct)), .height = kCardHeight, .y = -60, .onClose = [this] { Close(); }});
  // The product's picture beside its slogan, the whole of it a link, as an advertiser's own card would be.
  ui::Box product = window.Inset({.name = "Product", .at = ui::TopBand(250, 6, 10)});
  product.GetNode().Add<Touchable>().Click.Subscribe(this, [this] { Call(_clicked); });
  product.Image({.name = "Picture", .sprite = "ads/product", .at = ui::Left(92), .size = {170, 232}});
  body = product.Label({.name = "Slogan",
                        .text = "ad_product_slogan",
                        .style = ui::Heading.Sized(32),
                        .at = ui::Fill({184, 20, 18, 20})});
  progress = &window.Bar({.name = "Countdown", .tone = ui::Sky, .at = ui::Bottom(kCountdownUp), .size = {420, 48}});
  take = &window.PrimaryButton({.text = "ad_take", .onClick = [this] { Close(); }});
}

void AdCard::LayoutBanner() {
  ui::Box strip = ui::Box(GetNode()).Group({.name = "Banner", .at = ui::BottomBand(BannerHelper::Height)});
  banner = strip;
  strip.GetNode().Add<Touchable>().Click.Subscribe(this, [this] { Call(_bannerClicked); });
  // The strip stands off the foot of the screen: the marker, the product and its name and slogan, and its link.
  strip.Image({.name = "Back", .sprite = "ui/rounded", .at = ui::Fill(kBannerBack), .color = ui::Sky.light});
  // The marker is wide enough for the longest short word ("Pubbl.", "Anún.").
  strip.Pill({.name = "Marker", .sprite = "ui/pill_dark", .at = ui::Left(50, kBannerLift + 18), .size = {80, 32}})
      .Label({.name = "Text",
              .text = "ad_marker_short",
              .style = ui::Outlined(ui::Ink, 19),
              .at = ui::Fill({6, 5, 6, 5})});
  strip.Image({.name = "Picture", .sprite = "ads/product", .at = ui::Left(118, kBannerLift), .size = {54, 74}});
  strip.Label({.name = "Name",
               .text = ui::Literal(std::string(kProduct)),
               .style = ui::Outlined(ui::Sky.lip, 26),
               .at = ui::Fill({152, 4, 164, 56})});
  bannerText = strip.Label({.name = "Slogan",
                            .text = "ad_product_slogan",
                            .style = ui::Light.Sized(19),
                            .at = ui::Fill({152, 34, 164, 10})});
  strip.Pill({.name = "More", .sprite = "ui/pill_dark", .at = ui::Right(86, kBannerLift), .size = {148, 50}})
      .Label({.name = "Text", .text = "ad_product_more", .style = ui::Light.Sized(22), .at = ui::Fill(8)});
}

}  // namespace morvane::economy
