/*
 * Keeps the progress of one weekly event in Storage, one key for each value, and holds the parsed
 * definition in memory as well. UpdateState starts an event: it copies the definition out of the
 * document, works out the goal, stores both and resets the progress. From then on the copy counts,
 * so a changed document does not touch a running event. As items are found and gifts taken,
 * SetCurrentObjectsFound and SetGetGiftIndex compare the step thresholds with the stored count and
 * renew the stored gift flag.
 */
#include "engagement/events/weekly_events_state.h"

#include "analytics/reports/events_reports.h"
#include "engagement/events/events_documents.h"
#include "engagement/events/events_rules.h"
#include "engine/core/log.h"
#include "engine/util/clock.h"
#include "engine/util/random.h"
#include "frame/storage/storage.h"

namespace morvane::engagement {
namespace {

using frame::Storage;

constexpr std::string_view kListItem = "_weeklyEventsListItemKeyWeeklyEventsState";
constexpr std::string_view kFinish = "_finishDateTimeKeyWeeklyEventsState";
constexpr std::string_view kShowStart = "_isShowStartEventDialogKeyWeeklyEventsState";
constexpr std::string_view kShowFinish = "_isShowFinishEventDialogKeyWeeklyEventsState";
constexpr std::string_view kAmount = "_amountObjectsForFinishEventWeeklyEventsState";
constexpr std::string_view kPosition = "_positionForGenerateItemObjectWeeklyEventsState";
constexpr std::string_view kIndexSprite = "_indexSpriteGameObjectsWeeklyEventsState";
constexpr std::string_view kFound = "_currentObjectsFoundWeeklyEventsState";
// This key and the next are stems: Indexed adds the step number to this one and the event id to
// the other.
constexpr std::string_view kGiftTaken = "_isGetGiftIndexWeeklyEventsState";
constexpr std::string_view kTutorialAvailable = "_tutorialAvailableGiftWeeklyEventsState";
constexpr std::string_view kTutorialActivate = "_isTutorialActivateWeeklyEventsState";
constexpr std::string_view kAnyGift = "_isAnyAvailableGetGiftWeeklyEventsState";
constexpr std::string_view kFoundAll = "_isShowDialogFoundAllObjectsWeeklyEventsState";

// The largest goal that a document can set: the most items a day, over the longest run, which ends on the Monday
// after next.
constexpr int kMostGoal = 100'000 * 15;
// Items are found one at a time, past the goal too, and never come near this.
constexpr int kMostFound = 100'000'000;

std::string Indexed(std::string_view key, std::string_view suffix) { return fmt::format("{}.{}", key, suffix); }

}  // namespace

// The instance is never deleted, so code that runs while the program exits can still use it.
WeeklyEventsState& WeeklyEventsState::Instance() {
  static auto* const state = new WeeklyEventsState;
  return *state;
}

// The pointer leads into _item, which SetWeeklyEventsListItem and Reload change or empty, so it
// must not be kept across those calls.
const engagement::WeeklyEventsListItem* WeeklyEventsState::WeeklyEventsListItem() {
  if (_item) return &*_item;
  std::string text = Storage::Read<std::string>(kListItem, "");
  // A refused text is compared whole, so a different text stored later gets its own try.
  if (text.empty() || _refused == text) return nullptr;
  // The thresholds are worked out here from the stored goal. SetAmountObjectsForFinish does not
  // renew them for a definition already in memory.
  _item = engagement::WeeklyEventsListItem::TryParse(text, AmountObjectsForFinish());
  if (!_item) _refused = std::move(text);
  return _item ? &*_item : nullptr;
}

// Null stores an empty text, which reads back as no definition.
void WeeklyEventsState::SetWeeklyEventsListItem(const engagement::WeeklyEventsListItem* item) {
  _refused.reset();
  if (item) {
    _item = *item;
  } else {
    _item.reset();
  }
  Storage::SetString(kListItem, item ? item->ToString() : "");
}

// The stored text stays, so the next WeeklyEventsListItem parses it again, even one refused
// before.
void WeeklyEventsState::Reload() {
  _item.reset();
  _refused.reset();
}

// A read can also write: an end that KnownFinish replaces is stored at once, so that later reads
// start from the corrected time.
DateTime WeeklyEventsState::FinishDateTime() const {
  const DateTime stored = Storage::Read<DateTime>(kFinish, DateTime());
  const DateTime finish = events_rules::KnownFinish(stored, Clock::Now());
  if (finish != stored) {
    log::Warning(
        "[Events]: the running event was stored to end in the year {}, further ahead than an event runs; it "
        "ends now",
        stored.Year());
    SetFinishDateTime(finish);
  }
  return finish;
}
void WeeklyEventsState::SetFinishDateTime(DateTime finish) const { Storage::SetDateTime(kFinish, finish); }
bool WeeklyEventsState::IsShowStartEventDialog() const { return Storage::Read<bool>(kShowStart, false); }
void WeeklyEventsState::SetIsShowStartEventDialog(bool show) const { Storage::SetBool(kShowStart, show); }
bool WeeklyEventsState::IsShowFinishEventDialog() const { return Storage::Read<bool>(kShowFinish, false); }
void WeeklyEventsState::SetIsShowFinishEventDialog(bool show) const { Storage::SetBool(kShowFinish, show); }
// A damaged goal reads as the largest, so that it opens no gift that was not earned.
int WeeklyEventsState::AmountObjectsForFinish() const { return Storage::ReadWithin(kAmount, 0, kMostGoal, kMostGoal); }
void WeeklyEventsState::SetAmountObjectsForFinish(int amount) const { Storage::SetInt(kAmount, amount); }
int WeeklyEventsState::PositionForGenerateItemObject() const { return Storage::Read<int>(kPosition, 0); }
void WeeklyEventsState::SetPositionForGenerateItemObject(int position) const { Storage::SetInt(kPosition, position); }
int WeeklyEventsState::IndexSpriteGameObject() const { return Storage::Read<int>(kIndexSprite, 0); }
void WeeklyEventsState::SetIndexSpriteGameObject(int index) const { Storage::SetInt(kIndexSprite, index); }
int WeeklyEventsState::CurrentObjectsFound() const { return Storage::ReadWithin(kFound, 0, kMostFound, 0); }

// The count is stored first, because IsAnyAvailableGetGiftState reads it back from Storage.
void WeeklyEventsState::SetCurrentObjectsFound(int found) {
  Storage::SetInt(kFound, found);
  SetIsAnyAvailableGetGift(IsAnyAvailableGetGiftState());
}

// The flag belongs to the event id and starts as true, so an event not seen before needs no reset
// in UpdateState. One that runs again finds what its earlier run left.
bool WeeklyEventsState::IsTutorialAvailableGift() {
  const engagement::WeeklyEventsListItem* item = WeeklyEventsListItem();
  return Storage::Read<bool>(Indexed(kTutorialAvailable, item ? item->EventId : ""), true);
}

void WeeklyEventsState::SetIsTutorialAvailableGift(bool available) {
  const engagement::WeeklyEventsListItem* item = WeeklyEventsListItem();
  Storage::SetBool(Indexed(kTutorialAvailable, item ? item->EventId : ""), available);
}

bool WeeklyEventsState::IsTutorialActivate() const { return Storage::Read<bool>(kTutorialActivate, false); }
void WeeklyEventsState::SetIsTutorialActivate(bool activate) const { Storage::SetBool(kTutorialActivate, activate); }
bool WeeklyEventsState::IsAnyAvailableGetGift() const { return Storage::Read<bool>(kAnyGift, false); }
void WeeklyEventsState::SetIsAnyAvailableGetGift(bool available) const { Storage::SetBool(kAnyGift, available); }
bool WeeklyEventsState::IsShowDialogFoundAllObjects() const { return Storage::Read<bool>(kFoundAll, false); }
void WeeklyEventsState::SetIsShowDialogFoundAllObjects(bool show) const { Storage::SetBool(kFoundAll, show); }

bool WeeklyEventsState::IsGetGiftIndex(size_t step) const {
  return Storage::Read<bool>(Indexed(kGiftTaken, std::to_string(step)), false);
}

void WeeklyEventsState::SetGetGiftIndex(size_t step, bool taken) {
  Storage::SetBool(Indexed(kGiftTaken, std::to_string(step)), taken);
  SetIsAnyAvailableGetGift(IsAnyAvailableGetGiftState());
}

// A step counts when its threshold is reached and its gift is still there. With thresholds 30, 60
// and 100, 65 items found and the first gift taken, the second step gives true.
bool WeeklyEventsState::IsAnyAvailableGetGiftState() {
  const engagement::WeeklyEventsListItem* item = WeeklyEventsListItem();
  if (!item) return false;
  const int found = CurrentObjectsFound();
  for (size_t step = 0; step < item->ElementEventProgressBars.size(); ++step) {
    if (!IsGetGiftIndex(step) && item->ElementEventProgressBars[step].CurrentPoint <= found) return true;
  }
  return false;
}

// The clock plays no part: past its finish time the event still counts as active until the finish
// window's flag is cleared.
bool WeeklyEventsState::IsActivityEvent() { return WeeklyEventsListItem() && IsShowFinishEventDialog(); }

bool WeeklyEventsState::IsCurrentObjectsFoundMoreOrEqualAmountObjectsForFinish() const {
  return CurrentObjectsFound() >= AmountObjectsForFinish();
}

// The step need not be reached: with no gift taken this is 0 even when nothing was found yet.
int WeeklyEventsState::GetCurrentAwaitGiftIndex() {
  const engagement::WeeklyEventsListItem* item = WeeklyEventsListItem();
  if (!item) return -1;
  for (size_t step = 0; step < item->ElementEventProgressBars.size(); ++step) {
    if (!IsGetGiftIndex(step)) return static_cast<int>(step);
  }
  return -1;
}

bool WeeklyEventsState::UpdateState(const std::string& nameEvent, DateTime finishDateTime,
                                    const MvWeeklyEventsData& data, DateTime now) {
  const engagement::WeeklyEventsListItem* candidate = data.Find(nameEvent);
  // An event whose pictures are not there yet is reported as a failed attempt and changes nothing,
  // so a later call can still start it.
  const bool ready = candidate && EventsSpriteCache::IsLoadedSprites(*candidate);
  if (!nameEvent.empty()) analytics::WeeklyEventStartAttemptReportEvent::Send(nameEvent, ready);
  if (!ready) return false;
  if (const engagement::WeeklyEventsListItem* stored = WeeklyEventsListItem()) {
    // This holds after the stored event has ended too. The same id can start again once another
    // event has taken its place in storage.
    if (!candidate->EventRepeatable && candidate->EventId == stored->EventId) return false;
    if (now < FinishDateTime()) return false;
  }
  engagement::WeeklyEventsListItem item = *candidate;
  // With 3 days of activity and 20 items a day the goal is 60, and a step of 50 percent that is
  // not the last is reached at 30.
  const int goal = events_rules::GetDaysActivity(now, finishDateTime) * item.ItemsPerDay;
  item.UpdateCurrentPoints(goal);
  SetWeeklyEventsListItem(&item);
  SetFinishDateTime(finishDateTime);
  SetIsShowFinishEventDialog(true);
  SetIsShowStartEventDialog(true);
  SetAmountObjectsForFinish(goal);
  // Written directly, as SetCurrentObjectsFound would work out the gift flag from the taken marks
  // of the event before.
  Storage::SetInt(kFound, 0);
  SetIndexSpriteGameObject(0);
  SetPositionForGenerateItemObject(0);
  SetIsShowDialogFoundAllObjects(false);
  SetIsAnyAvailableGetGift(false);
  SetIsTutorialActivate(false);
  // The marks are kept by step number, not by event, so a new event would inherit them. Each call
  // also renews the gift flag, which needs the new definition and the zero count stored above. A
  // threshold can round down to 0, as 20 percent of a goal of 3 does, and that gift then waits
  // from the start.
  for (size_t step = 0; step < item.ElementEventProgressBars.size(); ++step) SetGetGiftIndex(step, false);
  return true;
}

// Without a definition the stored position stays as it was.
void WeeklyEventsState::UpdatePositionForGenerateItemObject() {
  const engagement::WeeklyEventsListItem* item = WeeklyEventsListItem();
  if (!item) return;
  SetPositionForGenerateItemObject(
      events_rules::DrawWordsToPass(item->WordsPerDay, item->ItemsPerDay, Random::Shared()));
}

}  // namespace morvane::engagement
