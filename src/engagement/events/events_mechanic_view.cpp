/*
 * Draws the event's button on the game screen or in the kitchen and reminds the player of a gift
 * that can be taken. The tracker's answer decides whether it shows, through ReInit, while
 * ReInitProgress sets the bar and the light from WeeklyEventsState. The reminder is a loop of
 * flags worked off in Update: StartAnimation or ActivatePunchAtMoment asks for a punch, Update
 * starts it at a free moment, and HideFinger asks again after a pause. Initialized has to run
 * before the button takes part, since it hides everything and subscribes.
 */
#include "engagement/events/events_mechanic_view.h"

#include <algorithm>

#include "dialogs/host/dialog_controller.h"
#include "dialogs/tutorials/tutorial_dialog.h"
#include "engagement/events/events_documents.h"
#include "engagement/events/events_logic_mechanic.h"
#include "engagement/events/events_reports.h"
#include "engagement/events/weekly_events_state.h"
#include "engine/gfx/image.h"
#include "engine/rig/rig.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "frame/registry/manager_singletons.h"
#include "mechanics/board/board_access.h"
#include "mechanics/ranks/skill_points_logic_mechanic.h"
#include "mechanics/ranks/skill_points_views.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/vfx/vfx_manager.h"
#include "puzzle/mechanics/mechanics_manager.h"
#include "puzzle/state/game_state_process.h"
#include "ui/button.h"
#include "ui/widgets.h"

