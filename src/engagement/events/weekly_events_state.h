#pragma once

#include <optional>
#include <string>

#include "engagement/events/weekly_events_documents.h"
#include "engine/util/date_time.h"

namespace morvane::engagement {

// The running weekly event as this device keeps it: its own copy of its definition, when it ends, its goal and what
// was found and taken. Every value is stored as it changes. The definition stays after the event has ended, until
// the next one starts, so that an event that may not repeat does not follow itself.
class WeeklyEventsState {
 public:
  static WeeklyEventsState& Instance();

  // The definition, read back from its stored copy on first use; null for none.
  const engagement::WeeklyEventsListItem* WeeklyEventsListItem();
  void SetWeeklyEventsListItem(const engagement::WeeklyEventsListItem* item);

  DateTime FinishDateTime() const;
  void SetFinishDateTime(DateTime finish) const;
  bool IsShowStartEventDialog() const;
  void SetIsShowStartEventDialog(bool show) const;
  // The event is on, and its finish window is still to come.
  bool IsShowFinishEventDialog() const;
  void SetIsShowFinishEventDialog(bool show) const;
  // The stored goal and count are read within what the game can store: a damaged goal reads as the largest that a
  // document can set, and a damaged count as 0, with one warning each.
  int AmountObjectsForFinish() const;
  void SetAmountObjectsForFinish(int amount) const;
  int PositionForGenerateItemObject() const;
  void SetPositionForGenerateItemObject(int position) const;
  int IndexSpriteGameObject() const;
  void SetIndexSpriteGameObject(int index) const;
  int CurrentObjectsFound() const;
  // Also stores whether a gift now waits.
  void SetCurrentObjectsFound(int found);
  // For the running event's id.
  bool IsTutorialAvailableGift();
  void SetIsTutorialAvailableGift(bool available);
  bool IsTutorialActivate() const;
  void SetIsTutorialActivate(bool activate) const;
  // Stored: a reached step's gift was not taken.
  bool IsAnyAvailableGetGift() const;
  void SetIsAnyAvailableGetGift(bool available) const;
  bool IsShowDialogFoundAllObjects() const;
  void SetIsShowDialogFoundAllObjects(bool show) const;
  bool IsGetGiftIndex(size_t step) const;
  // Also stores whether a gift now waits.
  void SetGetGiftIndex(size_t step, bool taken);

  // Computed afresh: a reached step's gift was not taken.
  bool IsAnyAvailableGetGiftState();
  bool IsActivityEvent();
  bool IsCurrentObjectsFoundMoreOrEqualAmountObjectsForFinish() const;
  // The first step whose gift was not taken; -1 when all were, or without a definition.
  int GetCurrentAwaitGiftIndex();

  // Starts the scheduled event when its pictures are stored, unless it may not follow the one before. Reports the
  // attempt. True when it started.
  bool UpdateState(const std::string& nameEvent, DateTime finishDateTime, const MvWeeklyEventsData& data, DateTime now);
  // Draws the words to pass before the next item.
  void UpdatePositionForGenerateItemObject();

  // Forgets the definition in memory, as a new run of the game would.
  void Reload();

 private:
  std::optional<engagement::WeeklyEventsListItem> _item;
  // The stored text that last failed to read back, so that it is not read again at every frame.
  std::optional<std::string> _refused;
};

}  // namespace morvane::engagement
