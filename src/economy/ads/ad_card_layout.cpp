#include "economy/ads/ad_card.h"
#include "economy/ads/banner_helper.h"
#include "ui/window.h"

namespace morvane::economy {
namespace {

constexpr float kCardHeight = 600;
// Clear of the button below it, even when its label takes two lines.
constexpr float kCountdownUp = 180;
constexpr ui::Margins kBannerBack{8, 3, 8, 11};
constexpr ui::Margins kBannerText{104, 8, 22, 16};
constexpr float kBannerLift = 4;

}  // namespace

void AdCard::LayoutCard() {
  card = GetNode().AddChild("Card", Placement::Filling());
  ui::Window window(*card);
  window.Pill({.name = "Marker", .sprite = "ui/pill_dark", .at = ui::TopLeft(100, 50), .size = {160, 54}})
      .Label({.name = "Text", .text = "ad_marker", .style = ui::Outlined(ui::Ink, 24), .at = ui::Fill(10)});
  chef = window.Rig({.name = "Chef", .rig = "chef", .at = ui::Center(0, 390), .size = {0, 300}});
  window.Frame({.title = "ad_tip_title", .height = kCardHeight, .y = -60, .onClose = [this] { Close(); }});
  ui::Box tip = window.Inset({.name = "Tip", .at = ui::TopBand(230, 10, 10)});
  body = tip.Label({.name = "Body", .style = ui::Body, .at = ui::Fill(20)});
  body->GetNode().Add<Touchable>().Click.Subscribe(this, [this] { Call(_clicked); });
  progress = &window.Bar({.name = "Countdown", .tone = ui::Sky, .at = ui::Bottom(kCountdownUp), .size = {420, 48}});
  take = &window.PrimaryButton({.text = "ad_take", .onClick = [this] { Close(); }});
}

void AdCard::LayoutBanner() {
  ui::Box strip = ui::Box(GetNode()).Group({.name = "Banner", .at = ui::BottomBand(BannerHelper::Height)});
  banner = strip;
  strip.GetNode().Add<Touchable>().Click.Subscribe(this, [this] { Call(_bannerClicked); });
  // The strip stands off the foot of the screen, and three lines of a tip keep inside it.
  strip.Image({.name = "Back", .sprite = "ui/rounded", .at = ui::Fill(kBannerBack), .color = ui::Cream.dark});
  strip.Pill({.name = "Marker", .sprite = "ui/pill_dark", .at = ui::Left(54, kBannerLift), .size = {76, 40}})
      .Label({.name = "Text", .text = "ad_marker_short", .style = ui::Outlined(ui::Ink, 20), .at = ui::Fill(6)});
  bannerText = strip.Label({.name = "Tip", .style = ui::Caption.Sized(22), .at = ui::Fill(kBannerText)});
}

}  // namespace morvane::economy