namespace morvane::engagement {
namespace {

using presentation::AudioManager;
using presentation::SoundType;

constexpr float kFade = 0.3f;
constexpr float kDefaultIconScale = 1;
constexpr float kPunchScale = 0.25f;
constexpr float kPunchDuration = 0.8f;
constexpr float kDelayFinger = 6;
constexpr float kGameScreenWait = 1;
// Seconds of the bar's animation for each hundredth of its length.
constexpr float kStepPerHundredth = 0.005f * 96 / 100;

std::vector<Ref<EventsMechanicView>>& KitchenButtons() {
  static std::vector<Ref<EventsMechanicView>> buttons;
  return buttons;
}

WeeklyEventsState& State() { return WeeklyEventsState::Instance(); }

}  // namespace

std::vector<EventsMechanicView*> EventsMechanicView::Kitchen() {
  // Destroyed buttons leave empty references, which are dropped here, so the pointers handed out
  // are not null. They are for use at once, not for keeping.
  std::erase_if(KitchenButtons(), [](const Ref<EventsMechanicView>& button) { return !button; });
  std::vector<EventsMechanicView*> buttons;
  for (const Ref<EventsMechanicView>& button : KitchenButtons()) buttons.push_back(&*button);
  return buttons;
}

// Everything is hidden before the subscription, because the tracker answers inside that call and
// may show the button straight away.
void EventsMechanicView::Initialized() {
  GetNode().SetAlpha(0);
  fingerAnimation->GetNode().SetAlpha(0);
  lightCanvasGroup->SetAlpha(0);
  lightCanvasGroup->SetActive(false);
  _isActivityLight = false;
  _isActivity = false;
  button->SetInteractable(false);
  GetNode().SetTakesInput(false);
  if (!_isGameScreen) KitchenButtons().push_back(this);
  if (_isSubscribed) return;
  _isSubscribed = true;
  EventsLogicMechanic::Tracker().AddActionChangeState(this, [this](bool isActivity) { ReInit(isActivity); });
}

void EventsMechanicView::OnStart() {
  if (!isUpdateAnchoredPositionOfSkillPoints) return;
  // The screen moves its other buttons below the safe area as it starts, perhaps after this one: the place is taken
  // in the first update, when every start is through.
  _isPlaceDue = true;
  frame::Services()
      .MechanicsManager()
      .GetMechanic<mechanics::SkillPointsLogicMechanic>()
      .ChangeStateAllAmount.Subscribe(this, [this] { FollowSkillPoints(); });
}

// Runs from the first update or from a change of the ranks, whichever comes first; either way the
// due place is settled.
void EventsMechanicView::FollowSkillPoints() {
  _isPlaceDue = false;
  mechanics::SkillPointsAllKitchenView::UpdateAnchoredPosition(GetNode(), anchoredPositions);
}

void EventsMechanicView::OnDestroy() {
  _isDestroyed = true;
  _isPunch = false;
}

void EventsMechanicView::HideStartScreen() {
  // A kitchen on its way out no longer follows the event.
  _isPunch = false;
  if (!_isSubscribed) return;
  _isSubscribed = false;
  EventsLogicMechanic::Tracker().RemoveActionChangeState(this);
}

// The button shows just when the event is on and its header picture is at hand. Without the
// picture it stays hidden even for a true answer, until the tracker answers again.
void EventsMechanicView::ReInit(bool isActivity) {
  std::optional<Sprite> sprite;
  const WeeklyEventsListItem* item = State().WeeklyEventsListItem();
  if (item && EventsLogicMechanic::Tracker().TrackEventStateType() == TrackStateEvents::TrackStateType::Activity) {
    sprite = EventsSpriteCache::Instance().GetSprite(item->EventId, item->EventItemHeaderImage);
  }
  if (sprite) {
    iconImage->SetSprite(*sprite);
    ReInitProgress(false, false);
  }
  ShowOrHide(isActivity && sprite.has_value());
}

void EventsMechanicView::ShowOrHide(bool isActivity) {
  if (_isActivity == isActivity) return;
  _isActivity = isActivity;
  // Input follows the new state at once, so a button that is still fading out no longer takes
  // clicks.
  button->SetInteractable(isActivity);
  GetNode().SetTakesInput(isActivity);
  _show.Kill();
  _show = tween::Fade(GetNode(), isActivity ? 1 : 0, kFade).SetEase(Ease::OutQuad);
}

void EventsMechanicView::ChangeStateLight(bool isActivity) {
  // Set ahead of the early return, so the badge is right even when the light does not change.
  badge->SetText(isActivity ? "!" : "");
  if (_isActivityLight == isActivity) return;
  _isActivityLight = isActivity;
  _light.Kill();
  if (isActivity) {
    lightCanvasGroup->SetActive(true);
    lightCanvasGroup->SetAlpha(0);
    _light = tween::Fade(lightCanvasGroup, 1, kFade).SetEase(Ease::OutQuad);
  } else {
    _light = tween::Fade(lightCanvasGroup, 0, kFade).SetEase(Ease::OutQuad).OnComplete(this, [this] {
      lightCanvasGroup->SetActive(false);
    });
  }
}

void EventsMechanicView::ReInitProgress(bool isAnimation, bool isSound) {
  WeeklyEventsState& state = State();
  const WeeklyEventsListItem* item = state.WeeklyEventsListItem();
  const int g = state.GetCurrentAwaitGiftIndex();
  // An index of -1 means that no gift is awaited; together with a reached goal it swaps the
  // progress group for the success group.
  const bool done = g == -1 && state.IsCurrentObjectsFoundMoreOrEqualAmountObjectsForFinish();
  _groups.Kill();
  _groups = Timeline(this)
                .Append(tween::Fade(progressCanvasGroup, done ? 0 : 1, kFade).SetEase(Ease::InQuad))
                .Join(tween::Fade(successCanvasGroup, done ? 1 : 0, kFade).SetEase(Ease::InQuad));
  ChangeStateLight(state.IsAnyAvailableGetGift());
  if (done || !item) return;
  int amount = 1;
  int current = 1;
  const auto& steps = item->ElementEventProgressBars;
  if (g >= 0 && g < static_cast<int>(steps.size())) {
    if (isSound) AudioManager::Play(SoundType::SfxProgressBarClick);
    // The bar measures the current step alone. With steps at 10 and 25, index 1 and 16 found,
    // amount is 15 and current 6, so the bar stands at 0.4; finds beyond the step are capped at a
    // full bar.
    const int previous = g == 0 ? 0 : steps[static_cast<size_t>(g) - 1].CurrentPoint;
    amount = steps[static_cast<size_t>(g)].CurrentPoint - previous;
    current = std::min(amount, state.CurrentObjectsFound() - previous);
  }
  // Nothing found towards the step yet is an empty bar, not the bar's start.
  const float value = current <= 0 || amount <= 0 ? 0 : std::clamp(static_cast<float>(current) / amount, 0.f, 1.f);
  _progress.Kill();
  if (!isAnimation) {
    progress->SetValue(value);
  } else {
    // The time follows the distance: a move from 0.2 to 0.7 takes 50 * 0.0048 = 0.24 seconds.
    _progress = progress->AnimateTo(value, std::abs(value - progress->Value()) * 100 * kStepPerHundredth)
                    .SetEase(Ease::InOutQuad);
  }
}

void EventsMechanicView::OnClick() {
  _onClickAction.Raise();
  const WeeklyEventsListItem* item = State().WeeklyEventsListItem();
  EventsLogicMechanic::Tracker().ShowEventsDialog({});
  WeeklyEventButtonClickReportEvent::Send(_nameReportEventOnClick, item ? item->EventId : "");
}

Vec2 EventsMechanicView::IconWorldPosition() const { return iconNode->WorldRect().Center(); }

// The kitchen's button asks for its punch at once. The game screen's counts down a second first;
// -1 means that no wait is running.
void EventsMechanicView::StartAnimation() {
  fingerAnimation->GetNode().SetAlpha(0);
  _isPunch = true;
  if (_isGameScreen) {
    _startWait = kGameScreenWait;
  } else {
    _startWait = -1;
    _isActivationPunch = true;
  }
}

void EventsMechanicView::ActivatePunchAtMoment() {
  // A reminder under way is not interrupted; the new request is dropped, not kept.
  if (_isBlockActivationPunch) return;
  _isActivationPunch = true;
  _animationWithoutFinger = true;
}

bool EventsMechanicView::IsAvailablePunch() const {
  const frame::ManagerSingletons& services = frame::Services();
  const auto* vfx = services.Find<presentation::VfxManager>();
  const auto* host = services.Find<dialogs::DialogController>();
  if (!host || (vfx && vfx->IsActivityRemuneration()) || host->IsProcessing()) return false;
  // With a dialog open, the button may move just for the event's own tutorial, and then only if
  // that is on top of the stack.
  if (!host->ActivityDialog()) return true;
  const dialogs::TutorialDialog* tutorial = dialogs::OpenTutorialDialog();
  return tutorial && host->StackDialogPeek() == tutorial &&
         tutorial->CurrentTutorialTypeDialog() == dialogs::TutorialTypeDialog::Event;
}

void EventsMechanicView::Update() {
  if (_isPlaceDue) FollowSkillPoints();
  if (!_isPunch || !_isActivity) return;
  if (_startWait >= 0) {
    _startWait -= world::DeltaTime();
    if (_startWait >= 0) return;
    const auto* host = frame::Services().Find<dialogs::DialogController>();
    const bool free = host && !host->ActivityDialog() && frame::Services().Find<puzzle::GameController>() &&
                      mechanics::Play().GameActivity();
    if (!free) {
      // Held at zero, so the next update tests again instead of waiting another second.
      _startWait = 0;
      return;
    }
    _startWait = -1;
    _isActivationPunch = true;
  }
  if (!_isActivationPunch || !IsAvailablePunch()) return;
  // The request is kept until the moment is free and then used up, even if there is no gift to
  // remind of.
  _isActivationPunch = false;
  if (State().IsAnyAvailableGetGift()) Punch();
}

void EventsMechanicView::Punch() {
  if (_isDestroyed) return;
  _isBlockActivationPunch = true;
  AudioManager::Play(SoundType::MvSfxButterflyGiftReady);
  _punch.Kill();
  // A punch killed halfway may leave the icon scaled, so the next one starts from the default
  // size.
  iconNode->SetScale(kDefaultIconScale);
  const bool withoutFinger = std::exchange(_animationWithoutFinger, false);
  Timeline timeline = Timeline(this).Append(
      tween::PunchScale(iconNode, Vec2(kPunchScale), kPunchDuration, 5, 1).SetEase(Ease::InOutQuad));
  if (withoutFinger) {
    // With no finger to wait for, the block ends with the punch, and no repeat is asked for.
    timeline.AppendCallback([this] { _isBlockActivationPunch = false; });
  } else {
    // The finger comes 0.32 seconds in (0.4 * 0.8), while the icon still moves.
    timeline.InsertCallback(0.4f * kPunchDuration, [this] {
      // A finger that cannot show now leaves the reminder blocked until the loop starts again.
      if (!IsAvailablePunch()) return;
      _finger.Kill();
      fingerAnimation->GetNode().SetAlpha(1);
      fingerAnimation->Play("tap");
      _finger = tween::After(this, fingerAnimation->ClipLength("tap"), [this] { HideFinger(); });
    });
  }
  _punch = timeline;
}

void EventsMechanicView::HideFinger() {
  _finger = Timeline(this)
                .Append(tween::Fade(fingerAnimation->GetNode(), 0, kFade).SetEase(Ease::OutQuad))
                .AppendCallback([this] { _isBlockActivationPunch = false; })
                .AppendInterval(kDelayFinger)
                .AppendCallback([this] {
                  // Unblocked as the finger has faded, the loop asks for its next punch six
                  // seconds later, unless it was stopped or another reminder is running by then.
                  if (_isPunch && !_isBlockActivationPunch) _isActivationPunch = true;
                });
}

}  // namespace morvane::engagement
