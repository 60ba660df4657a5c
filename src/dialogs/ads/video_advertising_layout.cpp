/*
 * Builds the offer's window and its button. The window's Layout adds the button view, whose
 * OnCreate makes the inner button, the label for the reason and the video animation, and then
 * wires the press to ShowVideo.
 */
#include "dialogs/ads/video_advertising_dialog.h"
#include "economy/ads/rewarded_button_view.h"
#include "mechanics/hints/video_view.h"
#include "ui/window.h"

namespace morvane::dialogs {
namespace {

constexpr float kPrizeSize = 150;
constexpr float kSparkleSize = 46;
constexpr std::array<Vec2, 3> kSparkles{Vec2(-96, 56), Vec2(104, 24), Vec2(-60, -70)};

}  // namespace

void VideoButtonView::OnCreate() {
  ui::Box box(GetNode());
  button =
      &box.Button({.name = "Button", .text = "video_advertising_watch", .icon = "ui/icon_video", .at = ui::Fill()});
  morvane::Label& reason = box.Label({.name = "Reason", .style = ui::Caption, .at = ui::BottomBand(30, -40, -60)});
  look = &GetNode().Add<economy::RewardedStateButtonView>(*button, reason);
  videoAnimationView = &mechanics::VideoAnimationView::OnButton(*button);
}

void VideoAdvertisingDialog::Layout(ui::Window& window) {
  isHideBannerAd = true;
  chef = window.Rig({.name = "Chef", .rig = "chef", .at = ui::Center(0, 330), .size = {0, 260}});
  window.Frame({.title = "video_advertising_title", .height = 520, .y = -90, .onClose = [this] { Close(false); }});
  ui::Box prize = window.Group({.name = "Prize", .at = ui::Top(100), .size = Vec2(kPrizeSize)});
  // The rays measure 270 and the picture 120 around the same centre, so the rays reach 60 past the
  // 150 group on every side.
  prize.Rays({.name = "Rays", .at = ui::Center(), .size = Vec2(kPrizeSize * 1.8f)});
  prize.Image({.name = "Hint", .sprite = "prizes/hint", .at = ui::Center(), .size = Vec2(kPrizeSize * 0.8f)});
  for (const Vec2 at : kSparkles) {
    Ref<Node> sparkle =
        prize
            .Image(
                {.name = "Sparkle", .sprite = "ui/sparkle", .at = ui::Center(at.x, at.y), .size = Vec2(kSparkleSize)})
            .GetNode();
    // Dark from the start, because StartAnimations fades from the current alpha up to 1 and begins
    // only once the window has shown.
    sparkle->SetAlpha(0);
    // The order of kSparkles becomes the order of the blinking.
    elementCanvasGroups.push_back(sparkle);
  }
  window.Label({.name = "Body",
                .text = "video_advertising_body",
                .at = ui::TopBand(110, 176, 10),
                .grow = morvane::Label::Grow::No});
  videoButtonView = window.Add<VideoButtonView>({.name = "Primary", .at = ui::Bottom(70), .size = ui::kButtonSize});
  // Button() dereferences what OnCreate assigned, so the view must have been created by this
  // point.
  videoButtonView->Button().GetNode().SetPrimary(true);
  videoButtonView->Button().Click.Subscribe(this, [this] { ShowVideo(); });
}

}  // namespace morvane::dialogs
