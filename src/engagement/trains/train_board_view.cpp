/*
 * Runs the trains board: it slides in from the left, shows a count, a countdown or the sign of a
 * loan, and slides out again. ReInitView picks one of the three and subscribes to the event that
 * keeps it current, while Show, Hide and OpenLevel only move the board.
 */
#include "engagement/trains/easy_start_mechanic_data.h"
#include "engagement/trains/train_logic_mechanic.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "frame/timers/timer_text_view.h"
#include "mechanics/board/board_access.h"
#include "presentation/audio/audio_manager.h"
#include "puzzle/grid/letter_view.h"

namespace morvane::engagement {
namespace {

using presentation::AudioManager;
using presentation::SoundType;

constexpr float kSlide = 0.3f;
constexpr float kStay = 0.7f;
constexpr float kPlumeSeconds = 0.5f;
// Where the infinity sign stands: beside the icon, or alone and larger while the visitor lends the trains.
constexpr Vec2 kInfinityPlace{-52, 8};
constexpr Vec2 kInfinityLentPlace{-52, 0};
constexpr float kInfinityLentScale = 1.3f;

}  // namespace

void EasyStartMechanicsBoardView::OnCreate() {
  Layout();
  // It waits beyond the left edge of the screen, and slides in to where it was laid out.
  shownPositionX = GetNode().Position().x;
  // The board goes its own width and 80 more to the left: shown at 10 with a width of 200, it
  // hides at -270.
  hidePositionX = shownPositionX - GetNode().Size().x - 80;
  GetNode().SetX(hidePositionX);
}

void EasyStartMechanicsBoardView::ReInitView(AvailableTrainsData& trains) {
  // The board may be set up many times, so the old subscriptions go first; otherwise a countdown
  // could keep writing beside a count.
  trains.UpdateTimerEvent.Unsubscribe(this);
  trains.ChangeAmountEvent.Unsubscribe(this);
  infinityIconRectTransform->SetPosition(kInfinityPlace);
  infinityIconRectTransform->SetScale(1);
  amountText->SetText("");
  timerText->SetText("");
  const bool lent = trains.IsActiveRetentionMechanic();
  const bool unlimited = lent || trains.IsActiveInfinity();
  infinityIconRectTransform->SetActive(unlimited);
  timerText->GetNode().SetAlpha(unlimited ? 1 : 0);
  // A loan comes before the unlimited period, and shows the sign alone, with no time.
  if (lent) {
    infinityIconRectTransform->SetPosition(kInfinityLentPlace);
    infinityIconRectTransform->SetScale(kInfinityLentScale);
  } else if (unlimited) {
    const auto show = [this](int64_t seconds) {
      timerText->SetText(frame::TimerTextView::TransformSecondsToFormat(
          seconds, frame::TimerTextView::TimerViewType::OnlyHoursMinutesSecondsHideHourIfZeroHour));
    };
    // Fills the text until the first timer event arrives, in whole minutes: 125 seconds left show
    // as 2 minutes.
    show(trains.GetAvailableMinutesAtMoment() * 60);
    trains.UpdateTimerEvent.Subscribe(this, show);
  } else {
    const auto show = [this, &trains] { amountText->SetText("x" + std::to_string(std::max(trains.Amount(), 0))); };
    show();
    trains.ChangeAmountEvent.Subscribe(this, show);
  }
}

Tween EasyStartMechanicsBoardView::Show() {
  // Both slides move the same X, so a running one must stop before another starts.
  _showSequence.Kill();
  _hideSequence.Kill();
  AudioManager::Play(SoundType::PopUpPlateIn);
  _showSequence = tween::MoveX(GetNode(), shownPositionX, kSlide).SetEase(Ease::OutQuad);
  return _showSequence;
}

Tween EasyStartMechanicsBoardView::Hide() {
  AudioManager::Play(SoundType::PopUpPlateOut);
  // The returned tween covers the wait as well as the slide, 1 second in all.
  _hideSequence =
      Timeline(this).AppendInterval(kStay).Append(tween::MoveX(GetNode(), hidePositionX, kSlide).SetEase(Ease::InQuad));
  return _hideSequence;
}

void EasyStartMechanicsBoardView::OpenLevel() {
  // A slide left running from the level before would pull the board away from the hidden place set
  // here.
  _showSequence.Kill();
  _hideSequence.Kill();
  GetNode().SetX(hidePositionX);
}

void EasyStartMechanicsBoardView::ShowMechanicVfxOneShot(puzzle::LetterView& cell) {
  AudioManager::Play(SoundType::RouletteCapFly);
  mechanics::FlyPlume(*this, plume->WorldPosition(), cell, kPlumeSeconds, {});
}

}  // namespace morvane::engagement
