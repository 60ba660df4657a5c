/*
 * Runs the weekly event's window: its texts, a bar with a box for each step, and the taking of
 * gifts. ReInit fills the window from WeeklyEventsState and subscribes to its showing and closing.
 * Once it is shown, the bar runs up to the objects found, then the reached boxes breathe and a
 * finger points at them in turn. A press on a box takes one gift, while closing may first take the
 * reached ones in order. `_isTaking` keeps these two paths apart, and Update ends a wait for a
 * presentation that never came up.
 */
#include "engagement/events/events_dialog.h"

#include <algorithm>

#include "analytics/reports/events_reports.h"
#include "analytics/reports/resource_type.h"
#include "dialogs/gifts/balls_view.h"
#include "dialogs/host/dialog_controller.h"
#include "economy/remuneration/remuneration_manager.h"
#include "engagement/events/events_documents.h"
#include "engagement/events/events_logic_mechanic.h"
#include "engagement/events/events_rules.h"
#include "engagement/events/show_events_dialog_animation.h"
#include "engagement/events/weekly_events_state.h"
#include "engine/gfx/image.h"
#include "engine/rig/rig.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/util/clock.h"
#include "frame/localization/localized.h"
#include "frame/pools/pool_manager.h"
#include "frame/storage/prefs.h"
#include "frame/timers/timer_controller.h"
#include "frame/timers/timer_text_view.h"
#include "presentation/animations/skeleton_animations.h"
#include "presentation/audio/audio_manager.h"
#include "ui/box.h"
#include "ui/button.h"
#include "ui/text.h"
#include "ui/widgets.h"

