/*
 * Runs one visitor's side button from landing to leaving. ReInit stores the setting and the entry
 * and starts a countdown loop that ticks once a second; when it runs out, FinishTimer spends one
 * repeat and either lights the glow to wait for a tap or moves straight on. Both ways meet in
 * CallbackOnClick, which starts the next countdown while repeats are left and otherwise fades the
 * button out and hands the visitor to the logic mechanic. The reminder is a separate loop, steered
 * by a flag that taps and the level's end clear.
 */
#include "engagement/visitors/retention_mechanic_view.h"

#include "analytics/reports/resource_type.h"
#include "analytics/reports/visitors_reports.h"
#include "dialogs/host/dialog_controller.h"
#include "dialogs/tutorials/tutorial_type.h"
#include "economy/gifts/gifts_place.h"
#include "economy/remuneration/box_skeleton_type.h"
#include "economy/remuneration/remuneration_manager.h"
#include "engagement/visitors/bug_mechanic.h"
#include "engagement/visitors/retention_documents.h"
#include "engagement/visitors/retention_logic_mechanic.h"
#include "engine/gfx/image.h"
#include "engine/task/waits.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/prefs.h"
#include "frame/timers/timer_text_view.h"
#include "presentation/animations/skeleton_animations.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/vfx/vfx_manager.h"
#include "presentation/widgets/info_header.h"
#include "puzzle/flow/game_controller.h"
#include "puzzle/state/game_state_process.h"
#include "remote/config/remote_configs_manager.h"
#include "ui/button.h"

