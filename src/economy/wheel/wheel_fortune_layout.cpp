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
constexpr float kWheelScale = 0.88f;
constexpr Vec2 kColumn{640, 1136};

}  // namespace

void WheelFortuneDialog::Layout(ui::Window& window) {
  // The parts keep to a column of the canvas's height, so that a tall screen only adds room around them.
  ui::Box column = window.Group({.name = "Column", .at = ui::Center(), .size = kColumn});
  column.Rays({.name = "Glow", .at = ui::Top(470), .size = Vec2(900)});

  ribbonView = column.Rig({.name = "Ribbon", .rig = "wheel_ribbon", .at = ui::Top(92), .size = {560, 150}});
  dayView = column.Label({.name = "Day", .style = ui::Title, .at = ui::Top(82), .size = {330, 60}});
  wrapTextView = dayView->GetNode().Add<presentation::WrapTextView>(*dayView);
  wrapTextView->curveScale = 16;
  titleView = column.Add<TitleView>({.name = "Title", .at = ui::Top(178), .size = {460, 60}});

  ui::Box holder = column.Group({.name = "Wheel", .at = ui::Top(505), .size = Vec2(kWheelSide)});
  holder.GetNode().SetScale(kWheelScale);
  sectorsView = holder.Add<SectorsView>({.name = "Sectors", .at = ui::Fill()});
  jackpotGettingView = column.Add<JackpotGettingView>({.name = "JackpotWin", .at = ui::Top(505), .size = {640, 640}});
  skipView = column.Add<SkipView>({.name = "SkipHint", .at = ui::Top(838), .size = {440, 50}});

  receivedRewardView = column.Label({.name = "Spins", .style = ui::Light, .at = ui::Top(838), .size = {460, 44}});
  spinsView = column.Add<SpinsView>({.name = "SpinArea", .at = ui::Top(925), .size = {320, 110}});
  spinsView->button->Click.Subscribe(this, [this] { OnClick(); });

  ui::Box comeBack = column.Card({.name = "ComeBack", .at = ui::Top(925), .size = {560, 150}});
  comeBackBottom = comeBack;
  comeBackText = column.Label({.name = "ComeBackText", .text = "wheel_come_back", .style = ui::Body,
                               .at = ui::Top(885), .size = {500, 64}, .grow = Label::Grow::No});
  freeSpinsText = column.Label({.name = "NoVideoText", .text = "wheel_no_video_spins", .style = ui::Body,
                                .at = ui::Top(885), .size = {500, 64}});
  ui::Button& play = column.PrimaryButton(
      {.name = "Play", .text = "wheel_play", .at = ui::Top(958), .size = {260, 84}, .onClick = [this] { Close(false); }});
  play.GetNode().SetPrimary(true);
  playButton = play.GetNode();

  ui::Box timer = column.Pill({.name = "DayTimer", .at = ui::Top(1018), .size = {380, 48}});
  timerLine = timer;
  timer.Label({.name = "Caption", .text = "wheel_new_spins_in", .style = ui::Light.Sized(22),
               .at = ui::Left(150, 0), .size = {230, 40}});
  timerTextView = timer.Label({.name = "Time", .style = ui::Outlined(ui::Cheese.lip, 26), .at = ui::Right(80),
                               .size = {140, 40}})
                      .GetNode()
                      .Add<frame::TimerTextView>(frame::TimerTextView::TimerViewType::OnlyHoursMinutesSeconds);

  bannerHelper = window.Add<WheelFortuneBannerHelper>({.name = "Banner", .at = ui::Bottom(74), .size = {600, 132}});
  closeButton = &window.CloseButton({.at = ui::TopRight(56, 56), .onClick = [this] { Close(false); }});
  buttons = {closeButton, spinsView->button, Ref<ui::Button>(&play), bannerHelper->button};
}

}  // namespace morvane::economy
