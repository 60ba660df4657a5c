#include <algorithm>

#include "dialogs/final/chef_view.h"
#include "dialogs/final/final_level_dialog.h"
#include "dialogs/final/salver_final_view.h"
#include "economy/ads/banner_helper.h"
#include "engine/input/touchable.h"
#include "ui/window.h"

namespace morvane::dialogs {
namespace {

// The piggy bank's panel stands between the town's progress and the next button, in room that the window adds at its
// foot while the panel shows, and the pizza gives up some of its own. The strip stands under the window, and both
// stay above the advertising banner.
constexpr float kFrameHeight = 760;
constexpr float kFrameY = -30;
constexpr float kProgressHeight = 150;
constexpr float kProgressUp = 122;
constexpr float kAboveNextRoom = 150;
constexpr float kAboveNextUp = 192;
constexpr Vec2 kAboveNextSize{500, 140};
constexpr Vec2 kBottomSize{640, kBottomPanelHeight};
constexpr float kSalverDown = 170;
constexpr Vec2 kSalverSize{440, 320};
// With the piggy bank's panel the pizza is smaller and higher, and the frame grows by less.
constexpr float kSalverScaleWithPanel = 0.75f;
constexpr float kSalverDownWithPanel = 130;
constexpr float kPizzaGivesUp = 100;
// The chef's middle and head above the frame's top edge, at full size.
constexpr float kChefOverFrame = 70;
constexpr float kChefHeight = 240;
// The strip's cards may hide this much of the frame's wooden foot, never the paper or the next button.
constexpr float kFootUnderStrip = 24;
// Above the chef's hat.
constexpr float kTopMargin = 10;

}  // namespace

FinalLevelFit FitFinalLevel(const FinalLevelRoom& room) {
  const float chefAbove = kChefOverFrame + kChefHeight / 2;
  const float floor = -room.screenHeight / 2 + room.banner;
  const float stripTop = floor + kBottomSize.y;
  const float lowest = room.strip ? stripTop - kFootUnderStrip : floor;
  const float highest = room.screenHeight / 2 - kTopMargin;
  // The pizza keeps its size beside the piggy bank's panel where the screen has room for the whole of both.
  const bool roomy = kFrameHeight + kAboveNextRoom + chefAbove <= highest - lowest;
  const float grown = room.aboveNext ? kAboveNextRoom - (roomy ? 0 : kPizzaGivesUp) : 0;
  const float height = kFrameHeight + grown;
  // Where it stands when it fits, and else as large as fits between the strip and the top.
  const float scale = std::min(1.f, (highest - lowest) / (height + chefAbove));
  float bottom = kFrameY - grown / 2 - height / 2;
  if (scale < 1 || bottom < lowest) bottom = lowest;
  bottom = std::min(bottom, highest - scale * (height + chefAbove));
  return {.frameHeight = height,
          .frameY = bottom + scale * height / 2,
          .scale = scale,
          .chefY = bottom + scale * (height + kChefOverFrame),
          .stripUp = room.banner + kBottomSize.y / 2,
          .grown = grown};
}

void FinalLevelDialog::Layout(ui::Window& window) {
  morvane::Rig& chef = window.Rig({.name = "Chef",
                                   .rig = "chef",
                                   .at = ui::Center(0, kFrameY + kFrameHeight / 2 + kChefOverFrame),
                                   .size = {0, 240}});
  chefNode = chef.GetNode();
  chefView = &chef.GetNode().Add<ChefView>(&chef);
  window.Frame({.height = kFrameHeight, .y = kFrameY});
  windowFrame = window.frame;
  titleText = window.title;
  // A tap anywhere on the window hurries the flights that hold the next button.
  window.Background().Click.Subscribe(this, [this] { Hurry(); });
  if (Touchable* paper = windowFrame->Get<Touchable>()) paper->Click.Subscribe(this, [this] { Hurry(); });

  ui::Box salverView = window.Group({.name = "Salver", .at = ui::Top(kSalverDown), .size = kSalverSize});
  salverNode = salverView.GetNode();
  salverView.Rays({.name = "Rays", .size = {480, 480}});
  salverView.Image({.name = "Glow", .sprite = "ui/glow", .size = {400, 400}, .color = ui::Cheese.light});
  // The plate's pizza is 440 across; here it fills the glow.
  salverFinalView = &salverView.Add<SalverFinalView>({.name = "Pizza", .size = {284, 284}});
  salverFinalView->scale = 0.66f;
  salverView.Image({.name = "Sparkle",
                    .sprite = "ui/sparkle",
                    .at = ui::TopRight(40, 40),
                    .size = {56, 56},
                    .color = ui::Cheese.light});
  salverView.Image({.name = "Sparkle",
                    .sprite = "ui/sparkle",
                    .at = ui::BottomLeft(46, 70),
                    .size = {40, 40},
                    .color = ui::Cheese.light});

  progressFinalView =
      &window.Add<ProgressFinalView>({.name = "TownProgress", .at = ui::BottomBand(kProgressHeight, kProgressUp)});
  fatherButton = &window.PrimaryButton({.text = {"game_level_number", 2}, .onClick = [this] { Father(); }});
  if (HasFinalPanels(FinalPanelPlace::AboveNext)) {
    aboveNextSlot =
        window.Group({.name = "AboveNextPanel", .at = ui::Bottom(kAboveNextUp), .size = kAboveNextSize}).GetNode();
  }
  bottomSlot = AddBottomPanelSlot(window);
  vfxPanel = window.Group({.name = "Vfx", .at = ui::Fill()}).GetNode();
}

void FinalLevelDialog::FitToScreen(bool isAboveNext, bool isBottom) {
  const economy::BannerHelper* banner = economy::Banner();
  const FinalLevelFit fit = FitFinalLevel({.screenHeight = GetNode().Height(),
                                           .banner = banner ? banner->ReservedHeight() : 0,
                                           .aboveNext = isAboveNext,
                                           .strip = isBottom});
  windowFrame->SetHeight(fit.frameHeight);
  windowFrame->SetY(fit.frameY);
  windowFrame->SetScale(fit.scale);
  chefNode->SetY(fit.chefY);
  chefNode->SetScale(fit.scale);
  if (bottomSlot) bottomSlot->SetY(fit.stripUp);
  progressFinalView->GetNode().SetY(kProgressUp + kProgressHeight / 2 + (isAboveNext ? kAboveNextRoom : 0));
  const bool smallerPizza = fit.grown > 0 && fit.grown < kAboveNextRoom;
  salverNode->SetScale(smallerPizza ? kSalverScaleWithPanel : 1);
  salverNode->SetY(-(smallerPizza ? kSalverDownWithPanel : kSalverDown));
}

}  // namespace morvane::dialogs
