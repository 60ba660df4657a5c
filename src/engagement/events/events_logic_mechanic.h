#pragma once

#include <string_view>

#include <functional>
#include <optional>
#include <string>

#include "engine/core/action.h"
#include "engine/core/event.h"
#include "engine/gfx/sprite.h"
#include "puzzle/mechanics/base_mechanic_with_pool.h"

namespace morvane::engagement {

class EventsMechanicView;
class WeeklyEventsState;

// The weekly event's watch, once a frame for the rest of the run: starts the scheduled event when the player can see
// it, opens the start, progress, gift and finish windows at free moments, asks for the gift's tutorial, and tells the
// buttons whether an event is shown.
class TrackStateEvents {
 public:
  enum class TrackStateType { Activity, Pending };

  TrackStateEvents();

  // Once a frame.
  void Pass();

  // Calls the action at once with the current answer, and at every change.
  void AddActionChangeState(Owner owner, std::function<void(bool)> action);
  void RemoveActionChangeState(Owner owner) { _changeStateEvent.Unsubscribe(owner); }
  // The start-of-level chain asks whether the event's window is due.
  bool IsShowInStartLevelEventDialog();
  // Opens the event's window; `callback` runs once it has closed.
  void ShowEventsDialog(Action callback, bool isStartSession = false);

  TrackStateType TrackEventStateType() const { return _trackEventStateType; }

  static bool IsNotBlock();
  static bool IsCurrentScreeNotBlock();
  static bool IsNotOpenedDialog();

 private:
  void UpdateActionChangeState();
  bool CurrentAnswer() const;

  Event<bool> _changeStateEvent;
  bool _isActivityUpdateActionChangeState = false;
  bool _isFirstActivityUpdateActionChangeState = true;
  bool _isAnyAvailableGetGift = false;
  TrackStateType _trackEventStateType = TrackStateType::Pending;
};

// Hides the running event's items on letters as a level is dressed, one every few words, and counts each as its
// letter opens: it flies to the event's button, or, past the goal, pays coins.
class EventsLogicMechanic : public puzzle::BaseMechanicWithPool {
 public:
  // The name under which a running event holds the board.
  static constexpr std::string_view kBoardHolder = "weekly_events";

  // Found items fly over everything in `flightLayer`, to `button`.
  EventsLogicMechanic(EventsMechanicView& button, Node& flightLayer);

  Task<> AwakeCall(frame::BreakerHelper& breaker) override;
  void Apply() override;
  void OpenLevel(frame::Town& currentTown) override;
  void CloseLevel(float delay, bool isCompleteGame) override;
  puzzle::BaseMechanicView* GetBaseMechanicView(puzzle::LetterView& cell) override;
  void UseCell(puzzle::LetterView& cell, puzzle::BaseMechanicView& view) override;

  // As the start window closes: the new items fade onto the board in play.
  void GenerateAnimationCurrentMechanic();
  // Takes the items off the board, but those of `exceptNameEvent` when given.
  void ClearCurrentMechanic(const std::string& exceptNameEvent, bool isReturnInPool);
  // Both buttons show the progress afresh.
  void UpdateAnimationProgress(bool isSound);
  void LoadSprites();

  // The picture of an item whose cell carries this value; nothing for a value that names none.
  static std::optional<Sprite> GetSprite(const std::string& mechanicValue);

  // Made on first use, and kept for the run.
  static TrackStateEvents& Tracker();

 private:
  void Update() override;
  void Generate();
  void FlyToButton(puzzle::LetterView& cell, puzzle::BaseMechanicView& view);

  Ref<EventsMechanicView> _eventsMechanicView;
  Ref<Node> _panelForMechanicRectTransform;
};

// The level mechanic of the main scene, or null.
EventsLogicMechanic* EventsMechanic();

}  // namespace morvane::engagement
