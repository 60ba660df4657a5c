/*
 * Builds the nodes that the box presentation works on: one good with its glow, icon and amount,
 * and the canvas with the background, chest, goods row and prompts. Both functions create nodes
 * and keep references for later use. No icon picture, amount or list of goods is set here. Taps on
 * the background and on the bottom prompt lead to the same handler.
 */
#include "economy/remuneration/prize_flight.h"
#include "economy/remuneration/remuneration_controls.h"
#include "economy/store/box_remuneration.h"
#include "ui/box.h"

namespace morvane::economy {
namespace {

// Inside the glow of 132 this leaves (132 - 100) / 2 = 16 units on the left and right of the icon.
constexpr float kIconSize = 100;

}  // namespace

namespace box_remuneration {

void RemunerationElement::OnCreate() {
  ui::Box good(GetNode());
  good.Image(
      {.name = "Glow", .sprite = "ui/glow", .at = ui::Center(), .size = Vec2(kSize), .color = Color::Hex(0xFFF3C4)});
  icon = &good.Image({.name = "Icon", .at = ui::Center(0, 10), .size = Vec2(kIconSize), .mode = Image::Mode::Fit});
  amountText = &good.Label({.name = "Amount", .style = ui::Outlined(ui::Cheese.lip, 34), .at = ui::BottomBand(44, -6)});
}

}  // namespace box_remuneration

void BoxRemunerationManager::Layout() {
  canvas = GetNode().AddChild("BoughtBox", Placement::Filling());
  // A box can be shown while the store is still open, so the canvas needs a sorting of its own
  // above the dialogs.
  canvas->SetSorting(SortingType::VfxOverDialog, 10);
  ui::Box view(canvas);
  Touchable& background = remuneration::PresentationBackground(view);
  background.Click.Subscribe(this, [this] { OnClickGetBackgroundButton(); });
  backgroundCanvasGroup = background.GetNode();
  fireworkParent = view.Group({.name = "Fireworks", .at = ui::Center(0, 120), .size = {600, 600}}).GetNode();
  // The start point below is a child of the chest, so it follows when the chest is moved. The
  // goods row hangs on the canvas instead, so positions under the two parents are not
  // interchangeable.
  chest = &view.Rig({.name = "Chest", .rig = "gift_box", .at = ui::Center(0, -150), .size = {260, 300}});
  // The goods come out of the chest's mouth, up to a row under the top of the screen, clear of the booster counters.
  startPointRectTransform = ui::Box(chest->GetNode()).Group({.name = "Start", .at = ui::Center(0, 40)}).GetNode();
  remunerationElements =
      view.Group({.name = "Goods", .at = ui::Top(remuneration::kGoodsDown), .size = {600, 320}}).GetNode();

  bottomTextButton = &view.Add<RemunerationButton>({.name = "TapToCollect", .at = ui::Bottom(150), .size = {520, 80}});
  Node& tapToCollect = bottomTextButton->GetNode();
  tapToCollect.SetPrimary(true);
  tapToCollect.Add<Touchable>().Click.Subscribe(this, [this] { OnClickGetBackgroundButton(); });
  // On a dark plate of its own, so that it reads over whatever the dimmer leaves of the screen.
  ui::Box(tapToCollect)
      .Pill({.name = "Plate", .sprite = "ui/pill_dark", .at = ui::Center(), .size = remuneration::kTapPlate})
      .Label(
          {.name = "Text", .text = "gift_tap_to_collect", .style = ui::Light, .at = ui::Fill(remuneration::kTapText)});

  // Added last and filling the canvas, so it lies over the background, chest and bottom prompt.
  remunerationAutoOpen = &view.Add<RemunerationAutoOpen>({.name = "TapToOpen", .at = ui::Fill()});
  remunerationAutoOpen->GetNode().SetPrimary(true);
  ui::Box(remunerationAutoOpen->GetNode())
      .Label({.name = "Text", .text = "gift_tap_to_open", .style = ui::Light, .at = ui::BottomBand(60, 170)});
}

}  // namespace morvane::economy
