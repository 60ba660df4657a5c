#include "economy/wheel/sectors_view.h"
#include "economy/wheel/wheel_banner.h"
#include "economy/wheel/wheel_fortune_dialog.h"
#include "economy/wheel/wheel_panels.h"
#include "frame/timers/timer_text_view.h"
#include "presentation/animations/curved_text.h"
#include "ui/window.h"

namespace morvane::economy {
namespace {

// The wheel's own size, before it is fitted to the screen's width.
constexpr float kWheelSide = 620;
constexpr float kWheelScale = 0.86f;
// How much the jackpot's line bends along the ribbon.
constexpr float kTitleBend = 5;
constexpr Vec2 kColumn{640, 1136};
// Where a column's foot would put the offer on the shortest screen.
constexpr float kBannerUp = 66;

}  // namespace

void WheelFortuneDialog::Layout(ui::Window& window) {
  // The parts keep to a column of the canvas's height, so that a tall screen only adds room around them.
  ui::Box column = window.Group({.name = "Column", .at = ui::Center(), .size = kColumn});
  column.Rays({.name = "Glow", .at = ui::Top(505), .size = Vec2(900)});

  // Today's jackpot on the ribbon, the day of the series beside the pointer.
  ribbonView = &column.Rig({.name = "Ribbon", .rig = "wheel_ribbon", .at = ui::Top(112), .size = {560, 140}});
  titleView = &column.Add<TitleView>({.name = "Title", .at = ui::Top(104), .size = {380, 60}});
  wrapTextView = &titleView->GetNode().Add<presentation::WrapTextView>(titleView->Text());
  wrapTextView->curveScale = kTitleBend;
  ui::Box day =
      column.Pill({.name = "DayPill", .sprite = "ui/button_cheese", .at = ui::Top(214, -214), .size = {156, 54}});
  dayView = &day.Label({.name = "Day", .style = ui::On(ui::Cheese, 28), .at = ui::Fill({10, 4, 10, 10})});
  dayPill = day;

  ui::Box holder = column.Group({.name = "Wheel", .at = ui::Top(505), .size = Vec2(kWheelSide)});
  holder.GetNode().SetScale(kWheelScale);
  sectorsView = &holder.Add<SectorsView>({.name = "Sectors", .at = ui::Fill()});
  jackpotGettingView = &column.Add<JackpotGettingView>({.name = "JackpotWin", .at = ui::Top(505), .size = {640, 640}});

  skipView = &column.Add<SkipView>({.name = "SkipHint", .at = ui::Top(794), .size = {440, 46}});
  receivedRewardView = &column.Label({.name = "Spins", .style = ui::Light, .at = ui::Top(794), .size = {460, 44}});
  spinsView = &column.Add<SpinsView>({.name = "SpinArea", .at = ui::Top(878), .size = {300, 100}});
  spinsView->button->Click.Subscribe(this, [this] { OnClick(); });

  // When the day's spins are over, or no spin is left for a video.
  comeBackBottom = column.Card({.name = "ComeBack", .at = ui::Top(888), .size = {560, 128}});
  comeBackText =
      column.Label({.name = "ComeBackText", .text = "wheel_come_back", .at = ui::Top(856), .size = {500, 52}})
          .GetNode();
  freeSpinsText =
      column.Label({.name = "NoVideoText", .text = "wheel_no_video_spins", .at = ui::Top(856), .size = {500, 52}})
          .GetNode();
  ui::Button& play = column.PrimaryButton(
      {.name = "Play", .text = "wheel_play", .at = ui::Top(916), .size = {240, 70}, .onClick = [this] {
         Close(false);
       }});
  play.GetNode().SetPrimary(true);
  playButton = play.GetNode();

  ui::Box timer = column.Pill({.name = "DayTimer", .at = ui::Top(978), .size = {400, 46}});
  timerLine = timer;
  timer.Label({.name = "Caption",
               .text = "wheel_new_spins_in",
               .style = ui::Light.Sized(22),
               .at = ui::Left(140),
               .size = {240, 38}});
  timerTextView =
      &timer.Label({.name = "Time", .style = ui::Outlined(ui::Cheese.lip, 26), .at = ui::Right(76), .size = {132, 38}})
           .GetNode()
           .Add<frame::TimerTextView>(frame::TimerTextView::TimerViewType::OnlyHoursMinutesSeconds);

  // The offer takes the advertising banner's place along the screen's foot, however tall the screen.
  bannerHelper =
      &window.Add<WheelFortuneBannerHelper>({.name = "Banner", .at = ui::Bottom(kBannerUp), .size = {600, 116}});
  closeButton = &column.CloseButton({.at = ui::Top(214, 226), .onClick = [this] { Close(false); }});
  buttons = {closeButton, spinsView->button, Ref<ui::Button>(&play), bannerHelper->button};
}

}  // namespace morvane::economy
