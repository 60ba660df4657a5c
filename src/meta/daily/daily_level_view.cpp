/*
 * Runs the kitchen's daily order from a visitor's arrival to the order's replacement, with a card
 * that lets the player pay to skip the wait. ReInit lays out the stored order, then
 * ShowAfterFinishStart brings in a new visitor or replaces an expired order, and ShowAddStars
 * hands over the gift for a full one. A passed deadline or a paid skip goes through CycleRestart
 * to Restart, which clears the old order and brings in the next. While _isBlockRestart is set the
 * timer cannot start that, and RestartIfRunOut catches up later. The card only reports a skip
 * through its action.
 */
#include "meta/daily/daily_level_view.h"

#include <fmt/format.h>

#include "analytics/reports/kitchen_reports.h"
#include "analytics/reports/resource_type.h"
#include "dialogs/host/dialog_controller.h"
#include "dialogs/offers/agree_buy_dialog.h"
#include "dialogs/tutorials/tutorial_dialog.h"
#include "economy/remuneration/box_skeleton_type.h"
#include "economy/remuneration/remuneration_manager.h"
#include "engine/gfx/image.h"
#include "engine/tween/tweens.h"
#include "engine/util/clock.h"
#include "engine/widgets/scroll_view.h"
#include "frame/registry/manager_singletons.h"
#include "frame/screens/screens_controller.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "frame/timers/timer_controller.h"
#include "frame/timers/timer_text_view.h"
#include "meta/daily/button_variants.h"
#include "meta/daily/daily_level_data.h"
#include "meta/daily/final_daily_level_dialog.h"
#include "meta/daily/order_views.h"
#include "meta/kitchen/firework.h"
#include "meta/kitchen/kitchen_controller.h"
#include "meta/kitchen/kitchen_scroller.h"
#include "meta/kitchen/visitors_view.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/widgets/coins_button_view.h"
#include "remote/config/remote_configs_manager.h"
#include "ui/button.h"

