/*
 * Runs a visitor's whole stay: a wait, a draw, the flight onto a free cell, the flight from there
 * to the side button, and the way out. AwakeCall starts DelayActivateMechanic, which draws and
 * hands over to FirstStepFly; later Use, or FlyToOpen on the next level, goes through
 * FlyBaseMechanicView to Arrive, and FlyAway ends the stay. The steps share `_retentionMechanic`,
 * set by the draw and null once the visitor is gone, so delayed steps check it before they go on.
 * Two flags carry unfinished work to another level: `_isFirstStepFly` for a visitor that found no
 * free cell, `_isFlyToOpen` for one whose flight to the button was put off.
 */
#include "engagement/visitors/retention_logic_mechanic.h"

#include "dialogs/host/dialog_controller.h"
#include "engagement/trains/easy_start_mechanic_data.h"
#include "engagement/trains/train_logic_mechanic.h"
#include "engagement/visitors/bug_mechanic.h"
#include "engagement/visitors/retention_mechanic_view.h"
#include "engagement/visitors/visitors_reports.h"
#include "engine/task/waits.h"
#include "engine/tween/tweens.h"
#include "engine/util/random.h"
#include "frame/registry/manager_singletons.h"
#include "frame/startup/application_controller.h"
#include "frame/startup/async_steps.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "frame/world/town.h"
#include "mechanics/board/board_access.h"
#include "presentation/audio/audio_manager.h"
#include "puzzle/flow/game_controller.h"
#include "puzzle/grid/letter_view.h"
#include "puzzle/grid/salver_words.h"
#include "puzzle/levels/level_description.h"
#include "puzzle/mechanics/animation_skeleton_view.h"
#include "puzzle/mechanics/board_holders.h"
#include "puzzle/mechanics/mechanics_manager.h"
#include "puzzle/state/game_state_process.h"
#include "puzzle/state/level_state.h"
#include "remote/config/remote_configs_manager.h"

