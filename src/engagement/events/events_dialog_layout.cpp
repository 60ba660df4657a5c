#include "dialogs/gifts/balls_view.h"
#include "engagement/events/events_dialog.h"
#include "engagement/events/show_events_dialog_animation.h"
#include "engine/gfx/image.h"
#include "engine/rig/rig.h"
#include "engine/text/label.h"
#include "frame/timers/timer_text_view.h"
#include "ui/button.h"
#include "ui/theme.h"
#include "ui/widgets.h"
#include "ui/window.h"

namespace morvane::engagement {
namespace {

constexpr float kBarLength = 440;
constexpr Vec2 kBoxSize{84, 120};

// The events that open their start window in a way of their own: the rig that plays it, and where on the screen the
// panel grows from, which is where the rig's opening ends.
struct Opening {
  std::string_view eventId;
  std::string_view rig;
  Vec2 size;
  Vec2 anchoredPanel;
};
constexpr Opening kOpenings[] = {
    {.eventId = "tomato_harvest", .rig = "harvest_opening", .size = {560, 640}, .anchoredPanel = {0, -150}},
};

}  // namespace

void ProgressItemView::OnCreate() {
  ui::Box item(GetNode());
  button = &item.BareButton(
      {.name = "Box", .at = ui::Top(0).Pivoted(0.5f, 1), .size = {84, 84}, .onClick = [this] { OnClick(); }});
  box = &ui::Box(button->Face()).Rig({.name = "Rig", .rig = "gift_box", .at = ui::Fill()});
  bodyText = &item.Label({.name = "Threshold",
                          .style = ui::Outlined(ui::Ink, 22),
                          .at = ui::Bottom(0).Pivoted(0.5f, 0),
                          .size = {78, 30}});
}

void EventsDialog::Layout(ui::Window& window) {
  window.Frame({.title = ui::Literal(""), .height = 860, .onClose = [this] { Close(false); }});
  titleText = window.title;

  // The event's own picture on its background, with the time left over its corner.
  ui::Box picture = window.Inset({.name = "Picture", .at = ui::Top(6).Pivoted(0.5f, 1), .size = {500, 270}});
  backgroundImage = &picture.Image({.name = "Background", .at = ui::Fill(4), .mode = Image::Mode::Cover});
  iconImage = &picture.Image({.name = "Icon", .at = ui::Center(0, 0), .size = {250, 250}});
  ui::Box timer = picture.Pill({.name = "Timer", .at = ui::TopRight(8, 8).Pivoted(1, 1), .size = {170, 44}});
  timerCanvasGroup = timer;
  Label& time = timer.Label({.name = "Time", .style = ui::Outlined(ui::Ink, 24), .at = ui::Fill(6)});
  timerTextView = &time.GetNode().Add<frame::TimerTextView>(frame::TimerTextView::TimerViewType::Default);

  bodyText =
      &window.Label({.name = "Body", .style = ui::Body, .at = ui::Top(288).Pivoted(0.5f, 1), .size = {500, 112}});
  bodyText->SetGrow(Label::Grow::No);

  // The bar, with a box above it at each gift step's threshold and the chest at its end.
  ui::Box progress = window.Group({.name = "Progress", .at = ui::Top(410).Pivoted(0.5f, 1), .size = {540, 170}});
  boxesNode = progress.Group({.name = "Boxes", .at = ui::Top(0).Pivoted(0.5f, 1), .size = {540, 120}}).GetNode();
  // The chest stays at the bar's end; the other steps' boxes come from the pool, as many as the event has.
  _chest = &ui::Box(*boxesNode)
                .Add<ProgressItemView>({.name = "Chest", .at = ui::Center(kBarLength / 2, 0), .size = kBoxSize});
  _pool = std::make_unique<frame::BasePool<ProgressItemView>>(
      [](Node& parent) -> ProgressItemView& {
        return ui::Box(parent).Add<ProgressItemView>({.name = "Gift", .at = ui::Center(), .size = kBoxSize});
      },
      *boxesNode);
  progressBar =
      &progress.Bar({.name = "Bar", .tone = ui::Cheese, .at = ui::Top(124).Pivoted(0.5f, 1), .size = {kBarLength, 36}});
  progressText = &progress.Label(
      {.name = "Count", .style = ui::Outlined(ui::Ink, 26), .at = ui::Top(124).Pivoted(0.5f, 1), .size = {200, 36}});

  primaryButton = &window.PrimaryButton({.text = "wheel_fortune_play", .onClick = [this] { OnClick(); }});

  fingerAnimation = &window.Rig({.name = "Finger", .rig = "finger", .at = ui::Center(), .size = {90, 0}});
  fingerAnimation->GetNode().SetTakesInput(false);
  // The openings play over the dimmer and under the panel, which grows out of them.
  for (const Opening& opening : kOpenings) {
    ui::Box stage(window.Background().GetNode());
    auto& animation = stage.Add<ShowEventsDialogAnimation>({.name = "Opening", .at = ui::Fill()});
    animation.eventId = opening.eventId;
    animation.animations = {"idle", "opening", "after_opening"};
    animation.anchoredPanel = opening.anchoredPanel;
    animation.rig =
        &ui::Box(animation.GetNode())
             .Rig({.name = "Rig", .rig = std::string(opening.rig), .at = ui::Center(), .size = opening.size});
    animation.GetNode().SetTakesInput(false);
    animation.SetVisible(false);
    showEventsDialogAnimations.push_back(&animation);
  }
  // The balloons rise behind the panel.
  ballsView = &ui::Box(window.Background().GetNode()).Add<dialogs::BallsView>({.name = "Balls", .at = ui::Fill()});
  fireworkParent = window.Group({.name = "Fireworks", .at = ui::Center(0, 120), .size = {600, 600}}).GetNode();
  fireworkParent->SetTakesInput(false);
}

}  // namespace morvane::engagement
