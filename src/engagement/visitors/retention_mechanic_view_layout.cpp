#include "engagement/visitors/retention_mechanic_view.h"
#include "engine/gfx/image.h"
#include "engine/rig/rig.h"
#include "engine/text/label.h"
#include "presentation/animations/skeleton_animations.h"
#include "ui/box.h"
#include "ui/button.h"

namespace morvane::engagement {
namespace {

constexpr Vec2 kIconSize{70, 70};
constexpr Vec2 kTimerSize{88, 32};
constexpr Vec2 kGlowSize{200, 200};
constexpr float kFingerWidth = 64;

}  // namespace

void RetentionMechanicView::Layout() {
  ui::Box view(this);
  ui::Box glow = view.Group({.name = "Glow", .at = ui::Fill()});
  glow.Rays({.name = "Rays", .at = ui::Center(), .size = kGlowSize});
  lightCanvasGroup = glow.GetNode();
  ui::Button& face = view.RoundButton({.name = "Button", .at = ui::Fill(), .onClick = [this] { OnClick(); }});
  button = face;
  ui::Box seat = view.Group({.name = "Seat", .at = ui::Center(), .size = kIconSize});
  pointRectTransform = seat.GetNode();
  seat.GetNode().SetTakesInput(false);
  icons[0] =
      &seat.Image({.name = "ButterflyIcon", .sprite = "bugs/butterfly_icon", .at = ui::Center(), .size = kIconSize});
  icons[1] = &seat.Image(
      {.name = "GoldenButterflyIcon", .sprite = "bugs/golden_butterfly_icon", .at = ui::Center(), .size = kIconSize});
  // Beside the button rather than under it, where the shuffle is.
  ui::Box timer =
      view.Pill({.name = "Timer", .sprite = "ui/pill_dark", .at = ui::At({1, 0}, {34, 14}), .size = kTimerSize});
  timer.GetNode().SetTakesInput(false);
  timerCanvasGroup = timer.GetNode();
  timerText = &timer.Label({.name = "Time", .style = ui::Outlined(ui::Ink, 22), .at = ui::Fill({6, 2, 6, 0})});
  // The game's pointing finger, its tip on the button's rim above and right of the middle, so that its hand stays
  // above the shuffle below the button.
  Node& hand =
      view.Rig({.name = "Finger", .rig = "finger", .at = ui::Center(33, -4), .size = {kFingerWidth, 0}}).GetNode();
  hand.SetTakesInput(false);
  hand.SetAlpha(0);
  fingerAnimation = &hand.Add<presentation::FingerAnimation>();
}

}  // namespace morvane::engagement