namespace morvane::engagement {
namespace {

using puzzle::Mechanic;

constexpr float kHideSeconds = 0.5f;

// An include level of 0 or less switches visitors off. Otherwise the stored level plus one has to
// reach it: with an include level of 5, visitors start at a stored level of 4.
bool IsVisitorsLevel() {
  const int includeLevel = kIncreaseSessionMechList.Data()->MechanicIncludeLvlValue();
  return includeLevel > 0 && frame::Prefs::Instance().CurrentLevel() + 1 >= includeLevel;
}

// Without a game controller this is false, so the waits that poll it simply go on waiting.
bool PlayActive() {
  auto* game = frame::Services().Find<puzzle::GameController>();
  return game && game->GameStateProcess().GameActivity();
}

float WorldDistance(Vec2 from, Vec2 to) { return glm::length(to - from) / kWorldUnit; }

// Only the second and third points of the path go to the tween. Both callers have the node
// standing at `start` when they ask.
std::vector<Vec2> PathPoints(Vec2 start, Vec2 finish, bool isSemicircleLeft, float distance) {
  const auto points = visitor_rules::FlightPath(start, finish, isSemicircleLeft, distance);
  return {points[1], points[2]};
}

}  // namespace

RetentionLogicMechanic::RetentionLogicMechanic(RetentionMechanicView& button, Node& startRight, Node& startLeft)
    : _retentionMechanicView(button), _startPositionForMechanic{startRight, startLeft} {}

// The text ties a cell to its country, town, level version and position, so the same position in
// another level gives another text.
std::string RetentionLogicMechanic::InfoOf(const puzzle::Cell& cell) {
  const puzzle::LevelState& level = mechanics::Level();
  const frame::Town& town = *level.CurrentTownGame;
  return visitor_rules::PlacementText(town.CurrentCountry().Id(), town.Id(), level.LevelDescription->Version,
                                      cell.Position);
}

Task<> RetentionLogicMechanic::AwakeCall(frame::BreakerHelper& breaker) {
  RetentionMechanicFailRepeatNumberReportEvent::Send();
  _isFirstLoading = frame::Services().ApplicationController().FirstLoading();
  const auto document = kIncreaseSessionMechList.Data();
  const int64_t delay = _isFirstLoading ? document->FirstSessionParamsValue().FirstSessionActivateTimeSec
                                        : document->MechanicAppearTimeSecValue();
  // Spawned and not awaited, as the delay may be long and would hold this call back.
  // `_isFirstLoading` stays set until Arrive, so the first visitor's countdown also knows that it
  // is in the first session.
  Spawn(this, DelayActivateMechanic(static_cast<float>(delay)));
  co_await breaker.Await();
}

Task<> RetentionLogicMechanic::DelayActivateMechanic(float delayActivate) {
  auto* self = this;
  // One wait at a time: a retry while an earlier wait is pending would bring a second visitor.
  if (self->_isActivationPending) co_return;
  self->_isActivationPending = true;
  // The document is read afresh, as a fetch may bring another; while it switches visitors off, none comes.
  co_await Until(IsVisitorsLevel);
  co_await Delay(delayActivate);
  // The level is asked again, as the remote values may have come in meanwhile; and a running weekly event has the
  // board to itself, so the visitor waits until its watch is idle.
  co_await Until([] {
    return IsVisitorsLevel() && PlayActive() && !dialogs::Host().ActivityDialog() &&
           !puzzle::IsBoardHeldByOther(RetentionLogicMechanic::kBoardHolder);
  });
  // Nothing below suspends, so the draw and the placing run in one go. The flag is cleared even if
  // the draw brings nobody, which lets a later call wait and draw again.
  self->_isActivationPending = false;
  const auto document = kIncreaseSessionMechList.Data();
  const AvailableTrainsData& trains = AvailableTrains();
  const RetentionMechanic* drawn = visitor_rules::DrawVisitor(
      document->RetentionMechanics().Entries(), trains.IsActiveInfinity() || trains.Amount() > 0, Random::Shared());
  // A name unknown to the rules stops here. That is why the methods below can dereference
  // Find(_retentionMechanic->Name) without a check.
  if (!drawn || !visitor_rules::Find(drawn->Name)) co_return;
  // The entry is copied into a member and the pointer aims at the copy, since a fetch may replace
  // the document while the visitor is still around.
  self->_entry = *drawn;
  self->_retentionMechanic = &*self->_entry;
  self->FirstStepFly();
}

// Index 0 is the right start and 1 the left, in the order the constructor fills the array. A
// visitor must have been drawn.
Node& RetentionLogicMechanic::StartPoint() const {
  const visitor_rules::Visitor& visitor = *visitor_rules::Find(_retentionMechanic->Name);
  return *_startPositionForMechanic[visitor.animation.LeftStartPoint ? 1 : 0];
}

// Null for a mechanic that is no visitor, or when its service is not registered; callers have to
// check.
BugMechanic* RetentionLogicMechanic::BugOf(Mechanic mechanic) const {
  switch (mechanic) {
    case Mechanic::LadyBug: return frame::Services().Find<LadyBugLogicMechanic>();
    case Mechanic::Butterfly: return frame::Services().Find<ButterflyLogicMechanic>();
    case Mechanic::GoldenButterfly: return frame::Services().Find<GoldenButterflyLogicMechanic>();
    case Mechanic::Train: return frame::Services().Find<TrainRetentionMechanic>();
    default: return nullptr;
  }
}

// The cell takes the visitor and the level is saved before the flight begins, so the flight is
// only show and may be cut short. With no free cell the drawn visitor is kept and only the flag is
// raised; StartLevelLastStep then tries again.
void RetentionLogicMechanic::FirstStepFly() {
  const std::vector<puzzle::LetterView*>& views = mechanics::Grid().LetterViews();
  const std::vector<size_t> free = visitor_rules::FreeCells({views.begin(), views.end()});
  if (free.empty()) {
    _isFirstStepFly = true;
    return;
  }
  _isFirstStepFly = false;
  const visitor_rules::Visitor& visitor = *visitor_rules::Find(_retentionMechanic->Name);
  const visitor_rules::AnimationSetting& setting = visitor.animation;
  // `free` holds indices into `views`: with free cells {3, 7}, a draw of 1 picks views[7].
  puzzle::LetterView& cell =
      *views[free[static_cast<size_t>(Random::Shared().Range(0, static_cast<int>(free.size())))]];
  _generateInfo = InfoOf(cell);
  cell.IndexTypeMechanic = visitor.mechanic;
  cell.ReInitMechanicView(false);
  cell.GetNode().BringToFront();
  mechanics::Level().Save();
  RetentionMechanicShowReportEvent::Send(visitor.mechanic, "show");

  puzzle::BaseMechanicView* view = cell.BaseMechanicView.Get();
  BugMechanic* bug = BugOf(visitor.mechanic);
  // The visitor is already on its cell and saved by now; only the flight is skipped.
  if (!view || !bug) return;
  Node& node = view->GetNode();
  // Kept for later, as FlyToOpen starts from this point and FlyAway returns to it.
  _startPointPosition = StartPoint().WorldPosition();
  // The end of the flight has to be read before the next line moves the node to the start point.
  const Vec2 onCell = node.WorldPosition();
  node.SetWorldPosition(_startPointPosition);
  const float distance = WorldDistance(_startPointPosition, onCell);
  puzzle::AnimationSkeletonView* skeleton = view->AnimationSkeletonView();
  const float duration =
      skeleton ? BugMechanic::FlightSeconds(*skeleton, setting.FlyKey, distance, setting.StepDuration) : 0;
  if (visitor.mechanic != Mechanic::Train) BugMechanic::Face(*view, true);
  if (skeleton) BugMechanic::PlayFly(*skeleton, setting);

  // The callbacks below run later, when the view or its rig may be gone, so they hold Refs and
  // test them. `setting` is captured by reference, so the rules' entry must outlive the flight.
  const Ref<puzzle::AnimationSkeletonView> rig = skeleton;
  const Mechanic mechanic = visitor.mechanic;
  Timeline flight(this);
  if (mechanic == Mechanic::LadyBug || mechanic == Mechanic::Train) {
    flight.AppendCallback(
        [this, duration, &setting] { BugMechanic::PlaySoundForLadyBug(*this, duration, setting.FlyKeySoundType); });
  }
  flight.Append(
      tween::Path(node, PathPoints(_startPointPosition, onCell, false, distance), duration, tween::PathType::CatmullRom)
          .SetEase(Ease::InOutQuad));
  const Ref<puzzle::BaseMechanicView> ref = *view;
  // On landing the handle is dropped first, so that Use has no finished flight to kill. The
  // landing clip then plays once and leads into the idle loop.
  flight.AppendCallback([this, rig, ref, &setting, mechanic] {
    _sequenceFirstFly = {};
    if (mechanic == Mechanic::LadyBug) presentation::AudioManager::Play(setting.ToIdleKeySoundType);
    if (ref && mechanic != Mechanic::Train) BugMechanic::Face(*ref, false);
    if (!rig) return;
    const Ref<puzzle::AnimationSkeletonView> again = rig;
    rig->PlayAnimation(setting.ToIdleKey, false, [again, &setting] {
      if (again) BugMechanic::PlayIdle(*again, setting);
    });
  });
  _sequenceFirstFly = flight;
}

// True means that the view has been taken and is on its way to the button; on false it stays with
// the caller. The first flight is killed at the start because the cell may be opened while the
// visitor is still coming in, and two tweens would then move one node.
bool RetentionLogicMechanic::Use(puzzle::BaseMechanicView& view, Mechanic mechanic, Vec2 startPosition) {
  _sequenceFirstFly.Kill();
  _sequenceFirstFly = {};
  if (!_retentionMechanic) return false;
  // On the grid's last step the flight is put off: the flag makes the next OpenLevel fly a fresh
  // view instead.
  if (mechanics::Grid().IsLastStep(0)) {
    _isFlyToOpen = true;
    return false;
  }
  view.GetNode().SetWorldPosition(startPosition);
  FlyBaseMechanicView(view, mechanic, startPosition, {});
  return true;
}

// The view is remembered for FlyAway. The report and the reset of the fail counter happen at
// take-off, not on landing. If the mechanic's service is missing, nothing happens and `callback`
// does not run.
void RetentionLogicMechanic::FlyBaseMechanicView(puzzle::BaseMechanicView& view, Mechanic mechanic,
                                                 Vec2 /*startPosition*/, Action callback) {
  BugMechanic* bug = BugOf(mechanic);
  if (!bug) return;
  _baseMechanicView = view;
  bug->Use(view, *_retentionMechanicView, WhileAlive(this, [this, callback] { Arrive(callback); }));
  RetentionMechanicActivateReportEvent::Send(mechanic);
  frame::Prefs::Instance().SetRetentionMechanicFailRepeatNumber(0);
}

// Runs as the visitor lands on the button. If the visitor was dismissed during the flight, the
// button is left alone and `callback` is dropped. `_isFirstLoading` is cleared only after both the
// button and the train's countdown have used it.
void RetentionLogicMechanic::Arrive(Action callback) {
  if (!_retentionMechanic) return;
  const visitor_rules::Visitor& visitor = *visitor_rules::Find(_retentionMechanic->Name);
  _retentionMechanicView->ReInit(_isFirstLoading, visitor, *_retentionMechanic);
  if (visitor.mechanic == Mechanic::Train) {
    const auto document = kIncreaseSessionMechList.Data();
    // The train's own limit is given in minutes and the other two values in seconds; the result is
    // in seconds.
    const int64_t seconds =
        visitor_rules::CountdownSeconds(_retentionMechanic->TrainUnlimitMin, _isFirstLoading,
                                        document->FirstSessionParamsValue().FirstSessionMechanicDurationTimeSec,
                                        document->SessionIncreaseTimeSecValue());
    AvailableTrains().ActivateRetentionMechanic(seconds);
  }
  _isFirstLoading = false;
  Call(callback);
}

// While a drawn visitor still waits for a free cell, the button is not opened. Reading
// `_isFlyToOpen` also clears it, so a flight that was put off is flown once.
void RetentionLogicMechanic::OpenLevel(frame::Town& /*town*/) {
  if (_isFirstStepFly) return;
  _retentionMechanicView->OpenLevel();
  if (std::exchange(_isFlyToOpen, false)) Spawn(this, FlyToOpen());
}

// Makes up for the flight that Use put off, with a view from the pool that starts at the side
// point instead of a cell.
Task<> RetentionLogicMechanic::FlyToOpen() {
  auto* self = this;
  co_await Until([] { return PlayActive() && !dialogs::Host().ActivityDialog(); });
  // The visitor may have been dismissed during the wait.
  if (!self->_retentionMechanic) co_return;
  const Mechanic mechanic = visitor_rules::Find(self->_retentionMechanic->Name)->mechanic;
  BugMechanic* bug = self->BugOf(mechanic);
  if (!bug) co_return;
  puzzle::BaseMechanicView& view = bug->Pool().Pop();
  view.GetNode().SetParent(bug->FlightLayer(), Keep::LocalPlace);
  // Set after the change of parent, which keeps the local place and would otherwise shift the view
  // in the world.
  view.GetNode().SetWorldPosition(self->_startPointPosition);
  if (auto* skeleton = view.AnimationSkeletonView()) BugMechanic::PlayFly(*skeleton, bug->Visitor().animation);
  // Arrive runs this after it has started the train's countdown, so the trains are switched on
  // with the countdown already set. Use passes an empty callback instead.
  self->FlyBaseMechanicView(view, mechanic, self->_startPointPosition, [mechanic] {
    if (mechanic != Mechanic::Train) return;
    if (auto* trains = frame::Services().Find<TrainLogicMechanic>()) trains->ActivateByRetentionMechanic();
  });
}

// A visitor that found no free cell is given up and a new one drawn, perhaps of another kind. The
// delay is 0 as the first wait has already been served; if a wait is still pending, the new task
// ends at once.
void RetentionLogicMechanic::StartLevelLastStep() {
  if (_isFirstStepFly && _retentionMechanic) {
    _retentionMechanic = nullptr;
    Spawn(this, DelayActivateMechanic(0));
  }
  _isActivityTimerProcessing = true;
}

void RetentionLogicMechanic::CloseLevel(float /*delay*/, bool isCompleteGame) {
  _retentionMechanicView->StopAnimation();
  // Closing a level that is not complete leaves the timer flag as it was.
  if (isCompleteGame) _isActivityTimerProcessing = false;
}

// Ends the visit in one of three ways. With no view or service, the state is cleared and
// `callback` runs at once. The train fades out, and `callback` does not wait for the fade. The
// others fly back to the start point, and `callback` runs when they get there.
void RetentionLogicMechanic::FlyAway(Action callback, Mechanic mechanic) {
  puzzle::BaseMechanicView* view = _baseMechanicView.Get();
  BugMechanic* bug = BugOf(mechanic);
  if (!view || !bug) {
    _retentionMechanic = nullptr;
    Call(callback);
    return;
  }
  // Cleared before the flight, so a second call during it finds no view and takes the early exit
  // above.
  _baseMechanicView = nullptr;
  if (mechanic == Mechanic::Butterfly || mechanic == Mechanic::GoldenButterfly) {
    // A butterfly went into its button as it landed, and comes out of it again to leave.
    const Vec2 seat = _retentionMechanicView->PointRectTransform().WorldPosition();
    view = &bug->Pool().Pop();
    view->GetNode().SetParent(bug->FlightLayer(), Keep::LocalPlace);
    view->GetNode().SetPlacement(
        Placement{.anchorMin = {0.5f, 0.5f}, .anchorMax = {0.5f, 0.5f}, .sizeDelta = {120, 120}});
    // The world position comes after the placement, which would otherwise move the view off the
    // seat. At a scale of 0.75 the 120-unit square shows as 90 units.
    view->GetNode().SetWorldPosition(seat);
    view->GetNode().SetScale(0.75f);
    view->SetMechanicSpecialState(1);
  }
  const Ref<puzzle::BaseMechanicView> ref = *view;
  if (mechanic == Mechanic::Train) {
    AvailableTrains().DisableRetentionMechanic();
    _retentionMechanic = nullptr;
    view->GetNode().SetParent(bug->FlightLayer(), Keep::WorldPlace);
    tween::Fade(view->GetNode(), 0, kHideSeconds).OnComplete(this, [ref] {
      if (ref) ref->ReturnInPool();
    });
    Call(callback);
    return;
  }
  const visitor_rules::AnimationSetting& setting = bug->Visitor().animation;
  Node& node = view->GetNode();
  // Keeping the world place stops the view from jumping as it changes layers; the flight is
  // measured from there.
  node.SetParent(bug->FlightLayer(), Keep::WorldPlace);
  node.SetAlpha(1);
  node.SetIgnoresParentAlpha(false);
  const Vec2 from = node.WorldPosition();
  const float distance = WorldDistance(from, _startPointPosition);
  const Ref<puzzle::AnimationSkeletonView> rig = view->AnimationSkeletonView();
  Timeline flight(this);
  flight.AppendCallback([ref, rig, &setting] {
    if (ref) BugMechanic::Face(*ref, false);
    if (!rig) return;
    if (setting.ToFlyKeySoundType != presentation::SoundType::Ignore) {
      presentation::AudioManager::Play(setting.ToFlyKeySoundType);
    }
    const Ref<puzzle::AnimationSkeletonView> again = rig;
    rig->PlayAnimation(setting.ToFlyKey, false, [again, &setting] {
      if (again) BugMechanic::PlayFly(*again, setting);
    });
  });
  // Holds the path back until the take-off clip has played; without a rig the flight starts at
  // once.
  flight.AppendInterval(rig ? rig->Duration(setting.ToFlyKey) : 0);
  // StepDuration is the time for one world unit: 8 units at 0.25 s each take 2 s.
  const float duration = distance * setting.StepDuration;
  if (mechanic == Mechanic::LadyBug) {
    flight.AppendCallback(
        [this, duration, &setting] { BugMechanic::PlaySoundForLadyBug(*this, duration, setting.FlyKeySoundType); });
  }
  // The side flag is the opposite of the one used on the way in.
  flight.Append(
      tween::Path(node, PathPoints(from, _startPointPosition, true, distance), duration, tween::PathType::CatmullRom)
          .SetEase(Ease::InOutQuad));
  // The state is cleared before `callback` runs, so the callback already finds no visitor. The
  // view may have gone during the flight, hence the check before it returns to the pool.
  flight.AppendCallback([this, ref, callback] {
    _retentionMechanic = nullptr;
    if (ref) ref->ReturnInPool();
    Call(callback);
  });
}

}  // namespace morvane::engagement
