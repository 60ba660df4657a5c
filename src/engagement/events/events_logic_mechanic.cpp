/*
 * Runs the weekly event in two halves that share WeeklyEventsState. The tracker, made on first
 * use, is passed each frame by the newest mechanic: it starts a scheduled event, picks the window
 * to open and tells the buttons. The mechanic writes items into the grid's cells, then counts each
 * as its letter opens and flies its marker to the button. The halves meet when a window closes:
 * the start window's callback puts items on the board in play, the finish window's takes them off.
 * While the start flag is set nothing is generated, so that window has to come first.
 */
#include "engagement/events/events_logic_mechanic.h"

#include <algorithm>

#include "analytics/reports/resource_type.h"
#include "dialogs/host/dialog_controller.h"
#include "dialogs/tutorials/tutorial_dialog.h"
#include "engagement/events/events_dialog.h"
#include "engagement/events/events_documents.h"
#include "engagement/events/events_mechanic_view.h"
#include "engagement/events/events_reports.h"
#include "engagement/events/events_rules.h"
#include "engagement/events/weekly_events_state.h"
#include "engine/tween/tweens.h"
#include "engine/util/clock.h"
#include "engine/util/random.h"
#include "engine/util/strings.h"
#include "frame/device/hardware_buttons_controller.h"
#include "frame/registry/manager_singletons.h"
#include "frame/screens/screens_controller.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "frame/util/vector3_path.h"
#include "frame/world/town.h"
#include "mechanics/board/board_access.h"
#include "meta/kitchen/kitchen_controller.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/vfx/effects.h"
#include "presentation/vfx/vfx_manager.h"
#include "puzzle/grid/letter_view.h"
#include "puzzle/grid/salver_words.h"
#include "puzzle/levels/level_description.h"
#include "puzzle/mechanics/base_mechanic_view.h"
#include "puzzle/mechanics/board_holders.h"
#include "puzzle/state/game_state_process.h"
#include "puzzle/state/level_state.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/config/remote_values.h"