namespace morvane::meta {
namespace {

using presentation::AudioManager;
using presentation::SoundType;
using AnimationType = VisitorView::AnimationType;

constexpr float kSpeechDelay = 0.5f;
// The pause between the visitor's entrance and the list, so that the visitor starts speaking
// before the order appears.
constexpr float kListAfterWalk = 0.8f;
constexpr float kRestartShowAt = 1;
constexpr float kDelaySeconds = 0.3f;
// What a skip by video is worth to the advertising reports.
constexpr int kRewardedValue = 50;

// The reward: the boxes fly, the list goes, a burst, and then the gift.
constexpr float kBoxesAt = 0.3f;
constexpr float kHideListAt = 0.5f;
// The boxes start at 0.3 and take 0.5 to reach full size, so the burst comes at 0.8, just as they
// are whole.
constexpr float kFireworkAt = 0.8f;
// Must stay later than the end of the boxes' own timeline: 0.3 to the start, then 0.5 growing, 1
// standing, 1 flying and 0.5 vanishing, which ends at 3.3.
constexpr float kGiftAt = 3.5f;
constexpr float kBoxesShowSeconds = 0.5f;
// Used twice in FlyPizzaBoxes: for the time the boxes stand still and for the flight itself.
constexpr float kBoxesFlySeconds = 1;
constexpr float kBoxesShrink = 0.6f;

frame::LocaleDataBase& Settings() { return frame::GameSettings::Instance().LocaleDataBase; }

}  // namespace

// The waiting card.

void DailyLevelDelayView::ReInit(bool isActivity, SkipAction onSkipAction) {
  // A pop still running would go on writing the alpha and scale that are set below.
  _sequence.Kill();
  _onSkipAction = std::move(onSkipAction);
  ResetView();
  // Only a visible card draws a button, because the draw also sends a show report. A hidden card
  // draws its button in Show.
  if (isActivity) ReInitSkipView();
  GetNode().SetAlpha(isActivity ? 1.f : 0.f);
  GetNode().SetScale(isActivity ? 1.f : 0.f);
}

void DailyLevelDelayView::ReInitSkipView() {
  // The card is 250 high with a button and 170 without one, so the draw has to come before the
  // size.
  const bool hasButton = ActivateIfAvailable();
  GetNode().SetSize(hasButton ? kSizeWithSkip : kSize);
}

void DailyLevelDelayView::ResetView() {
  skipButton->GetNode().SetActive(false);
  videoButton->GetNode().SetActive(false);
}

// Both buttons are switched off first, as they share one place on the card and at most one may
// show. Each call draws a variant anew and reports it when it has a button, so call this only when
// the card is really about to be seen.
bool DailyLevelDelayView::ActivateIfAvailable() {
  ResetView();
  const auto document = remote::Config().MvDailyOrderSkipTimeData.Data();
  if (document->SkipButtonsParams().empty() || !document->IsAvailable()) return false;
  const auto variant = ChooseButtonVariant(document->SkipButtonsParams(), true);
  // The draw may choose to show no button. That counts as no skip on offer, and nothing is
  // reported.
  if (!variant || variant->SkipType == remote::SkipType::NoButton) return false;
  analytics::DailyOrderSkipTimeShowReportEvent::Send(variant->SkipType);
  if (variant->SkipType == remote::SkipType::Rewarded) {
    videoButton->GetNode().SetActive(true);
    // The card passes itself as the receiver of the result, so the video's outcome comes back
    // through Success or Failure.
    videoButton->ReInit(economy::TypePlacement::RewardedDailyLevelSkipTime, kRewardedValue, *this);
    return true;
  }
  coinsButton->ReInit(analytics::ResourceType::SinkDailyLevelSkipTime, variant->Amount, WhileAlive(this, [this] {
                        AudioManager::Play(SoundType::BOk);
                        analytics::DailyOrderSkipTimeClickReportEvent::Send(false);
                        if (_onSkipAction) _onSkipAction(false);
                      }));
  // When the window asks first, the answer arrives in OnAgreeAnswer, which checks the balance and
  // spends the coins itself.
  coinsButton->SetAgreeDialog(
      document->HasAgreeDialogForCoins(),
      dialogs::AgreeDialogSettings{
          .ConsentText = "agree_dialog_skip_daily_order_text",
          .AgreeBtnText = "agree_dialog_skip_daily_order_yes",
          .RejectBtnText = "agree_dialog_skip_daily_order_no",
          .OnClickAction = WhileAlive(this, [this](bool agreed) { OnAgreeAnswer(agreed); }),
          .OnShowAction = [] { analytics::DailyOrderSkipTimeAgreeDialogShowReportEvent::Send(); },
          .ImageIndex = dialogs::AgreeBuyDialog::WaitingTime,
      });
  // On one line, as the card is low: the word, the coin and the price.
  skipButton->SetText(
      ui::Text("kitchen_skip", fmt::format("{} {}", presentation::CoinsButtonView::CoinIconTmp, variant->Amount)));
  skipButton->GetNode().SetActive(true);
  return true;
}

void DailyLevelDelayView::OnAgreeAnswer(bool agreed) {
  // The click is reported whatever the answer was, and the answer goes into a report of its own.
  analytics::DailyOrderSkipTimeClickReportEvent::Send(false);
  analytics::DailyOrderSkipTimeAgreeDialogClickReportEvent::Send(agreed);
  // The balance may have changed while the window asked; a skip is never paid for with coins that are not there.
  if (!agreed || coinsButton->NotEnoughCoins()) return;
  if (_onSkipAction) _onSkipAction(false);
  coinsButton->SpendCoins();
  AudioManager::Play(SoundType::BOk);
}

void DailyLevelDelayView::Success() {
  if (_onSkipAction) _onSkipAction(true);
  AudioManager::Play(SoundType::BOk);
  analytics::DailyOrderSkipTimeClickReportEvent::Send(true);
}

// A video that failed still counts as a click, but the skip action is not called, so the wait goes
// on.
void DailyLevelDelayView::Failure() { analytics::DailyOrderSkipTimeClickReportEvent::Send(true); }

// The button is drawn again each time the card appears, before the pop starts, so the card grows
// at its final size. The tween is both kept, for a later Kill, and returned, so that the caller
// can join it to a timeline.
Tween DailyLevelDelayView::Show() {
  _sequence.Kill();
  ReInitSkipView();
  return _sequence = PopAnimation(GetNode(), kDelaySeconds, true, Ease::OutQuad, true);
}

Tween DailyLevelDelayView::Hide() {
  _sequence.Kill();
  // The buttons go at once, before the card shrinks, so a second skip cannot be pressed during the
  // pop.
  ResetView();
  return _sequence = PopAnimation(GetNode(), kDelaySeconds, false, Ease::OutQuad, true);
}

// The panel.

float DailyLevelView::ContentX() const {
  const Node& content = _kitchen.Scroller().GetScrollView().Content();
  // Measured from the content's left edge, so the result does not depend on the scroll. With the
  // panel at 900 and the edge at -300 it is 1200; scrolled by 200 they stand at 700 and -500, and
  // it is still 1200.
  return GetNode().WorldPosition().x - content.WorldRect().min.x;
}

void DailyLevelView::ReInit() {
  _isProcessingRestartAfterGetReward = false;
  // Held until ResetBlockRestart or the end of a Restart. A deadline that passes before then only
  // clears _timer.
  _isBlockRestart = true;
  _isFirstStepVisitor = false;
  _isOpen = DailyLevelData::IsOpen();
  GetNode().SetActive(_isOpen);
  if (!_isOpen) return;

  _dailyLevelInfo = DailyLevelData::Instance().GenerateTasksIfNeed();
  bool isListShown = false;
  bool isWaitingShown = false;
  // One of three states is chosen. For a visitor still to enter, both the list and the card stay
  // hidden until ShowAfterFinishStart; a complete order shows the waiting card; any other order
  // shows its list.
  if (Settings().FirstStepShowVisitorDailyLevelData.Value() && !FinalDailyLevelDialog::IsSkipNextVisitorHello()) {
    _isFirstStepVisitor = true;
  } else if (_dailyLevelInfo.IsSuccessComplete()) {
    isWaitingShown = true;
  } else {
    isListShown = true;
  }
  // The stored mark is used up here whichever state was chosen, so the entrance is not repeated at
  // the next ReInit. From now on _isFirstStepVisitor alone carries it.
  Settings().FirstStepShowVisitorDailyLevelData.SetValue(false);

  visitors->ReInit(_dailyLevelInfo, isListShown, AnimationType::Idle);
  orderList->ReInit(isListShown, _dailyLevelInfo);
  delayView->ReInit(isWaitingShown, WhileAlive(this, [this](bool isRewarded) { OnSkip(isRewarded); }));
  RestartTimer();
}

// Reads the deadline from _dailyLevelInfo, so call it after each change of the order. The old
// timer is removed first, or two countdowns would drive the same texts.
void DailyLevelView::RestartTimer() {
  frame::TimerController::Instance().RemoveTimer(_timer);
  _timer = frame::TimerController::Instance().PlayTimer(this, DailyLevelInfo::kTimerKey, _dailyLevelInfo.FinishDateTime,
                                                        [this](int64_t secondsLeft) { OnTimer(secondsLeft); });
}

void DailyLevelView::OnTimer(int64_t secondsLeft) {
  orderList->Timer().UpdateTimer(secondsLeft);
  delayView->Timer().UpdateTimer(secondsLeft);
  // Zero still belongs to the order; the first negative value ends it.
  if (secondsLeft >= 0) return;
  // Cleared even when the restart is blocked, because RestartIfRunOut takes an empty _timer as the
  // sign that no tick will report the end.
  _timer = nullptr;
  if (_isBlockRestart) return;
  _kitchen.SetBlock(true);
  CloseAgreeDialogIfNeed();
  CycleRestart(false, false);
}

void DailyLevelView::RestartIfRunOut() {
  // A timer still running hears the end itself, at its next tick.
  if (!_isOpen || _isStop || _isBlockRestart || _isProcessingRestartAfterGetReward || _timer) return;
  if (Clock::Now() < _dailyLevelInfo.FinishDateTime) return;
  _kitchen.SetBlock(true);
  // The question about paying for a skip belongs to the order that is going, so it must not be
  // answered after the restart has begun.
  CloseAgreeDialogIfNeed();
  CycleRestart(false, false);
}

void DailyLevelView::CloseAgreeDialogIfNeed() {
  dialogs::DialogController& host = dialogs::Host();
  if (dialogs::Dialog* top = host.StackDialogPeek(); top && top == host.Find<dialogs::AgreeBuyDialog>()) host.Close();
}

void DailyLevelView::OnSkip(bool isRewarded) {
  analytics::DailyOrderSkipTimeGetReportEvent::Send(isRewarded);
  // Without this the old countdown could reach its end during the skip and ask for a second
  // restart.
  frame::TimerController::Instance().RemoveTimer(_timer);
  _timer = nullptr;
  _kitchen.SetBlock(true);
  CycleRestart(true, false);
}

void DailyLevelView::ShowAfterFinishStart(Action finishCallback, bool isStartSessionFromKitchen) {
  if (!_isOpen) return Call(finishCallback);
  // The cases are tried in order: a session opened in the kitchen, a visitor waiting to enter, an
  // expired order, and an order simply in progress. The first two come before the deadline check.
  if (isStartSessionFromKitchen) {
    // A session that opens here skips the entrance, but the order must still be there to cook.
    if (_isFirstStepVisitor) ShowAtOnce();
    _kitchen.SetBlock(false);
    return Call(finishCallback);
  }
  _kitchen.SetPlayButtonState(true);
  if (std::exchange(_isFirstStepVisitor, false)) {
    frame::Prefs::Instance().SetIsShowedFirstTimeVisitor(true);
    _kitchen.Scroller().MoveHorizontal(ContentX(), [this, finishCallback] {
      ShowAnimation(0, [this, finishCallback] { ShowFirstOrderTutorial(finishCallback); });
    });
  } else if (Clock::Now() >= _dailyLevelInfo.FinishDateTime) {
    Restart(finishCallback, false, false);
  } else {
    // The list is active only for an order still to be cooked, so beside the waiting card nothing
    // is said.
    if (orderList->IsActivity()) visitors->DialogVisitorView().Play(false, kSpeechDelay, -1);
    Call(finishCallback);
  }
}

void DailyLevelView::ShowFirstOrderTutorial(Action finishCallback) {
  if (!dialogs::IsPending(dialogs::TutorialTypeDialog::KitchenDailyLevelFirstGenerateTasks))
    return Call(finishCallback);
  // The cook button of the lifted list must work, so the kitchen is free while the tutorial is up.
  _kitchen.SetBlock(false);
  _kitchen.SetPlayButtonState(false);
  // After Stop no tutorial opens and finishCallback is not called from here.
  if (_isStop) return;
  dialogs::ShowTutorialDialog(dialogs::TutorialTypeDialog::KitchenDailyLevelFirstGenerateTasks,
                              WhileAlive(this,
                                         [finishCallback] {
                                           // Cooking from the tutorial leaves the kitchen: the chain then has nothing
                                           // left to show.
                                           if (!frame::Services().ScreensController().IsProcessing())
                                             Call(finishCallback);
                                         }),
                              WhileAlive(this, [this] { _kitchen.SetBlock(true); }));
}

void DailyLevelView::HideTutorialIfRestart() {
  // With no dialog open the cast gives null, and nothing is closed.
  const auto* top = dynamic_cast<const dialogs::TutorialDialog*>(dialogs::Host().StackDialogPeek());
  if (top && top->CurrentTutorialTypeDialog() == dialogs::TutorialTypeDialog::KitchenDailyLevelFirstGenerateTasks)
    dialogs::Host().Close();
}

// Leaves the panel as the entrance would, with visitor, list and speech, but without the walk or
// the tutorial.
void DailyLevelView::ShowAtOnce() {
  _isFirstStepVisitor = false;
  frame::Prefs::Instance().SetIsShowedFirstTimeVisitor(true);
  visitors->ReInit(_dailyLevelInfo, true, AnimationType::Idle);
  orderList->ReInit(true, _dailyLevelInfo);
  visitors->DialogVisitorView().Play(true, kSpeechDelay, -1);
}

// Calls finishAction at once unless there is a gift to hand over; then GetReward calls it after
// the whole show.
void DailyLevelView::ShowAddStars(Action finishAction) {
  if (_isOpen && !_dailyLevelInfo.IsAvailableNextStep()) {
    visitors->DialogVisitorView().Stop(true);
    if (!_dailyLevelInfo.IsRewardCollected()) return GetReward(finishAction);
  }
  Call(finishAction);
}

void DailyLevelView::GetReward(Action finishAction) {
  _isProcessingRestartAfterGetReward = true;
  // The gift is granted and marked as collected before any animation, so leaving the screen
  // halfway costs the player only the show.
  economy::Remuneration().ApplyGift(_dailyLevelInfo.GiftsPlaceValue, analytics::ResourceType::DailyPizzaGratitude,
                                    _dailyLevelInfo.GetGift());
  Settings().IsDailyOrderRewardCollected.SetValue(true);
  const Vec2 start = visitors->CurrentVisitor().PointForStartGift().WorldPosition();

  _getRewardSequence.Kill();
  _getRewardSequence = Timeline(this)
                           .InsertCallback(kBoxesAt, [this, start] { FlyPizzaBoxes(start); })
                           .InsertCallback(kHideListAt, [this] { orderList->Hide(); })
                           .InsertCallback(kFireworkAt, [this] { PlayFirework(*pizzaBoxes, {}, FireworkKind::Small); })
                           .InsertCallback(kGiftAt, [this, start, finishAction] {
                             const economy::BoxOrigin origin{.position = start, .isReturnToStartPosition = true};
                             economy::Remuneration().Show(
                                 economy::BoxSkeletonType::YellowGift, _dailyLevelInfo.GiftsPlaceValue,
                                 WhileAlive(this,
                                            [this, finishAction] {
                                              _animationAfterRemunerationSequence =
                                                  Timeline(this)
                                                      .AppendCallback([this] { _kitchen.SetPlayButtonState(false); })
                                                      .Append(visitors->DialogVisitorView().ShowLastDialog())
                                                      .Append(visitors->Hide())
                                                      .Join(ShowDelayViewOrRestart())
                                                      .AppendCallback([this, finishAction] {
                                                        _isProcessingRestartAfterGetReward = false;
                                                        Call(finishAction);
                                                      });
                                            }),
                                 origin);
                           });
}

Tween DailyLevelView::FlyPizzaBoxes(Vec2 to) {
  Node& boxes = *pizzaBoxes;
  // The flight moves the boxes in world space, away from their place in the panel. The local
  // position is kept here and restored at the end, so the next reward starts from the same spot.
  const Vec2 home = boxes.Position();
  boxes.SetActive(true);
  boxes.SetAlpha(1);
  boxes.SetScale(0);
  AudioManager::Play(SoundType::MvSfxPizzaEmerged);
  AudioManager::Play(SoundType::MvSfxPizzaGive);
  return Timeline(boxes)
      .Append(tween::Scale(boxes, 1, kBoxesShowSeconds).SetEase(Ease::OutBack))
      .AppendInterval(kBoxesFlySeconds)
      .AppendCallback([] { AudioManager::Play(SoundType::MvSfxPizzaFly); })
      .Append(tween::Move(boxes, to, kBoxesFlySeconds, tween::Space::World).SetEase(Ease::InOutQuad))
      .Join(tween::Scale(boxes, kBoxesShrink, kBoxesFlySeconds / 2).SetEase(Ease::InQuad))
      .Append(tween::Scale(boxes, 0, kBoxesShowSeconds))
      .Join(tween::Fade(boxes, 0, kBoxesShowSeconds))
      .AppendCallback([&boxes, home] {
        boxes.SetActive(false);
        boxes.SetPosition(home);
      });
}

// Called while GetReward is still putting its timeline together, so the deadline is checked before
// the farewell plays, not when the joined step is reached. After a restart it returns an empty
// timeline, so the caller always has something to join.
Tween DailyLevelView::ShowDelayViewOrRestart() {
  if (Clock::Now() <= _dailyLevelInfo.FinishDateTime) return delayView->Show();
  CycleRestart(false, true);
  return Timeline(this);
}

// Repeats the restart while the new order is already over by the end of its entrance, and frees
// the kitchen only for one that can still be cooked. A repeat passes false for isSkip, so one paid
// skip is applied once.
void DailyLevelView::CycleRestart(bool isSkip, bool forceShowVisitorFinishAnim) {
  Restart(
      [this] {
        if (Clock::Now() >= _dailyLevelInfo.FinishDateTime) return CycleRestart(false, false);
        _kitchen.SetBlock(false);
        _kitchen.SetPlayButtonState(false);
      },
      isSkip, forceShowVisitorFinishAnim);
}

void DailyLevelView::Restart(Action finishCallback, bool isSkip, bool forceShowVisitorFinishAnim) {
  // The tutorial about this order must not stay over the next one.
  HideTutorialIfRestart();
  // Set before the scroll begins, so neither the timer nor RestartIfRunOut can start a second
  // restart on top of this one. It is lifted when the new list has appeared.
  _isBlockRestart = true;
  // Taken now, because _dailyLevelInfo is replaced further down and would then describe the next
  // order.
  const bool wasComplete = _dailyLevelInfo.IsSuccessComplete();
  _kitchen.Scroller().MoveHorizontal(
      ContentX(), [this, finishCallback, isSkip, forceShowVisitorFinishAnim, wasComplete] {
        visitors->DialogVisitorView().Stop(false);
        Timeline timeline(this);
        // An order that ran out unfinished hides its list while the visitor says the last words,
        // and then the visitor leaves. A complete one normally hides just the waiting card, as its
        // visitor left after the reward; forceShowVisitorFinishAnim adds the farewell there too.
        timeline.Append(wasComplete ? delayView->Hide() : orderList->Hide());
        if (!wasComplete || forceShowVisitorFinishAnim) {
          timeline.Join(visitors->DialogVisitorView().ShowLastDialog()).Append(visitors->Hide());
        }
        timeline.AppendCallback([this, finishCallback, isSkip] {
          bool isNewOrder = false;
          // The order may change only here, once the old visitor and list are hidden. The views
          // are then filled while invisible, and ShowAnimation reveals them.
          _dailyLevelInfo = DailyLevelData::Instance().GenerateTasksIfNeed(isNewOrder, isSkip);
          visitors->ReInit(_dailyLevelInfo, false, AnimationType::Idle);
          orderList->ReInit(false, _dailyLevelInfo);
          delayView->ReInit(false, WhileAlive(this, [this](bool isRewarded) { OnSkip(isRewarded); }));
          Settings().FirstStepShowVisitorDailyLevelData.SetValue(false);
          RestartTimer();
          ShowAnimation(kRestartShowAt, [this, finishCallback] {
            // Lifted before finishCallback, since CycleRestart may start another Restart from it,
            // which sets the block again.
            _isBlockRestart = false;
            Call(finishCallback);
          });
        });
        // Kept so that OnDisable can stop it.
        _dailyLevelTasksWindowAnimSequence = timeline;
      });
}

// Plays one after another: the wait of atPosition, the visitor's entrance, the speech, a pause of
// 0.8 and the list. finishCallback comes last, so whoever waits for it finds the cook button
// already in view.
void DailyLevelView::ShowAnimation(float atPosition, Action finishCallback) {
  _kitchen.SetPlayButtonState(_dailyLevelInfo.IsSuccessComplete());
  _visitorAnimSequence.Kill();
  _visitorAnimSequence = Timeline(this)
                             .AppendInterval(atPosition)
                             .Append(visitors->Show())
                             .AppendCallback([this] { visitors->DialogVisitorView().Play(true, 0, -1); })
                             .AppendInterval(kListAfterWalk)
                             .Append(orderList->Show())
                             .AppendCallback([finishCallback] { Call(finishCallback); });
}

void DailyLevelView::UpdateLanguage() {
  if (_isOpen) orderList->UpdateLanguage();
}

void DailyLevelView::HideFinishScreen() {
  frame::TimerController::Instance().RemoveTimer(_timer);
  _timer = nullptr;
  visitors->DialogVisitorView().Stop(false);
}

// The steps of these timelines use the panel and the kitchen, so none may go on once the panel is
// disabled.
void DailyLevelView::OnDisable() {
  _visitorAnimSequence.Kill();
  _dailyLevelTasksWindowAnimSequence.Kill();
  _animationAfterRemunerationSequence.Kill();
  _getRewardSequence.Kill();
}

}  // namespace morvane::meta