namespace morvane::engagement {
namespace {

using economy::BoxSkeletonType;
using presentation::AudioManager;
using presentation::SoundType;

constexpr std::string_view kTimerKey = "events_dialog";
constexpr float kFade = 0.3f;
// The bar's length, and the room that one box needs on it.
constexpr float kBarWidth = 440;
constexpr float kDefaultWidthGift = 84;
// Seconds of the bar's animation per unit of its length.
constexpr float kDefaultStep = 0.005f;
constexpr float kIntervalAnimationFinger = 1.2f;
// Both factors multiply the box's own scale: a box shrunk to 0.5 breathes between 0.48 and 0.53.
constexpr float kBreathStart = 0.96f;
constexpr float kBreathFinish = 1.06f;
constexpr float kBreathDuration = 0.7f;
// The celebration over the event's picture: a big burst in its middle, then two smaller ones at its sides. Places are
// from the middle of the fireworks' layer, sizes are the bursts' widths.
struct Burst {
  Vec2 at;
  float size;
  float delay;
};
constexpr Burst kBursts[] = {{{0, 130}, 480, 0}, {{-165, 175}, 340, 0.35f}, {{170, 150}, 380, 0.6f}};
// Frames that a gift's presentation may take to come up.
constexpr int kPresentationPatienceFrames = 30;

WeeklyEventsState& State() { return WeeklyEventsState::Instance(); }

std::string_view GiftSkin(BoxSkeletonType kind) {
  switch (kind) {
    case BoxSkeletonType::YellowGift: return "yellow";
    case BoxSkeletonType::VioletGift: return "violet";
    case BoxSkeletonType::Chest: return "chest";
  }
  // Reached only by a value outside the enum.
  return "yellow";
}

analytics::WeeklyEventDialogKind ReportKind(EventsDialogType kind) {
  switch (kind) {
    case EventsDialogType::StartEvent: return analytics::WeeklyEventDialogKind::StartEvent;
    case EventsDialogType::ProcessEvent: return analytics::WeeklyEventDialogKind::ProcessEvent;
    case EventsDialogType::FinishEvent: return analytics::WeeklyEventDialogKind::FinishEvent;
  }
  return analytics::WeeklyEventDialogKind::ProcessEvent;
}

}  // namespace

void OpenEventsDialog(EventsDialogType kind, bool isStartSession, Action closeFinish) {
  dialogs::Host().Open(&EventsDialog::ReInit, kind, isStartSession, std::move(closeFinish));
}

// One step's box.

void ProgressItemView::ReInit(int currentPoint, bool isOnClick, size_t indexProgressItem, BoxSkeletonType boxKind,
                              bool isOpenedAnimation, EventsDialog& dialog) {
  _indexProgressItem = indexProgressItem;
  _boxKind = boxKind;
  _isOnClick = isOnClick;
  _dialog = &dialog;
  ui::SetText(*bodyText, ui::Literal(currentPoint));
  // A box may come from the pool with the alpha that Hide left at 0 and a scale from a crowded
  // bar, so each of these is set again.
  GetNode().SetAlpha(1);
  // A box that is not reached yet keeps its colours: a press on it does nothing.
  button->SetInteractable(true);
  box->SetSkin(GiftSkin(boxKind));
  box->GetNode().SetAlpha(1);
  box->Loop(isOpenedAnimation ? "opened" : "idle_closed_for_click");
  ChangeScaleGift(1, false);
}

void ProgressItemView::Clear() {
  StopPunchLoop();
  _fade.Kill();
  // OnClick needs both the dialog and the flag, so a press on a cleared box goes nowhere.
  _dialog = {};
  _isOnClick = false;
}

void ProgressItemView::OnClick() {
  if (!_isOnClick || !_dialog) return;
  // Disarmed before the dialog is told, so a second press on the same box does nothing.
  _isOnClick = false;
  StopPunchLoop();
  _dialog->GetGiftOnClickGift(_indexProgressItem);
}

void ProgressItemView::Hide() {
  _fade.Kill();
  StopPunchLoop();
  _fade = tween::Fade(GetNode(), 0, kFade).SetEase(Ease::OutQuad);
}

void ProgressItemView::ShowMoment() {
  // The fade that Hide began would otherwise go on and make the opened box vanish again.
  _fade.Kill();
  box->Loop("opened");
  GetNode().SetAlpha(1);
}

void ProgressItemView::ChangeScaleGift(float scale, bool ignoreBoxView) {
  bodyText->GetNode().SetScale(scale);
  // With `ignoreBoxView` only the number shrinks. The box keeps its size, and `_scale` keeps the
  // value that breathing is built on.
  if (ignoreBoxView) return;
  _scale = scale;
  box->GetNode().SetScale(scale);
}

Node& ProgressItemView::BoxNode() const { return box->GetNode(); }

float ProgressItemView::TextWidth() const { return bodyText->PreferredWidth(); }

void ProgressItemView::StartPunchLoop() {
  _breath.Kill();
  Node& node = box->GetNode();
  const float start = kBreathStart * _scale;
  const float finish = kBreathFinish * _scale;
  // The first move brings the box to the low end of its breath, and only then does the endless
  // loop begin. The loop starts and ends at that same scale, so it repeats without a jump. The
  // callback puts the loop in `_breath`, so StopPunchLoop can kill whichever of the two is
  // running.
  _breath = Timeline(this).Append(tween::Scale(node, start, kBreathDuration / 2)).AppendCallback([this, start, finish] {
    _breath = Timeline(this)
                  .Append(tween::Scale(box->GetNode(), finish, kBreathDuration).SetEase(Ease::InOutQuad))
                  .Append(tween::Scale(box->GetNode(), start, kBreathDuration).SetEase(Ease::InOutQuad))
                  .SetLoops(-1);
  });
}

void ProgressItemView::StopPunchLoop() {
  _breath.Kill();
  // The kill leaves the box somewhere within its breath, so it is set back to its resting size.
  if (box) box->GetNode().SetScale(_scale);
}

// The window.

void EventsDialog::ReInit(EventsDialogType eventsDialogType, bool isStartSession, Action closeFinishEvent) {
  _isOnClick = false;
  _isTaking = false;
  _eventsDialogType = eventsDialogType;
  WeeklyEventsState& state = State();
  ReInitProgress();
  ReInitTexts();

  const WeeklyEventsListItem* item = state.WeeklyEventsListItem();
  // Both pictures are emptied first: one that the cache cannot give leaves a blank, not the
  // picture of the event shown before.
  iconImage->SetSprite({});
  backgroundImage->SetSprite({});
  if (item) {
    if (auto sprite = EventsSpriteCache::Instance().GetSprite(item->EventId, item->EventDialogImage)) {
      iconImage->SetSprite(*sprite);
    }
    if (auto sprite = EventsSpriteCache::Instance().GetSprite(item->EventId, item->EventDialogBackground)) {
      backgroundImage->SetSprite(*sprite);
    }
  }

  // The callback of an earlier opening is taken off before a new timer is asked for.
  if (_timer) _timer->RemoveCallbacks(this);
  _timer = {};
  // Once the finish time has passed, the whole timer group is hidden and no timer is started.
  const bool past = Clock::Now() > state.FinishDateTime();
  timerCanvasGroup->SetActive(!past);
  if (!past) {
    _timer = frame::TimerController::Instance().PlayTimer(this, kTimerKey, state.FinishDateTime(),
                                                          [this](int64_t seconds) { UpdateTimer(seconds); });
  }

  // The bar waits until the window has come up, so that its run is seen from the start.
  EventShowFinish.Subscribe(this, [this] { ToCurrentPositionProgress(); });
  // The balloons see the player off: they rise as the window starts to close.
  EventCloseStart.Subscribe(this, [this] {
    for (const Ref<ShowEventsDialogAnimation>& animation : showEventsDialogAnimations) animation->Stop();
    if (IsBallsActive()) ballsView->Play();
    if (EventsLogicMechanic* mechanic = EventsMechanic()) mechanic->UpdateAnimationProgress(false);
    _fingerTour.Kill();
    fingerAnimation->GetNode().SetAlpha(0);
  });
  EventCloseFinish.Subscribe(this, [this, closeFinishEvent = std::move(closeFinishEvent)] {
    if (_timer) _timer->RemoveCallbacks(this);
    _timer = {};
    ballsView->Stop();
    if (closeFinishEvent) closeFinishEvent();
    ClearProgress();
  });

  // The opening is reported even without a current event, and the id is empty then.
  analytics::WeeklyEventDialogOpenReportEvent::Send(
      {.eventId = item ? item->EventId : "",
       .isGoalReached = state.IsCurrentObjectsFoundMoreOrEqualAmountObjectsForFinish(),
       .isAnyAvailableGetGift = state.IsAnyAvailableGetGift()},
      ReportKind(eventsDialogType), isStartSession);
}

void EventsDialog::UpdateTimer(int64_t seconds) {
  timerTextView->UpdateTimer(seconds);
  // Below zero the countdown is over, and the handle is dropped so that closing has no callback
  // left to remove.
  if (seconds < 0) _timer = {};
}

void EventsDialog::ReInitTexts() {
  WeeklyEventsState& state = State();
  const WeeklyEventsListItem* item = state.WeeklyEventsListItem();
  const frame::Language language = frame::Prefs::Instance().CurrentLanguage();
  ui::SetText(*titleText, ui::Literal(item ? item->EventDialogTitle(language) : std::string()));
  const bool r = state.IsCurrentObjectsFoundMoreOrEqualAmountObjectsForFinish();
  const bool a = state.IsAnyAvailableGetGift();
  const bool finish = _eventsDialogType == EventsDialogType::FinishEvent;
  ui::Text body;
  std::string buttonKey;
  // The goal comes first, then a waiting gift, then the kind of window. With the goal reached and
  // a gift waiting, the button offers the gift. With nothing left to take, it depends on whether
  // this is the finishing window. The event's own text appears only when neither holds and the
  // event is still running.
  if (r) {
    body = "event_body_success_all_gift";
    buttonKey = a ? "gift_dialog_button" : finish ? "event_button_father" : "wheel_fortune_play";
  } else if (a) {
    body = finish ? "event_body_success_get_gift" : "event_body_available_gift";
    buttonKey = "gift_dialog_button";
  } else if (finish) {
    body = "event_body_failure";
    buttonKey = "event_button_father";
  } else {
    body = ui::Literal(item ? item->EventDialogText(language) : std::string());
    buttonKey = "wheel_fortune_play";
  }
  ui::SetText(*bodyText, std::move(body));
  ui::SetText(*primaryButton->label, ui::Text(buttonKey));
}

bool EventsDialog::IsBallsActive() const {
  WeeklyEventsState& state = State();
  return state.IsCurrentObjectsFoundMoreOrEqualAmountObjectsForFinish() ||
         (_eventsDialogType == EventsDialogType::FinishEvent && state.IsAnyAvailableGetGift());
}

void EventsDialog::ReInitProgress() {
  WeeklyEventsState& state = State();
  const int goal = state.AmountObjectsForFinish();
  // A negative index means that no gift is awaited: the bar then stands full at once with the goal
  // as its number, and ToCurrentPositionProgress leaves it alone. Otherwise both start at 0 and
  // wait for that run.
  _isToAnimation = state.GetCurrentAwaitGiftIndex() >= 0;
  _progressTween.Kill();
  if (_isToAnimation) {
    progressBar->SetValue(0);
    ui::SetText(*progressText, ui::Literal(0));
  } else {
    progressBar->SetValue(1);
    ui::SetText(*progressText, ui::Literal(goal));
  }
  ReInitItems();
  fingerAnimation->GetNode().SetAlpha(0);
}

void EventsDialog::ReInitItems() {
  for (const Ref<ProgressItemView>& view : _progressItemViews) {
    // The boxes of the last opening go back before new ones are popped. The chest is not among
    // them, as it does not come from the pool.
    if (view) view->ReturnInPool();
  }
  _progressItemViews.clear();

  WeeklyEventsState& state = State();
  const WeeklyEventsListItem* item = state.WeeklyEventsListItem();
  // The chest is kept from one opening to the next: without an event it has no step to stand for.
  _chest->GetNode().SetActive(item != nullptr);
  if (!item) return;
  const auto& steps = item->ElementEventProgressBars;
  const int goal = state.AmountObjectsForFinish();
  const int found = state.CurrentObjectsFound();
  const float start = -kBarWidth / 2;
  // Turns a threshold into a place on the bar: with a goal of 200, a step at 50 stands at -220 +
  // 440 / 200 * 50 = -110. Thresholds above the goal stop at the right end, and a goal of 0 puts
  // everything at the left one.
  const auto xOf = [&](int threshold) {
    return goal > 0 ? start + kBarWidth / static_cast<float>(goal) * static_cast<float>(std::min(threshold, goal))
                    : start;
  };
  const auto place = [](ProgressItemView& view, std::string name, float x) -> ProgressItemView& {
    view.GetNode().SetName(std::move(name));
    view.GetNode().SetPosition(Vec2(x, 0));
    return view;
  };
  std::vector<float> placed;
  for (size_t i = 0; i + 1 < steps.size(); ++i) {
    if (state.IsGetGiftIndex(i)) {
      // A taken step keeps an empty entry, so that an index in this list is still the index of the
      // step. GetProgressItemView depends on that.
      _progressItemViews.emplace_back();
      continue;
    }
    const float x = xOf(steps[i].CurrentPoint);
    ProgressItemView& view = place(_pool->Pop(*boxesNode), fmt::format("Gift{}", i), x);
    // Only a reached step answers a press. The last box before the chest is violet: with four
    // steps, that is index 2.
    view.ReInit(steps[i].CurrentPoint, found >= steps[i].CurrentPoint, i,
                i + 2 == steps.size() ? BoxSkeletonType::VioletGift : BoxSkeletonType::YellowGift, false, *this);
    _progressItemViews.emplace_back(&view);
    placed.push_back(x);
  }
  const size_t last = steps.size() - 1;
  const bool lastTaken = state.IsGetGiftIndex(last);
  ProgressItemView& chest = *_chest;
  // The chest can be pressed when it is reached and not yet taken; once taken, it stands open.
  chest.ReInit(steps[last].CurrentPoint, found >= steps[last].CurrentPoint && !lastTaken, last, BoxSkeletonType::Chest,
               lastTaken, *this);
  _chest = &chest;

  // Boxes that stand too close shrink together, and so do their numbers.
  float gap = kBarWidth;
  // Starts one box width left of the bar, so a first box at the very start has a gap of exactly 84
  // and does not force a shrink.
  float previous = start - kDefaultWidthGift;
  for (const float x : placed) {
    gap = std::min(gap, x - previous);
    previous = x;
  }
  // The last box must also keep its distance from the right end of the bar.
  gap = std::min(gap, kBarWidth / 2 - previous);
  float need = kDefaultWidthGift;
  // A number wider than 84 raises the room needed by every box, so that long numbers do not run
  // into each other.
  for (const Ref<ProgressItemView>& view : _progressItemViews) {
    if (view) need = std::max(need, view->TextWidth());
  }
  need = std::max(need, chest.TextWidth());
  // A gap of 42 with a need of 84 gives 0.5. Two boxes on the same spot have no gap, which counts
  // as 1 to keep the scale above zero.
  const float scale = gap < need ? std::max(gap, 1.f) / need : 1;
  for (const Ref<ProgressItemView>& view : _progressItemViews) {
    if (view) view->ChangeScaleGift(scale, false);
  }
  // The chest's number follows the others, while its box stays as large as before.
  chest.ChangeScaleGift(scale, true);
}

ProgressItemView* EventsDialog::GetProgressItemView(size_t index) const {
  // The list is one shorter than the steps, so the last step's index falls past its end and gives
  // the chest. The result is null for a step taken before the window opened.
  if (index < _progressItemViews.size()) return _progressItemViews[index] ? &*_progressItemViews[index] : nullptr;
  return _chest ? &*_chest : nullptr;
}

ShowEventsDialogAnimation* EventsDialog::OpeningAnimation() const {
  const WeeklyEventsListItem* item = State().WeeklyEventsListItem();
  // Only a starting event has an opening of its own, and only when one of the animations bears its
  // id. Null leads Show to the usual way in.
  if (_eventsDialogType != EventsDialogType::StartEvent || !item) return nullptr;
  for (const Ref<ShowEventsDialogAnimation>& animation : showEventsDialogAnimations) {
    if (animation && animation->eventId == item->EventId) return animation.Get();
  }
  return nullptr;
}

void EventsDialog::Show() {
  // All are hidden first, so that nothing is left visible from another event.
  for (const Ref<ShowEventsDialogAnimation>& animation : showEventsDialogAnimations) animation->SetVisible(false);
  if (ShowEventsDialogAnimation* animation = OpeningAnimation()) {
    // The animation takes the place of `Dialog::Show`: the window is prepared here, and FinishShow
    // runs when the animation reports its end.
    PreShow(false);
    animation->Play(WhileAlive(this, [this] { FinishShow(); }), *panel, *background);
    return;
  }
  WeeklyEventsState& state = State();
  if (IsBallsActive()) AudioManager::Play(SoundType::RouletteStopJackpot);
  AudioManager::Play(SoundType::MvPopUpOrderIn);
  const WeeklyEventsListItem* item = state.WeeklyEventsListItem();
  // The fireworks belong to a goal whose last gift is still to be taken; opening the window after
  // that stays quiet.
  if (item && state.IsCurrentObjectsFoundMoreOrEqualAmountObjectsForFinish() &&
      !state.IsGetGiftIndex(item->ElementEventProgressBars.size() - 1)) {
    PlayFireworks();
  }
  Dialog::Show();
}

void EventsDialog::PlayFireworks() {
  // Starts still waiting from an earlier call are cancelled, or both sets would go off together.
  StopFireworks();
  for (const Burst& burst : kBursts) {
    _fireworks.push_back(tween::After(this, burst.delay, [this, burst] {
      auto& firework = frame::SharedPool<presentation::FireworkAnimation>().Pop(*fireworkParent);
      // A pooled burst keeps the place of its last use elsewhere.
      firework.GetNode().SetPosition(burst.at);
      firework.GetNode().SetSize(Vec2(burst.size, burst.size));
      firework.PlayAnimation();
    }));
  }
}

void EventsDialog::StopFireworks() {
  // Cancels the delayed starts; a burst that has already been popped is not reached from here.
  for (Tween& burst : _fireworks) burst.Kill();
  _fireworks.clear();
}

void EventsDialog::ToCurrentPositionProgress() {
  WeeklyEventsState& state = State();
  const events_rules::Progress progress =
      events_rules::ProgressOf(state.CurrentObjectsFound(), state.AmountObjectsForFinish());
  if (progress.shown <= 0 || !_isToAnimation) return;
  const int c = progress.shown;
  // The time grows with the distance: half the bar takes 440 * 0.5 * 0.005 = 1.1 seconds, and the
  // full bar 2.2.
  const float seconds = kBarWidth * progress.share * kDefaultStep;
  _progressTween.Kill();
  _progressTween =
      Timeline(this)
          .Append(progressBar->AnimateTo(progress.share, seconds).SetEase(Ease::InOutQuad))
          .Join(tween::Value(this, 0, static_cast<float>(c), seconds,
                             [this](float value) { ui::SetText(*progressText, ui::Literal(static_cast<int>(value))); }))
          .AppendCallback([this, c] {
            // The running number is cut down to a whole one at each step, so the exact count is
            // written once more at the end.
            ui::SetText(*progressText, ui::Literal(c));
            if (!State().IsAnyAvailableGetGift()) return;
            const WeeklyEventsListItem* item = State().WeeklyEventsListItem();
            if (!item) return;
            for (size_t i = 0; i < item->ElementEventProgressBars.size(); ++i) {
              ProgressItemView* view = GetProgressItemView(i);
              // Boxes that cannot be pressed stay still, so breathing marks just the gifts that
              // are ready.
              if (view && view->IsOnClick()) view->StartPunchLoop();
            }
            PlayAnimationFinger(0);
          });
}

void EventsDialog::PlayAnimationFinger(size_t fromStep) {
  WeeklyEventsState& state = State();
  const WeeklyEventsListItem* item = state.WeeklyEventsListItem();
  if (!item) return;
  const auto& steps = item->ElementEventProgressBars;
  // Looks for the next reached step whose gift is untaken, taps it, fades, waits and then carries
  // on from the step after it. With steps 0 and 2 ready, the finger visits 0, passes over 1,
  // visits 2 and stops; it does not begin again.
  for (size_t i = fromStep; i < steps.size(); ++i) {
    ProgressItemView* view = GetProgressItemView(i);
    if (!view || state.IsGetGiftIndex(i) || steps[i].CurrentPoint > state.CurrentObjectsFound()) continue;
    Node& finger = fingerAnimation->GetNode();
    finger.SetWorldPosition(view->BoxNode().WorldRect().Center() + Vec2(18, -34));
    finger.SetAlpha(1);
    fingerAnimation->Play("tap");
    // `_fingerTour` holds the current stop only and is replaced at each one, so killing it ends
    // the whole tour.
    _fingerTour = Timeline(this)
                      .AppendInterval(fingerAnimation->ClipLength("tap"))
                      .Append(tween::Fade(finger, 0, kFade))
                      .AppendInterval(kIntervalAnimationFinger)
                      .AppendCallback([this, i] { PlayAnimationFinger(i + 1); });
    return;
  }
}

void EventsDialog::ClearProgress() {
  StopFireworks();
  _progressTween.Kill();
  _fingerTour.Kill();
  fingerAnimation->GetNode().SetAlpha(0);
  for (const Ref<ProgressItemView>& view : _progressItemViews) {
    if (view) view->StopPunchLoop();
  }
  if (_chest) _chest->StopPunchLoop();
}

void EventsDialog::OnClick() {
  if (dialogs::Host().IsProcessing() || _isTaking) return;
  // Marks the close as the player's own choice, which makes ShouldTakeGiftsOnClose answer yes
  // whatever the kind of window.
  _isOnClick = true;
  Close(false);
}

void EventsDialog::CloseAtFinish() {
  // Works like a press on the button but does not ask whether the host is busy. Close still turns
  // it away while a gift is being taken.
  _isOnClick = true;
  Close(false);
}

bool EventsDialog::HasUntakenReachedGift() const { return State().IsAnyAvailableGetGiftState(); }

bool EventsDialog::ShouldTakeGiftsOnClose() const {
  WeeklyEventsState& state = State();
  // A close without the button takes gifts only in the finishing window, or when the goal is
  // reached and something is waiting. In other cases the gifts stay untaken in the state.
  return _isOnClick || _eventsDialogType == EventsDialogType::FinishEvent ||
         (state.IsAnyAvailableGetGift() && state.IsCurrentObjectsFoundMoreOrEqualAmountObjectsForFinish());
}

bool EventsDialog::CanClose() const {
  // Not while a gift is being taken; and the event's end is the last chance to take what was won, so the back key
  // does not throw it away.
  if (_isTaking) return false;
  return _eventsDialogType != EventsDialogType::FinishEvent || !HasUntakenReachedGift();
}

void EventsDialog::Close(bool fromController) {
  // A close that comes from the controller takes no gifts and goes straight to the base class.
  if (!fromController) {
    if (_isTaking) return;
    if (ShouldTakeGiftsOnClose() && HasUntakenReachedGift()) {
      // Set before the first gift, so that neither a press nor another close can start a second
      // round. It is cleared just before the real close, because CanClose refuses while it is set.
      _isTaking = true;
      GetGifts(0, WhileAlive(this, [this] {
                 _isTaking = false;
                 Dialog::Close(false);
               }));
      return;
    }
  }
  Dialog::Close(fromController);
}

void EventsDialog::GetGifts(size_t indexProgressItem, Action callbackFinish) {
  WeeklyEventsState& state = State();
  const WeeklyEventsListItem* item = state.WeeklyEventsListItem();
  // Stops at the first step that is not reached, which relies on the steps being in rising order.
  // With steps at 10, 30 and 60 and 35 objects found, it goes through the first two and then runs
  // the callback.
  if (!item || indexProgressItem >= item->ElementEventProgressBars.size() ||
      item->ElementEventProgressBars[indexProgressItem].CurrentPoint > state.CurrentObjectsFound()) {
    if (callbackFinish) callbackFinish();
    return;
  }
  // The next step starts only from this callback, so the presentations follow one another.
  GetGift(indexProgressItem, WhileAlive(this, [this, indexProgressItem, callbackFinish = std::move(callbackFinish)] {
            GetGifts(indexProgressItem + 1, callbackFinish);
          }));
}

void EventsDialog::GetGift(size_t indexProgressItem, Action callbackFinish) {
  WeeklyEventsState& state = State();
  const WeeklyEventsListItem* item = state.WeeklyEventsListItem();
  ProgressItemView* view = GetProgressItemView(indexProgressItem);
  // A gift already taken is no error: the callback runs at once, and so GetGifts passes over such
  // steps.
  if (!item || indexProgressItem >= item->ElementEventProgressBars.size() || state.IsGetGiftIndex(indexProgressItem) ||
      !view) {
    if (callbackFinish) callbackFinish();
    return;
  }
  // The step and the id are copied before the state is changed below, so what follows does not
  // depend on `item`.
  const ElementEventProgressbar step = item->ElementEventProgressBars[indexProgressItem];
  const std::string eventId = item->EventId;
  const bool isLast = indexProgressItem + 1 == item->ElementEventProgressBars.size();
  // The presentation starts from where the box stands now, at its present width. Only the chest is
  // sent back there at the end.
  const economy::BoxOrigin origin{.position = view->BoxNode().WorldRect().Center(),
                                  .width = view->BoxNode().WorldRect().Width(),
                                  .isReturnToStartPosition = isLast};
  const BoxSkeletonType kind = view->BoxKind();
  // The step is marked taken in the frame that credits its gift, so that nothing is paid twice.
  state.SetGetGiftIndex(indexProgressItem, true);
  view->Hide();
  // The gift is credited before anything is shown, so it is not lost if its presentation is cut
  // short.
  economy::Remuneration().ApplyGift(step.GiftsPlace, analytics::ResourceType::Ignore);
  const Ref<ProgressItemView> shown = view;
  // Stored before the presentation is asked for, so that an end reported at once already finds it.
  // The chest comes back open, while the other boxes stay faded out.
  _afterPresentation = [shown, isLast, callbackFinish = std::move(callbackFinish)] {
    if (isLast && shown) shown->ShowMoment();
    if (callbackFinish) callbackFinish();
  };
  _presentationFrames = 0;
  _presentationSeen = false;
  economy::Remuneration().Show(kind, step.GiftsPlace, WhileAlive(this, [this] { FinishPresentation(); }), origin,
                               step.CollectionId);
  analytics::WeeklyEventGetGiftReportEvent::Send(eventId, static_cast<int>(indexProgressItem));
}

void EventsDialog::FinishPresentation() {
  // The member is emptied before the call, because the call may begin the next gift and fill it
  // again. It also makes the step finish once, even if both the presentation and Update report the
  // end.
  if (Action after = std::exchange(_afterPresentation, {})) after();
}

void EventsDialog::Update() {
  if (!_afterPresentation) return;
  // Should another presentation take the box's place before it is done, the next gift does not wait for ever.
  if (economy::Remuneration().IsActivity()) {
    // Having been seen once, the presentation counts as over as soon as the activity stops. If it
    // is never seen, the 31st frame of waiting ends it.
    _presentationSeen = true;
  } else if (_presentationSeen || ++_presentationFrames > kPresentationPatienceFrames) {
    FinishPresentation();
  }
}

void EventsDialog::GetGiftOnClickGift(size_t indexProgressItem) {
  // One gift at a time: the presentation shows one box, and a second would take the first one's place.
  if (_isTaking) return;
  // Held until the presentation is over, which also blocks the button and closing in the meantime.
  _isTaking = true;
  GetGift(indexProgressItem, WhileAlive(this, [this] {
            _isTaking = false;
            // One gift fewer may be waiting now, and both the body and the button's label depend
            // on that.
            ReInitTexts();
          }));
}

}  // namespace morvane::engagement
