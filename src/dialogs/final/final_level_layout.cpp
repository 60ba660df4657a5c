#include "dialogs/final/chef_view.h"
#include "dialogs/final/final_level_dialog.h"
#include "dialogs/final/salver_final_view.h"
#include "ui/window.h"

namespace morvane::dialogs {
namespace {

// The piggy bank's panel stands between the town's progress and the next button, in room that the window adds at its
// foot while the panel shows; the strip fills the screen's foot.
constexpr float kFrameHeight = 760;
constexpr float kFrameY = -30;
constexpr float kProgressHeight = 150;
constexpr float kProgressUp = 122;
constexpr float kAboveNextRoom = 150;
constexpr float kAboveNextUp = 192;
constexpr Vec2 kAboveNextSize{560, 140};
constexpr Vec2 kBottomSize{640, 180};

}  // namespace

void FinalLevelDialog::Layout(ui::Window& window) {
  morvane::Rig& chef = window.Rig({.name = "Chef", .rig = "chef", .at = ui::Center(0, 420), .size = {0, 240}});
  chefView = &chef.GetNode().Add<ChefView>(&chef);
  window.Frame({.height = kFrameHeight, .y = kFrameY});
  windowFrame = window.frame;
  titleText = window.title;

  ui::Box salverView = window.Group({.name = "Salver", .at = ui::Top(170), .size = {440, 320}});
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
  if (HasFinalPanels(FinalPanelPlace::Bottom)) {
    bottomSlot = window.Panel()
                     .Group({.name = "BottomPanel", .at = ui::Bottom(kBottomSize.y / 2), .size = kBottomSize})
                     .GetNode();
  }
  vfxPanel = window.Group({.name = "Vfx", .at = ui::Fill()}).GetNode();
}

bool FinalLevelDialog::HasRoomForBottomPanel() const {
  // The strip may cover the frame's lip, not its next button: where the frame reaches lower, as a phone's does while
  // the piggy bank's panel makes it taller, the strip stays away.
  constexpr float kLipUnderStrip = 30;
  const float frameBottom = GetNode().Height() / 2 + windowFrame->Position().y - windowFrame->Height() / 2;
  return frameBottom >= kBottomSize.y - kLipUnderStrip;
}

void FinalLevelDialog::SizeForAboveNext(bool isShown) {
  const float room = isShown ? kAboveNextRoom : 0;
  windowFrame->SetHeight(kFrameHeight + room);
  windowFrame->SetY(kFrameY - room / 2);
  progressFinalView->GetNode().SetY(kProgressUp + kProgressHeight / 2 + room);
}

}  // namespace morvane::dialogs
