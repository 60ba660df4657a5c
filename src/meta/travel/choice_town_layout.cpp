/*
 * Builds the dialog's controls and keeps references to the title, the body and each button with
 * its flag. ReInit and ReInitTexts write through those references, so the layout has to come
 * before them. The buttons start with empty text, and their click handlers pass on the index that
 * also picks the town.
 */
#include "meta/travel/choice_town_dialog.h"
#include "puzzle/controls/flag_view.h"
#include "ui/window.h"

namespace morvane::meta {
namespace {

constexpr float kChoiceHeight = 96;
constexpr Vec2 kChoiceSize{440, kChoiceHeight};
constexpr Vec2 kFlagSize{58, 54};
constexpr float kFlagIn = 52;
// The town's name starts clear of the flag, and shrinks to the room left, as a long Russian name must.
constexpr float kNameLeftOfFlag = 8;
constexpr float kButtonSide = 25;

}  // namespace

void ChoiceTownInGrandTourDialog::Layout(ui::Window& window) {
  window.Image({.name = "Globe", .sprite = "map/icon_globe", .at = ui::Center(0, 390), .size = {150, 150}});
  window.Frame({.title = "", .height = 680, .y = -40, .onClose = [this] { Close(false); }});
  // The title is the ribbon's.
  titleText = window.title;
  bodyText = &window.Label({.name = "Body", .style = ui::Body, .at = ui::TopBand(120, 30, ui::kMargin)});
  ui::Box list = window.Column({.name = "Towns", .at = ui::Bottom(50).Pivoted(0.5f, 0), .spacing = ui::kGap});
  for (int i = 0; i < kChoices; ++i) {
    ChoiceTownView& view = choiceTownViews[i];
    // The first button differs from the others in name and tone, while its handler is the same.
    view.button = &list.Button({.name = i == 0 ? "Primary" : "Town" + std::to_string(i),
                                .text = ui::Literal(""),
                                .tone = i == 0 ? ui::Basil : ui::Sky,
                                .size = kChoiceSize,
                                .onClick = [this, i] { OnClick(i); }});
    view.flagView = &ui::Box(view.button->Face())
                         .Add<puzzle::FlagView>({.name = "Flag", .at = ui::Left(kFlagIn, 4), .size = kFlagSize}, 2);
    Node& name = view.button->label->GetNode();
    Placement place = name.GetPlacement();
    // Here 52 + 29 + 8 - 25 = 64. The label loses 64 of its width and moves 32 to the right, so
    // the right edge of a centred label stays where it was.
    const float inset = kFlagIn + kFlagSize.x / 2 + kNameLeftOfFlag - kButtonSide;
    place.position.x += inset / 2;
    place.sizeDelta.x -= inset;
    name.SetPlacement(place);
  }
}

}  // namespace morvane::meta
