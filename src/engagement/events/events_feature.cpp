/*
 * Connects the weekly events to the rest of the game by handing callbacks to the registries of the
 * start rules, tutorials, reports and kitchen. Their answers are read at the time of the call,
 * from the tracker that EventsLogicMechanic keeps, from WeeklyEventsState or from the global
 * parameters. A static reference to the game screen's button is set as the level mechanics are
 * added and read by the tutorial's targets. Kitchen buttons are built by a slot hook, woken after
 * that screen's tutorials and detached as it hides.
 */
#include "engagement/events/events_feature.h"

#include "analytics/reports/gift_reports.h"
#include "dialogs/start/start_rules.h"
#include "dialogs/tutorials/tutorial_targets.h"
#include "economy/gifts/gifts_place.h"
#include "engagement/events/events_documents.h"
#include "engagement/events/events_logic_mechanic.h"
#include "engagement/events/events_mechanic_view.h"
#include "engagement/events/weekly_events_state.h"
#include "meta/kitchen/kitchen_controller.h"
#include "meta/kitchen/kitchen_hooks.h"
#include "puzzle/mechanics/board_holders.h"
#include "puzzle/mechanics/mechanics_manager.h"
#include "puzzle/screen/game_screen.h"
#include "remote/config/remote_values.h"
#include "remote/documents/level_flow_documents.h"
#include "ui/box.h"
#include "ui/button.h"

namespace morvane::engagement {
namespace {

// As a level starts: the event's window when it is due, or the finish or the gift waiting since the last run.
class EventsDialogHelper : public dialogs::IShowIfAvailable {
 public:
  bool ShowIfAvailable(dialogs::DialogHelper& /*dialogHelper*/) override {
    TrackStateEvents& tracker = EventsLogicMechanic::Tracker();
    if (!tracker.IsShowInStartLevelEventDialog()) return false;
    static bool isFirstCall = true;
    // True for the first window this rule shows in the run, not for the first level start: a start
    // with nothing due returns before the flag is spent.
    const bool isStartSession = std::exchange(isFirstCall, false);
    WeeklyEventsState& state = WeeklyEventsState::Instance();
    // Read before the call and cleared after it, because ShowEventsDialog picks the start window
    // by this same flag; cleared earlier, the progress or finish window would open instead.
    const bool isStart = state.IsShowStartEventDialog();
    tracker.ShowEventsDialog([] {}, isStartSession);
    if (isStart) state.SetIsShowStartEventDialog(false);
    return true;
  }
};

Ref<EventsMechanicView>& GameScreenButton() {
  static Ref<EventsMechanicView> button;
  return button;
}

}  // namespace

void RegisterEvents() {
  // Held from the moment the tracker leaves Pending. Pass asks about other holders under this same
  // name, so the event's own hold does not stop it.
  puzzle::AddBoardHolder(std::string(EventsLogicMechanic::kBoardHolder), [] {
    return EventsLogicMechanic::Tracker().TrackEventStateType() != TrackStateEvents::TrackStateType::Pending;
  });
  dialogs::RegisterStartRule(remote::TypeDialogs::Events, [] { return std::make_unique<EventsDialogHelper>(); });
  dialogs::AddFeatureActivity(dialogs::FeatureActivity::StartWindowInsteadOfTutorial, [] {
    WeeklyEventsState& state = WeeklyEventsState::Instance();
    return state.IsActivityEvent() && state.IsShowStartEventDialog();
  });
  dialogs::AddFeatureActivity(dialogs::FeatureActivity::HoldsDailyOffer, [] {
    return !kAllEventsGlobalParams.Data()->DailyLevelObjectsBoolean && WeeklyEventsState::Instance().IsActivityEvent();
  });
  dialogs::RegisterTutorialTargets(dialogs::TutorialTypeDialog::Event, [](std::vector<dialogs::ITutorial*>& targets) {
    if (GameScreenButton()) targets.push_back(&*GameScreenButton());
  });
  // Nullopt marks a place that is not an event gift; an event gift with no event at hand gets an
  // empty name instead.
  analytics::SetGiftPlaceName([](std::string_view place) -> std::optional<std::string> {
    if (place != economy::GiftsPlace::EventFirstGift && place != economy::GiftsPlace::EventFinalGift) {
      return std::nullopt;
    }
    const WeeklyEventsListItem* item = WeeklyEventsState::Instance().WeeklyEventsListItem();
    return item ? item->EventId : std::string();
  });

  meta::KitchenHooks& kitchen = meta::Kitchen();
  kitchen.slots.push_back({.name = "EventSlot",
                           .column = meta::KitchenColumn::Left,
                           .row = 1,
                           .build = [](meta::KitchenController& controller, Node& slot) {
                             auto& button = slot.Add<EventsMechanicView>(false, "kitchen_weekly_event_button_click");
                             // The slot's place is the button's under either kind of rank: the rank's panel keeps its
                             // size. The button keeps it below the safe area itself.
                             button.isUpdateAnchoredPositionOfSkillPoints = true;
                             button.anchoredPositions = {slot.Position(), slot.Position()};
                             controller.AddBlockable(*button.button);
                             // Comes last because it subscribes to the tracker, which answers at
                             // once and may start showing the button.
                             button.Initialized();
                           }});
  // After the buttons' tutorials.
  kitchen.released.emplace(2, [](meta::KitchenController&) {
    for (EventsMechanicView* button : EventsMechanicView::Kitchen()) {
      if (button->IsActivityLight()) button->StartAnimation();
    }
  });
  kitchen.hidden.push_back([](meta::KitchenController&) {
    for (EventsMechanicView* button : EventsMechanicView::Kitchen()) button->HideStartScreen();
  });
}

void AddEventsMechanics(puzzle::MechanicsManager& manager, puzzle::GameScreen& screen) {
  // Beside the traced word, across from the ranks.
  auto& button = ui::Box(*screen.places.leftCorner)
                     .Add<EventsMechanicView>({.name = "EventButton", .at = ui::Center(0, 30), .size = {96, 100}}, true,
                                              "game_screen_weekly_event_button_click");
  GameScreenButton() = &button;
  // The button has to exist first, as the mechanic takes it by reference and later calls its
  // Initialized.
  manager.Add<EventsLogicMechanic>(puzzle::Mechanic::Events, button, *screen.places.overlay);
}

}  // namespace morvane::engagement