namespace morvane::engagement {
namespace {

using frame::ScreensState;
using presentation::AudioManager;
using presentation::SoundType;
using puzzle::Mechanic;

constexpr float kFade = 0.3f;
// Seconds of flight per unit of distance.
constexpr float kStepDuration = 0.0011f;
constexpr float kDeviation = 0.25f;
constexpr int kPointsPerSegment = 10;
// Pictures are fetched a few levels before the events begin, so that the first one finds them stored.
constexpr int kBiasMinLevelForLoadSprites = -3;

WeeklyEventsState& State() { return WeeklyEventsState::Instance(); }

// The mechanic constructed last. Update compares itself with it, so that at most one mechanic
// passes the tracker in a frame.
EventsLogicMechanic*& Current() {
  static EventsLogicMechanic* mechanic = nullptr;
  return mechanic;
}

bool IsItem(const puzzle::LetterView* cell) { return cell->IndexTypeMechanic == Mechanic::Events; }

bool IsGameScreen() {
  const auto* screens = frame::Services().Find<frame::ScreensController>();
  return screens && screens->CurrentScreenState() == ScreensState::Game;
}

void FadeIn(puzzle::BaseMechanicView& view) {
  view.GetNode().SetAlpha(0);
  tween::Fade(view.GetNode(), 1, kFade).SetEase(Ease::OutQuad);
}

// The cell lets its marker go, which fades out and goes back to its pool.
void ClearMechanic(puzzle::LetterView& cell, bool isReturnInPool) {
  cell.ClearMechanic();
  if (!isReturnInPool || !cell.BaseMechanicView) return;
  // A second reference is taken before the cell's is emptied, since the fade still needs the
  // marker, while a cell without one can be given a new marker at once.
  Ref<puzzle::BaseMechanicView> marker = cell.BaseMechanicView;
  cell.BaseMechanicView = {};
  marker->GetNode().SetParent(marker->GetNode().Parent() ? *marker->GetNode().Parent() : marker->GetNode(),
                              Keep::WorldPlace);
  tween::Fade(marker->GetNode(), 0, kFade).SetEase(Ease::OutQuad).OnComplete(&*marker, [marker] {
    if (!marker) return;
    marker->GetNode().SetAlpha(1);
    marker->ReturnInPool(true);
  });
}

}  // namespace

EventsLogicMechanic* EventsMechanic() { return Current(); }

EventsLogicMechanic::EventsLogicMechanic(EventsMechanicView& button, Node& flightLayer)
    : BaseMechanicWithPool({.icon = "ui/sparkle", .iconShare = 0.62f}),
      _eventsMechanicView(button),
      _panelForMechanicRectTransform(flightLayer) {
  Current() = this;
}

TrackStateEvents& EventsLogicMechanic::Tracker() {
  static auto* const tracker = new TrackStateEvents;
  return *tracker;
}

// The order matters: the state is reloaded before the cleaning, which spares the running event's
// folder and so must know that event. The button comes last because its subscription may make the
// tracker, whose constructor reads the state and does a first pass.
Task<> EventsLogicMechanic::AwakeCall(frame::BreakerHelper& breaker) {
  co_await BaseMechanicWithPool::AwakeCall(breaker);
  State().Reload();
  EventsSpriteCache::ClearNotUseSprites(*kWeeklyEvents.Data(), State().WeeklyEventsListItem());
  remote::Config().SubscribeEventUpdateChangeStateValuesEvent(this, [this] { LoadSprites(); });
  _eventsMechanicView->Initialized();
}

void EventsLogicMechanic::Update() {
  if (Current() == this) Tracker().Pass();
}

void EventsLogicMechanic::LoadSprites() {
  // With a MinLevel of 10, loading starts at level 7: 10 - 3 = 7, and levels below it return here.
  if (frame::Prefs::Instance().CurrentLevel() < kAllEventsGlobalParams.Data()->MinLevel + kBiasMinLevelForLoadSprites) {
    return;
  }
  const auto document = kWeeklyEvents.Data();
  std::vector<const WeeklyEventsListItem*> items;
  for (const auto& [id, item] : document->EventsData) items.push_back(&item);
  items.push_back(State().WeeklyEventsListItem());
  EventsSpriteCache::Instance().LoadSprite(items);
}

// The value has the form Generate writes: the event's id, a bar and a running number, so "ev|4" is
// item 4 of event ev. A value that does not split into exactly two parts, has no number, or
// belongs to an event other than the running one gives nothing.
std::optional<Sprite> EventsLogicMechanic::GetSprite(const std::string& mechanicValue) {
  const std::vector<std::string> parts = strings::Split(mechanicValue, '|');
  if (parts.size() != 2) return std::nullopt;
  const std::optional<int64_t> index = strings::ParseLong(parts[1]);
  const WeeklyEventsListItem* item = State().WeeklyEventsListItem();
  if (!index || !item || item->EventId != parts[0] || item->EventItemCellImages.empty()) {
    return std::nullopt;
  }
  const auto& cells = item->EventItemCellImages;
  return EventsSpriteCache::Instance().GetSprite(item->EventId, cells[events_rules::PictureOf(*index, cells.size())]);
}

// Items are told apart by looking for the event's id in the cell's value; an empty id spares none.
// With isReturnInPool their markers fade away too, as a board in play needs.
void EventsLogicMechanic::ClearCurrentMechanic(const std::string& exceptNameEvent, bool isReturnInPool) {
  if (!frame::Services().Find<puzzle::GameController>()) return;
  for (puzzle::LetterView* cell : mechanics::Grid().LetterViews()) {
    if (!IsItem(cell)) continue;
    if (!exceptNameEvent.empty() && cell->MechanicValue.find(exceptNameEvent) != std::string::npos) continue;
    ClearMechanic(*cell, isReturnInPool);
  }
}

// The board may already carry items when this runs, so the method first trims what is there and
// generates just when none is left.
void EventsLogicMechanic::Apply() {
  LoadSprites();
  const WeeklyEventsListItem* item = State().WeeklyEventsListItem();
  const puzzle::LevelState& level = mechanics::Level();
  const bool isDaily = level.IsDailyLevel();
  // Items need an event of the collecting kind and the first play of a normal level; a daily level
  // takes them when the global parameters allow it.
  const bool off = Tracker().TrackEventStateType() == TrackStateEvents::TrackStateType::Pending || !item ||
                   item->EventsType != EventsType::CollectCellObjects || !level.CurrentTownGame ||
                   (!isDaily && !level.CurrentTownGame->FirstGame()) ||
                   (isDaily && !kAllEventsGlobalParams.Data()->DailyLevelObjectsBoolean);
  if (off) {
    ClearCurrentMechanic({}, false);
    return;
  }
  const std::vector<puzzle::LetterView*>& cells = mechanics::Grid().LetterViews();
  if (std::ranges::any_of(cells, IsItem)) {
    // Items left by another event go first, as they would show no picture and yet be counted for
    // this one.
    ClearCurrentMechanic(item->EventId, false);
    std::vector<puzzle::LetterView*> unsolved;
    std::ranges::copy_if(cells, std::back_inserter(unsolved),
                         [](const puzzle::LetterView* cell) { return IsItem(cell) && !cell->IsSuccessLetter; });
    // Where extra items have no coin price, open ones that the goal no longer needs are taken off
    // at random. With three open and a surplus of 2, two go and one stays. Solved letters are not
    // touched.
    if (item->ExtraCoinsForItem <= 0 && !unsolved.empty()) {
      int surplus = events_rules::Surplus(State().CurrentObjectsFound(), static_cast<int>(unsolved.size()),
                                          State().AmountObjectsForFinish());
      for (; surplus > 0 && !unsolved.empty(); --surplus) {
        const auto at = static_cast<size_t>(Random::Shared().Range(0, static_cast<int>(unsolved.size())));
        unsolved[at]->ClearMechanic();
        unsolved.erase(unsolved.begin() + static_cast<std::ptrdiff_t>(at));
      }
      return;
    }
    // Reached when extra items have a price, when the items left are all solved, or when the
    // clearing above emptied the board; only an emptied board goes on to Generate.
    if (std::ranges::any_of(cells, IsItem)) return;
  }
  Generate();
}

void EventsLogicMechanic::Generate() {
  WeeklyEventsState& state = State();
  const WeeklyEventsListItem* item = state.WeeklyEventsListItem();
  // While the start window is still due the board stays bare; the items come when that window
  // closes.
  if (!item || state.IsShowStartEventDialog()) return;
  const std::vector<puzzle::LetterView*>& views = mechanics::Grid().LetterViews();
  std::vector<events_rules::Cell> cells;
  for (const puzzle::LetterView* cell : views) {
    cells.push_back({.wordRight = cell->DirectionConjunctionWithWord[puzzle::Direction::Right],
                     .wordDown = cell->DirectionConjunctionWithWord[puzzle::Direction::Bottom],
                     .isFree = cell->IndexTypeMechanic == Mechanic::None});
  }
  const puzzle::LevelState& level = mechanics::Level();
  const events_rules::Placement placement =
      events_rules::Place(cells,
                          {.countWords = level.LevelDescription ? level.LevelDescription->CountWords() : 0,
                           .found = state.CurrentObjectsFound(),
                           .goal = state.AmountObjectsForFinish(),
                           .extraCoinsForItem = item->ExtraCoinsForItem,
                           .wordsPerDay = item->WordsPerDay,
                           .itemsPerDay = item->ItemsPerDay,
                           .counter = state.PositionForGenerateItemObject()},
                          Random::Shared());
  for (const size_t index : placement.cells) {
    puzzle::LetterView& cell = *views[index];
    cell.IndexTypeMechanic = Mechanic::Events;
    // The running number lives in the state and grows with each item, also across boards: ev|4 is
    // followed by ev|5.
    cell.MechanicValue = fmt::format("{}|{}", item->EventId, state.IndexSpriteGameObject());
    state.SetIndexSpriteGameObject(state.IndexSpriteGameObject() + 1);
  }
  if (state.PositionForGenerateItemObject() != placement.counter)
    state.SetPositionForGenerateItemObject(placement.counter);
}

// Dresses a board the player already sees: Apply writes the items into the cells, and the loop
// gives a marker to each open one that has none. The start flag has to be cleared by now, or
// Generate leaves the board bare.
void EventsLogicMechanic::GenerateAnimationCurrentMechanic() {
  if (!IsGameScreen() || !frame::Services().Find<puzzle::GameController>()) return;
  Apply();
  for (puzzle::LetterView* cell : mechanics::Grid().LetterViews()) {
    if (!IsItem(cell) || cell->IsSuccessLetter || cell->BaseMechanicView) continue;
    puzzle::BaseMechanicView* view = GetBaseMechanicView(*cell);
    if (!view) continue;
    cell->ReInitBaseMechanicView(*view, false);
    FadeIn(*view);
  }
}

puzzle::BaseMechanicView* EventsLogicMechanic::GetBaseMechanicView(puzzle::LetterView& cell) {
  puzzle::BaseMechanicView& view = Pool().Pop();
  // An item whose picture is not stored yet shows none.
  view.ChangeIcon(GetSprite(cell.MechanicValue).value_or(Sprite()));
  view.GetNode().SetAlpha(1);
  return &view;
}

void EventsLogicMechanic::OpenLevel(frame::Town& /*currentTown*/) {
  if (_eventsMechanicView) _eventsMechanicView->StartAnimation();
}

void EventsLogicMechanic::CloseLevel(float /*delay*/, bool /*isCompleteGame*/) {
  if (_eventsMechanicView) _eventsMechanicView->StopAnimation();
}

void EventsLogicMechanic::UpdateAnimationProgress(bool isSound) {
  if (_eventsMechanicView) _eventsMechanicView->ReInitProgress(true, isSound);
  for (EventsMechanicView* button : EventsMechanicView::Kitchen()) button->ReInitProgress(true, false);
}

void EventsLogicMechanic::UseCell(puzzle::LetterView& cell, puzzle::BaseMechanicView& view) {
  WeeklyEventsState& state = State();
  const WeeklyEventsListItem* item = state.WeeklyEventsListItem();
  // Cleared before anything else, so that the letter is no longer an item even when no event is
  // left and its marker just goes back uncounted.
  cell.ClearMechanic();
  if (!item) {
    view.ReturnInPool(true);
    return;
  }
  const std::string eventId = item->EventId;
  state.SetCurrentObjectsFound(state.CurrentObjectsFound() + 1);
  // The count has already grown, so with a goal of 30 the thirtieth item still flies to the button
  // and the thirty-first pays coins.
  if (state.CurrentObjectsFound() > state.AmountObjectsForFinish()) {
    const int coins = std::max(item->ExtraCoinsForItem, 1);
    frame::GameSettings::Instance().LocaleData.CoinsData.ChangeValue(analytics::ResourceType::SpecialEvents, coins,
                                                                     eventId, false);
    frame::Services().VfxManager().Play(presentation::VfxType::Coins, coins, view.GetNode().WorldPosition(),
                                        presentation::FlySettingType::Mechanic);
    view.ReturnInPool(true);
    WeeklyEventGetExtraCoinsReportEvent::Send(eventId);
  } else {
    FlyToButton(cell, view);
  }
  WeeklyEventGetObjectReportEvent::Send(eventId);
}

// The count was raised in UseCell; the progress is shown here, as the marker lands. The marker
// fades after that and goes back to its pool. With no button left the path ends where it starts.
void EventsLogicMechanic::FlyToButton(puzzle::LetterView& /*cell*/, puzzle::BaseMechanicView& view) {
  Node& flyer = view.GetNode();
  if (_panelForMechanicRectTransform) flyer.SetParent(*_panelForMechanicRectTransform, Keep::WorldPlace);
  const Vec2 from = flyer.WorldPosition();
  const Vec2 to = _eventsMechanicView ? _eventsMechanicView->IconWorldPosition() : from;
  const bool isLeft = from.x < to.x;
  std::vector<Vec2> path = frame::Vector3Path::GetPositions(from, to, true, isLeft ? -kDeviation : kDeviation);
  path = frame::Vector3Path::TransformToCubicBezierCurve(path, kPointsPerSegment);
  // A distance of 500 takes 0.55 seconds (500 * 0.0011); one of 100 would take 0.11 and is raised
  // to 0.2.
  const float seconds = std::max(0.2f, glm::distance(from, to) * kStepDuration);
  AudioManager::Play(SoundType::RouletteFingerFly);

  const Ref<puzzle::BaseMechanicView> marker = &view;
  const auto after = [this, marker] {
    if (_eventsMechanicView) _eventsMechanicView->ActivatePunchAtMoment();
    if (marker) {
      marker->GetNode().SetAlpha(1);
      marker->ReturnInPool(true);
    }
    WeeklyEventsState& state = State();
    // Both flags are raised after the landing, not when the item is counted, so the tutorial and
    // the window for a reached goal wait for the flight. Pass acts on them.
    if (!state.IsTutorialActivate() && state.IsAnyAvailableGetGift()) state.SetIsTutorialActivate(true);
    if (state.CurrentObjectsFound() == state.AmountObjectsForFinish()) state.SetIsShowDialogFoundAllObjects(true);
  };
  Timeline(this)
      .Append(tween::Path(flyer, path, seconds, tween::PathType::CatmullRom).SetEase(Ease::InOutQuad))
      .AppendCallback([this, marker] {
        if (!marker) return;
        Node& node = marker->GetNode();
        presentation::Effects::Play(presentation::Effects::TypeEffects::One, node.Parent() ? *node.Parent() : node,
                                    node.WorldPosition(), SortingType::VfxOverDialog, 10);
        UpdateAnimationProgress(true);
        AudioManager::Play(SoundType::MvSfxLetterCollect);
      })
      .Append(tween::Fade(flyer, 0, kFade).SetEase(Ease::OutQuad))
      .AppendCallback(after);
}

// The watch.

TrackStateEvents::TrackStateEvents() {
  WeeklyEventsState& state = State();
  const bool gift = state.IsAnyAvailableGetGift();
  // A gift still waiting in a running event is remembered, so that the start-of-level rule or a
  // pass offers its window early in the run.
  if (Clock::Now() <= state.FinishDateTime()) {
    _isAnyAvailableGetGift = gift;
  } else if (state.WeeklyEventsListItem() && state.IsShowFinishEventDialog() != gift) {
    // An event that ended while the game was away closes without its window, unless a gift still waits in it.
    state.SetIsShowFinishEventDialog(gift);
  }
  Pass();
}

// A service that is not there counts as a block, so nothing opens before all four exist. A running
// reward, a dialog in process, blocked keys and a changing screen hold the windows back too.
bool TrackStateEvents::IsNotBlock() {
  const frame::ManagerSingletons& services = frame::Services();
  const auto* vfx = services.Find<presentation::VfxManager>();
  const auto* dialogs = services.Find<dialogs::DialogController>();
  const auto* keys = services.Find<frame::HardwareButtonsController>();
  const auto* screens = services.Find<frame::ScreensController>();
  if (!vfx || !dialogs || !keys || !screens) return false;
  return !vfx->IsActivityRemuneration() && !dialogs->IsProcessing() && !keys->Block() && !screens->IsProcessing();
}

bool TrackStateEvents::IsCurrentScreeNotBlock() {
  if (!IsNotBlock()) return false;
  const auto& screens = frame::Services().ScreensController();
  switch (screens.CurrentScreenState()) {
    case ScreensState::Game: {
      const auto* game = frame::Services().Find<puzzle::GameController>();
      return game && mechanics::Play().GameActivity();
    }
    case ScreensState::Kitchen: {
      const meta::KitchenController* kitchen = meta::KitchenController::Loaded();
      return kitchen && !kitchen->IsBlock();
    }
    default: return false;
  }
}

bool TrackStateEvents::IsNotOpenedDialog() {
  const auto* host = frame::Services().Find<dialogs::DialogController>();
  return host && !host->ActivityDialog();
}

bool TrackStateEvents::CurrentAnswer() const {
  // An event whose start window is still due counts as not shown, so the buttons stay away until
  // the player has met it.
  return _trackEventStateType != TrackStateType::Pending && !State().IsShowStartEventDialog();
}

void TrackStateEvents::AddActionChangeState(Owner owner, std::function<void(bool)> action) {
  _changeStateEvent.Subscribe(owner, action);
  action(CurrentAnswer());
}

void TrackStateEvents::UpdateActionChangeState() {
  const bool value = CurrentAnswer();
  // The first call raises the event even for false, which equals the field's initial value; later
  // ones raise it on a change alone.
  if (!_isFirstActivityUpdateActionChangeState && value == _isActivityUpdateActionChangeState) return;
  _isFirstActivityUpdateActionChangeState = false;
  _isActivityUpdateActionChangeState = value;
  _changeStateEvent.Raise(value);
}

bool TrackStateEvents::IsShowInStartLevelEventDialog() {
  WeeklyEventsState& state = State();
  if (state.IsActivityEvent() && state.IsShowStartEventDialog()) return true;
  // Beyond the start window, a window is due once the time has run out or when a gift was waiting
  // as the tracker was made.
  return state.IsActivityEvent() && (Clock::Now() > state.FinishDateTime() || _isAnyAvailableGetGift);
}

void TrackStateEvents::ShowEventsDialog(Action callback, bool isStartSession) {
  // Any window settles the remembered gift; left set, it would open a window again at the next
  // free pass.
  _isAnyAvailableGetGift = false;
  WeeklyEventsState& state = State();
  // The start flag outranks the clock, so callers clear it after this call. Up to and including
  // the finish time the progress window opens, later the finish window.
  const EventsDialogType kind = state.IsShowStartEventDialog()           ? EventsDialogType::StartEvent
                                : Clock::Now() <= state.FinishDateTime() ? EventsDialogType::ProcessEvent
                                                                         : EventsDialogType::FinishEvent;
  if (kind == EventsDialogType::FinishEvent) {
    // However it came, from the level's start or from the watch, the finish window is the event's last: the watch
    // does not open it once more, and the buttons go. A gift still owed brings it back after it has closed.
    state.SetIsShowFinishEventDialog(false);
    _trackEventStateType = TrackStateType::Pending;
  }
  OpenEventsDialog(kind, isStartSession, [this, kind, callback = std::move(callback)] {
    if (callback) callback();
    // However the window was opened, the buttons follow once it has closed.
    UpdateActionChangeState();
    EventsLogicMechanic* mechanic = EventsMechanic();
    if (!mechanic) return;
    if (kind == EventsDialogType::FinishEvent) mechanic->ClearCurrentMechanic({}, true);
    if (kind == EventsDialogType::StartEvent) mechanic->GenerateAnimationCurrentMechanic();
  });
}

// While an event is active, one matter is handled per pass, in this order: start window, finish
// window, goal or gift window, tutorial. Each waits for a free screen, and one that finds a dialog
// open is tried again in a later pass. Without an active event the pass offers an owed gift or
// looks for a new event.
void TrackStateEvents::Pass() {
  WeeklyEventsState& state = State();
  const DateTime now = Clock::Now();
  if (state.IsActivityEvent()) {
    _trackEventStateType = TrackStateType::Activity;
    if (state.IsShowStartEventDialog()) {
      if (IsCurrentScreeNotBlock() && IsNotOpenedDialog()) {
        ShowEventsDialog({});
        // Cleared after the call that reads it, yet before the window closes, whose callback
        // generates items just when the flag is down.
        state.SetIsShowStartEventDialog(false);
      }
      return;
    }
    if (!IsCurrentScreeNotBlock()) return;
    if (now > state.FinishDateTime()) {
      if (IsNotOpenedDialog()) {
        ShowEventsDialog({});
      } else if (auto* dialog = dynamic_cast<EventsDialog*>(frame::Services().DialogController().StackDialogPeek())) {
        // The event's own window is told to close when time runs out under it, so that a later
        // pass can open the finish window; other dialogs are left alone.
        dialog->CloseAtFinish();
      }
    } else if (state.IsShowDialogFoundAllObjects() || _isAnyAvailableGetGift) {
      if (IsNotOpenedDialog()) {
        // A remembered gift goes first: ShowEventsDialog clears it, and the goal's flag stays up
        // for a later pass.
        if (!_isAnyAvailableGetGift) state.SetIsShowDialogFoundAllObjects(false);
        ShowEventsDialog({});
      }
    } else if (state.IsTutorialActivate()) {
      if (state.IsTutorialAvailableGift() && state.IsAnyAvailableGetGift() && IsGameScreen() && IsNotOpenedDialog()) {
        state.SetIsTutorialAvailableGift(false);
        const WeeklyEventsListItem* item = state.WeeklyEventsListItem();
        dialogs::ShowTutorialDialog(dialogs::TutorialTypeDialog::Event, {}, {}, {}, item ? item->EventId : "");
      }
    }
    // Passes of an active event end without telling the buttons; they learn of it when they
    // subscribe or when a window closes.
    return;
  }
  // A gift that an ended event still owes is offered again before another event may wipe it.
  if (state.WeeklyEventsListItem() && IsNotOpenedDialog() && state.IsAnyAvailableGetGiftState()) {
    // The flag asks for the finish window again, and returning keeps a new event from replacing
    // this one in the same pass.
    state.SetIsShowFinishEventDialog(true);
    return;
  }
  // No event starts while a visitor has been drawn and is still about.
  if (IsNotBlock() && IsNotOpenedDialog() && IsGameScreen() &&
      !puzzle::IsBoardHeldByOther(EventsLogicMechanic::kBoardHolder) &&
      frame::Prefs::Instance().CurrentLevel() >= kAllEventsGlobalParams.Data()->MinLevel) {
    const auto document = kWeeklyEvents.Data();
    const WeeklyEventsSchedule::Run run =
        document->Schedule.GetFinishDateTime(now, remote::Config().MvChangeDayHour.Value());
    // An empty name means there is no event to start. One begun here becomes Activity in a later
    // pass, where the first branch sets the type.
    if (!run.nameEvent.empty() && now <= run.finish) state.UpdateState(run.nameEvent, run.finish, *document, now);
  }
  UpdateActionChangeState();
}

}  // namespace morvane::engagement
