/*
 * Builds the event button's nodes when the component is created and stores them in the view's
 * public fields, through which the view's other methods reach them. Everything hangs under the
 * component's own node. The glow, the bar and the tick are groups of their own, so each can be
 * shown or faded apart from the button.
 */
#include "engagement/events/events_mechanic_view.h"
#include "engine/rig/rig.h"
#include "ui/box.h"
#include "ui/button.h"
#include "ui/theme.h"
#include "ui/widgets.h"

namespace morvane::engagement {

void EventsMechanicView::OnCreate() {
  ui::Box slot(GetNode());
  // The glow turns behind the button while a gift waits.
  ui::Box light = slot.Group({.name = "Light", .at = ui::Center(0, 12), .size = {124, 124}});
  lightCanvasGroup = light;
  light.Image({.name = "Glow", .sprite = "ui/glow", .at = ui::Fill()});
  light.Rays({.name = "Rays", .at = ui::Fill(12)});

  button = &slot.RoundButton(
      {.name = "EventButton", .at = ui::Center(0, 12), .size = {76, 76}, .onClick = [this] { OnClick(); }});
  // The round button's built-in icon is switched off, because the event's picture takes its place
  // on the same face.
  button->icon->GetNode().SetActive(false);
  ui::Box face(button->Face());
  iconImage = &face.Image({.name = "Icon", .at = ui::Center(0, 2), .size = {58, 58}});
  iconNode = iconImage->GetNode();

  ui::Box bar = slot.Group({.name = "Progress", .at = ui::Bottom(10), .size = {80, 18}});
  progressCanvasGroup = bar;
  progress = &bar.Bar({.name = "Bar", .tone = ui::Cheese, .at = ui::Fill(), .size = {80, 18}});

  ui::Box success = slot.Pill({.name = "Success", .sprite = "ui/round_basil", .at = ui::Bottom(4), .size = {32, 32}});
  successCanvasGroup = success;
  success.Image({.name = "Tick", .sprite = "ui/icon_check", .at = ui::Fill(7)});

  // A gift waits.
  badge = &ui::Box(*button).Badge(ui::TopRight(6, 6));

  fingerAnimation = &slot.Rig({.name = "Finger", .rig = "finger", .at = ui::Center(30, -22), .size = {64, 0}});
}

}  // namespace morvane::engagement