namespace morvane::engagement {
namespace {

using puzzle::Mechanic;

constexpr float kFade = 0.3f;
constexpr Vec2 kSeatWhileCounting{0, 0};
constexpr Vec2 kSeatWhileWaiting{0, 10};
constexpr float kIconScale = 1;
constexpr float kIconShownScale = 1.25f;
constexpr float kPunchSeconds = 0.6f;
constexpr float kDelayFinger = 4;

RetentionLogicMechanic* Visitors() { return frame::Services().Find<RetentionLogicMechanic>(); }

bool PlayActive() {
  auto* game = frame::Services().Find<puzzle::GameController>();
  return game && game->GameStateProcess().GameActivity();
}

// The reminder needs both: a level in active play and no active dialog over it.
bool IsFree() { return PlayActive() && !dialogs::Host().ActivityDialog(); }

bool IsAvailablePunch() {
  return !frame::Services().VfxManager().IsActivityRemuneration() && !dialogs::Host().IsBusy();
}

std::string TimeText(int64_t seconds) {
  return frame::TimerTextView::TransformSecondsToFormat(
      seconds, frame::TimerTextView::TimerViewType::OnlyHoursMinutesSecondsHideHourIfZeroHour,
      frame::TimerTextView::Days::Shown);
}

}  // namespace

void RetentionMechanicView::OnCreate() {
  Layout();
  GetNode().SetActive(false);
}

void RetentionMechanicView::SetClickable(bool clickable) { button->SetInteractable(clickable); }

// The glow's active flag, not its alpha, is what marks a waiting reward, so the flag counts from
// the start of the fade-in.
bool RetentionMechanicView::IsRewardWaiting() const { return lightCanvasGroup->IsActive(); }

// Turns both icons off first, so at most one shows. A visitor without an icon of its own leaves
// the seat empty.
void RetentionMechanicView::ShowIcon(bool show) {
  for (const Ref<Image>& icon : icons) icon->GetNode().SetActive(false);
  if (show && _currentIcon) _currentIcon->GetNode().SetActive(true);
}

// Keeps pointers to the setting and the entry, not copies, so both must live until Hide's last
// step clears them.
void RetentionMechanicView::ReInit(bool firstLoading, const visitor_rules::Visitor& setting,
                                   const RetentionMechanic& entry) {
  const auto document = kIncreaseSessionMechList.Data();
  _timerDuration = visitor_rules::CountdownSeconds(
      entry.TrainUnlimitMin, firstLoading, document->FirstSessionParamsValue().FirstSessionMechanicDurationTimeSec,
      document->SessionIncreaseTimeSecValue());
  _leftSeconds = _timerDuration;
  _setting = &setting;
  _retentionMechanic = &entry;
  _repeatNumber = entry.MechanicRepeatNumber;

  GetNode().SetTakesInput(true);
  pointRectTransform->SetPosition(kSeatWhileCounting);
  lightCanvasGroup->SetAlpha(0);
  lightCanvasGroup->SetActive(false);
  timerCanvasGroup->SetAlpha(1);
  // A finger fade still running would overwrite the alpha set on the next line.
  _fingerFade.Kill();
  fingerAnimation->CanvasGroup().SetAlpha(0);
  // Hide switched the button off for the visitor before this one.
  SetClickable(true);
  // The other visitors have no icon, so the scaling and the reminder check for null.
  _currentIcon = setting.mechanic == Mechanic::Butterfly         ? icons[0].Get()
                 : setting.mechanic == Mechanic::GoldenButterfly ? icons[1].Get()
                                                                 : nullptr;
  if (_currentIcon) _currentIcon->GetNode().SetScale(kIconScale);
  ShowIcon(true);

  const std::string_view ladyBugTutorial = dialogs::ToString(dialogs::TutorialTypeDialog::LadyBug);
  auto* ladyBug = frame::Services().Find<LadyBugLogicMechanic>();
  if (setting.mechanic == Mechanic::LadyBug && ladyBug &&
      frame::Prefs::Instance().IsActivityTutorialDialog(ladyBugTutorial)) {
    // The countdown waits for the tutorial's callback, so the label gets its starting time here.
    timerText->SetText(TimeText(visitor_rules::CountdownStart(setting.mechanic, _timerDuration)));
    ladyBug->Run(true);
    ladyBug->ShowTutorial(WhileAlive(this, [this] { StartTimer(); }));
    return;
  }
  StartTimer();
}

// Raising the generation makes a loop that is still waiting find a mismatch when it wakes and end,
// so two loops never count the same seconds down.
void RetentionMechanicView::StartTimer() { Spawn(this, RunTimer(++_timerGeneration)); }

// Counts past zero: from a start of 3 the label goes 2, 1, 0 and the countdown finishes at -1, on
// the fourth counted second. OnClick relies on this, as it takes anything from 0 up as still
// counting.
Task<> RetentionMechanicView::RunTimer(int generation) {
  auto* self = this;
  const Mechanic mechanic = _setting->mechanic;
  self->_leftSeconds = visitor_rules::CountdownStart(mechanic, self->_timerDuration);
  self->timerText->SetText(TimeText(self->_leftSeconds));
  while (true) {
    co_await Delay(1);
    // Checked after each wait, since during it a newer countdown may have begun or the visitor may
    // have left and cleared the setting.
    if (generation != self->_timerGeneration || !self->_setting) co_return;
    RetentionLogicMechanic* visitors = Visitors();
    // A second that passes while the logic mechanic is not processing timers is skipped without
    // being subtracted, so the countdown pauses.
    if (!visitors || !visitors->IsActivityTimerProcessing()) continue;
    --self->_leftSeconds;
    self->timerText->SetText(TimeText(self->_leftSeconds));
    if (mechanic == Mechanic::LadyBug) {
      if (auto* ladyBug = frame::Services().Find<LadyBugLogicMechanic>()) ladyBug->Run(self->_leftSeconds >= 0);
    }
    if (self->_leftSeconds < 0) {
      analytics::RetentionMechanicReadyForUse::Send(mechanic);
      self->FinishTimer();
      co_return;
    }
  }
}

// The repeat is spent when the countdown ends, not at the tap. With two repeats, the first
// countdown leaves 1 and another follows; the second leaves 0 and the visitor goes.
void RetentionMechanicView::FinishTimer() {
  --_repeatNumber;
  if (_setting->waitsForTap) {
    ShowHideTimer(false);
  } else {
    CallbackOnClick();
  }
}

void RetentionMechanicView::CallbackOnClick() {
  if (_repeatNumber > 0) return NextStepReInitTimer();
  // A golden butterfly's opening adds one before reporting, so the first opening after this reset
  // reports 0.
  frame::Prefs::Instance().SetRetentionMechanicFailRepeatNumber(-1);
  Hide();
}

void RetentionMechanicView::NextStepReInitTimer() {
  // Works from the countdown just finished, not from the first one, so each repeat builds on the
  // last.
  _timerDuration = visitor_rules::NextCountdown(_timerDuration, _retentionMechanic->MechanicRepeatTimerMultiplier);
  StartTimer();
}

void RetentionMechanicView::ShowHideTimer(bool isShowTimer) {
  // An unfinished switch the other way would fight over the same alpha, position and scale.
  _sequence.Kill();
  Timeline sequence(this);
  sequence.Append(tween::Fade(*timerCanvasGroup, isShowTimer ? 1 : 0, kFade).SetEase(Ease::OutQuad));
  sequence.Join(tween::Fade(*lightCanvasGroup, isShowTimer ? 0 : 1, kFade).SetEase(Ease::InQuad));
  sequence.Join(tween::Move(*pointRectTransform, isShowTimer ? kSeatWhileCounting : kSeatWhileWaiting, kFade)
                    .SetEase(Ease::OutQuad));
  if (_currentIcon) {
    sequence.Join(tween::Scale(_currentIcon->GetNode(), isShowTimer ? kIconScale : kIconShownScale, kFade)
                      .SetEase(Ease::OutQuad));
  }
  if (isShowTimer) {
    // Switched off at once, without waiting for the fade, so that IsRewardWaiting turns false
    // right away.
    lightCanvasGroup->SetActive(false);
  } else {
    lightCanvasGroup->SetActive(true);
    lightCanvasGroup->SetAlpha(0);
    // The reminder starts only once the glow is in. If no level is in play by then, OpenLevel
    // starts it with the next one.
    sequence.AppendCallback([this] {
      if (PlayActive()) ReminderAnimation();
    });
  }
  _sequence = sequence;
}

// Clicks go off first, so no tap lands during the fade. The setting and the entry are cleared only
// in the callback given to FlyAway, or directly when there is no logic mechanic.
void RetentionMechanicView::Hide() {
  SetClickable(false);
  _isPunch = false;
  const Mechanic mechanic = _setting->mechanic;
  tween::Fade(GetNode(), 0, kFade).SetEase(Ease::InQuad).OnComplete(this, [this, mechanic] {
    auto leave = WhileAlive(this, [this] {
      GetNode().SetActive(false);
      _setting = nullptr;
      _retentionMechanic = nullptr;
    });
    if (RetentionLogicMechanic* visitors = Visitors()) {
      visitors->FlyAway(leave, mechanic);
    } else {
      leave();
    }
  });
}

void RetentionMechanicView::ShowInfo() {
  std::string_view message;
  std::string_view placement;
  switch (_setting->mechanic) {
    case Mechanic::LadyBug: message = "info_header_lady_bug", placement = "ladybug"; break;
    case Mechanic::Butterfly: message = "info_header_butterfly", placement = "butterfly"; break;
    case Mechanic::GoldenButterfly: message = "info_header_butterfly", placement = "golden_butterfly"; break;
    case Mechanic::Train: message = "info_header_train", placement = "train"; break;
    default: break;
  }
  frame::Services().InfoHeader().Show(message, placement);
}

void RetentionMechanicView::OnClick() {
  if (!_setting) return;
  if (_leftSeconds >= 0 || !_setting->waitsForTap) return ShowInfo();
  const Mechanic mechanic = _setting->mechanic;
  if (mechanic == Mechanic::Butterfly) {
    _isPunch = false;
    analytics::RetentionMechanicOpenReportEvent::Send(mechanic, 1);
    economy::RemunerationManager& remuneration = economy::Remuneration();
    remuneration.ApplyGift(economy::GiftsPlace::Butterfly, analytics::ResourceType::ButterflyGift);
    CallbackOnClick();
    Node& from = _currentIcon ? _currentIcon->GetNode() : *pointRectTransform;
    // Measured while the icon is still shown. The box returns to the button only if countdowns are
    // left.
    const economy::BoxOrigin origin{.position = from.WorldPosition(),
                                    .width = from.WorldRect().Width(),
                                    .isReturnToStartPosition = _repeatNumber > 0};
    ShowIcon(false);
    lightCanvasGroup->SetAlpha(0);
    lightCanvasGroup->SetActive(false);
    // The visitor may have left while the box was open, so its icon returns only if the setting is
    // still there.
    remuneration.Show(economy::BoxSkeletonType::YellowGift, economy::GiftsPlace::Butterfly,
                      WhileAlive(this, [this] { ShowIcon(_setting != nullptr); }), origin);
    return;
  }
  if (mechanic == Mechanic::GoldenButterfly) {
    // The smaller number wins: with Amount() at 3 and a reward of 5, 3 coins are used. Below 1 the
    // tap changes nothing and the reward goes on waiting.
    const int coins = std::min(GoldenButterflyLogicMechanic::Amount(), _retentionMechanic->RewardCoinsAmount);
    if (coins < 1) {
      frame::Services().InfoHeader().Show("info_header_gold_butterfly", "golden_butterfly_not_place_for_generate");
      return;
    }
    _isPunch = false;
    auto& prefs = frame::Prefs::Instance();
    const int opened = prefs.RetentionMechanicFailRepeatNumber() + 1;
    prefs.SetRetentionMechanicFailRepeatNumber(opened);
    analytics::RetentionMechanicOpenReportEvent::Send(mechanic, opened);
    // Stays off until Use calls back, so a second tap cannot spend the same reward again.
    SetClickable(false);
    lightCanvasGroup->SetActive(false);
    frame::Services().Get<GoldenButterflyLogicMechanic>().Use(WhileAlive(this,
                                                                         [this] {
                                                                           CallbackOnClick();
                                                                           // With no repeats left, CallbackOnClick has already
                                                                           // begun hiding the button, which must not become
                                                                           // clickable again.
                                                                           if (_repeatNumber <= 0) return;
                                                                           ShowHideTimer(true);
                                                                           ShowIcon(true);
                                                                           SetClickable(true);
                                                                         }),
                                                              coins);
    return;
  }
  _isPunch = false;
  CallbackOnClick();
}

void RetentionMechanicView::ReminderAnimation() {
  if (!_currentIcon || !_setting) return;
  if (_setting->mechanic == Mechanic::GoldenButterfly && GoldenButterflyLogicMechanic::Amount() <= 0) return;
  Spawn(this, StartPunch());
}

// Only clears the flag; the reminder loop notices at its next check.
void RetentionMechanicView::StopAnimation() { _isPunch = false; }

void RetentionMechanicView::OpenLevel() {
  if (IsRewardWaiting()) Spawn(this, WaitThenRemind());
}

Task<> RetentionMechanicView::WaitThenRemind() {
  auto* self = this;
  co_await Delay(1);
  co_await Until([] { return IsFree(); });
  self->ReminderAnimation();
}

Task<> RetentionMechanicView::StartPunch() {
  auto* self = this;
  // Set before the check below, so a call that comes while a stopped loop is still waiting lets
  // that loop carry on.
  self->_isPunch = true;
  // One reminder at a time.
  if (self->_isPunchRunning) co_return;
  self->_isPunchRunning = true;
  co_await Delay(2);
  co_await Until([] { return IsFree(); });
  while (self->_isPunch) {
    co_await Until([] { return IsAvailablePunch() && IsFree(); });
    // The wait above may be long, and a tap or the level's end may have come meanwhile.
    if (!self->_isPunch || !self->_currentIcon) break;
    presentation::AudioManager::Play(presentation::SoundType::MvSfxButterflyGiftReady);
    Node& icon = self->_currentIcon->GetNode();
    // Finishes the last punch, so the scale read next is the resting one and not one caught in
    // mid-swing.
    self->_punch.Complete();
    const Vec2 scale = icon.Scale();
    // Narrower and taller by a tenth: at a scale of 1.25 the punch is -0.125 across and 0.125 up.
    self->_punch =
        tween::PunchScale(icon, Vec2(-0.1f * scale.x, 0.1f * scale.y), kPunchSeconds, 5, 1).SetEase(Ease::InOutQuad);
    // Left over from the last round, a true flag would end the wait below at once.
    self->_isFingerDone = false;
    self->fingerAnimation->SetCompleteAnimation(WhileAlive(self, [self] { self->_isFingerDone = true; }));
    self->_fingerFade.Kill();
    self->fingerAnimation->PlayAnimation();
    co_await Until([self] { return self->_isFingerDone || !self->_isPunch; });
    self->_fingerFade = tween::Fade(self->fingerAnimation->CanvasGroup(), 0, kFade).SetEase(Ease::OutQuad);
    // Lets the finger fade, then rests: 4.3 seconds before the next round.
    co_await Delay(kFade + kDelayFinger);
  }
  self->_isPunch = false;
  self->_isPunchRunning = false;
}

}  // namespace morvane::engagement
