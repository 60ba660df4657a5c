#include "engine/rig/rig.h"
#include "engine/text/label.h"
#include "frame/timers/timer_text_view.h"
#include "meta/kitchen/button_visitors_view.h"
#include "meta/kitchen/visitors_view.h"
#include "ui/box.h"

namespace morvane::meta {
namespace {

// The rigs' own size: a visitor stands as tall as it was drawn, in the kitchen and in the windows.
constexpr Vec2 kVisitorSize{240, 420};
constexpr Vec2 kBubbleSize{240, 124};
constexpr Vec2 kLineSize{212, 98};
// The bubble, hung from 30 % of its width, ends a little left of the order card.
constexpr float kBubbleX = -242;
constexpr Vec2 kGiftPoint{40, 210};
constexpr TextStyle kLineStyle{.size = 24, .color = ui::Ink, .lineHeight = 1.05f};

// Each visitor's rig, the ending of its lines' keys and where its bubble stands: above its hat, on the visitor's side
// of the stage and clear of the order card whatever its height. The order is the one that stored orders and the
// reports count in: the student, the artist, the guard, the captain and the granny.
using presentation::SoundType;
const std::array<VisitorView::Character, DailyLevelInfo::kCountVisitors> kCharacters{{
    {"visitor_student",
     "student",
     {kBubbleX, 440},
     SoundType::CBoyDailySad,
     SoundType::CBoyDailyHappy01,
     SoundType::CBoyDailyHappy02},
    {"visitor_artist",
     "artist",
     {kBubbleX, 442},
     SoundType::CWomanDailySad,
     SoundType::CWomanDailyHappy01,
     SoundType::CWomanDailyHappy02},
    {"visitor_guard",
     "guard",
     {kBubbleX, 448},
     SoundType::CMachoDailySad,
     SoundType::CMachoDailyHappy01,
     SoundType::CMachoDailyHappy02},
    {"visitor_captain",
     "captain",
     {kBubbleX, 440},
     SoundType::CGrandfatherDailySad,
     SoundType::CGrandfatherDailyHappy01,
     SoundType::CGrandfatherDailyHappy02Shaker},
    {"visitor_nonna",
     "nonna",
     {kBubbleX, 442},
     SoundType::CGrandmotherDailySad,
     SoundType::CGrandmotherDailyHappy01,
     SoundType::CGrandmotherDailyHappy02},
}};

// The faces that look out of the game screen's kitchen button, in the visitors' order.
constexpr std::array<const char*, DailyLevelInfo::kCountVisitors> kReminderFaces{
    "visitors/student_head", "visitors/artist_head", "visitors/guard_head", "visitors/captain_head",
    "visitors/nonna_head"};
constexpr Vec2 kReminderFaceSize{70, 70};
constexpr Vec2 kReminderTimerSize{92, 30};

}  // namespace

void ButtonVisitorsView::OnCreate() {
  ui::Box reminder = ui::Box(this).Group({.name = "Visitors", .at = ui::Fill()});
  visitorsCanvasGroup = &reminder.GetNode();
  for (size_t i = 0; i < visitors.size(); ++i) {
    visitors[i] =
        &reminder
             .Image({.name = "Face", .sprite = kReminderFaces[i], .at = ui::Center(0, 6), .size = kReminderFaceSize})
             .GetNode();
  }
  ui::Box timer =
      reminder.Pill({.name = "Countdown", .sprite = "game/badge", .at = ui::Bottom(-14), .size = kReminderTimerSize});
  timerTextView =
      &timer.Label({.name = "Time", .style = ui::Light.Sized(18), .at = ui::Fill()})
           .GetNode()
           .Add<frame::TimerTextView>(frame::TimerTextView::TimerViewType::OnlyHoursMinutesSecondsHideHourIfZeroHour);
  DisableAll(true);
}

void VisitorView::OnCreate() {
  ui::Box box(this);
  _groundY = GetNode().Position().y;
  rig = &box.Rig({.name = "Rig", .rig = _character.rig, .at = ui::Fill()});
  box.Group({.name = "GiftPoint", .at = ui::Bottom(kGiftPoint.y, kGiftPoint.x)});
}

void DialogVisitorView::OnCreate() {
  ui::Box bubble(this);
  bubble.Image({.name = "Bubble", .sprite = "kitchen/bubble", .at = ui::Fill()});
  bodyText = &bubble.Label({.name = "Line", .style = kLineStyle, .at = ui::Center(4, 5), .size = kLineSize});
  GetNode().SetAlpha(0);
}

void VisitorsView::OnCreate() {
  ui::Box stage(this);
  for (int i = 0; i < DailyLevelInfo::kCountVisitors; ++i) {
    visitorViews[i] = &stage.Add<VisitorView>(
        {.name = "Visitor", .at = ui::Bottom(-_sink).Pivoted(0.5f, 0), .size = kVisitorSize * _scale}, kCharacters[i],
        _standX);
    visitorViews[i]->GetNode().SetActive(false);
  }
  dialogVisitorView = &stage.Add<meta::DialogVisitorView>(
      {.name = "Speech", .at = ui::Bottom(0).Pivoted(0.3f, 0), .size = kBubbleSize});
}

}  // namespace morvane::meta
