#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/date_time.h"
#include "frame/localization/language.h"
#include "remote/documents/base_data_remote_config.h"

namespace morvane::engagement {

enum class EventsType { CollectCellObjects };

// One gift step of an event: reached once the items found come up to its share of the goal.
struct ElementEventProgressbar {
  int Percent = 0;
  // The gift place whose gift the step pays.
  std::string GiftsPlace;
  std::string CollectionId;
  // The items that reach it, for the goal of the running event.
  int CurrentPoint = 0;

  bool operator==(const ElementEventProgressbar&) const = default;
};

// A picture of an event: its address, and the file it is stored as in the event's folder. The file name is the
// address's last segment, and is empty unless that is a plain file name, so that it is safe in a path.
struct EventPicture {
  std::string Url;
  std::string NameFile;

  bool operator==(const EventPicture&) const = default;
};

// An event id is also the name of its pictures' folder and sits in the saved board, whose cells are cut at ':', ';'
// and '|': it must be a plain file name without those.
bool IsValidEventId(std::string_view id);

// The definition of one weekly event, as the document gives it and as the running event keeps its own copy of it.
class WeeklyEventsListItem {
 public:
  // Throws remote::ParseRemoteDataException for another event type, no gift step, no cell picture or a refused id.
  WeeklyEventsListItem(std::string eventId, const Json& json);

  // The stored copy, with its steps' thresholds for the goal; nothing for an empty or damaged text.
  static std::optional<WeeklyEventsListItem> TryParse(std::string_view text, int amountObjectsForFinish);
  // Compact JSON in a fixed member order, which TryParse reads back to an equal definition.
  std::string ToString() const;

  // Every step but the last takes its share of the goal, rounded down in single precision; the last takes the goal.
  void UpdateCurrentPoints(int amountObjectsForFinish);

  // The texts of that language, empty when the document has none.
  std::string EventDialogTitle(frame::Language language) const;
  std::string EventDialogText(frame::Language language) const;

  // The header, the cell pictures in turn, the window's picture and its background.
  std::vector<EventPicture> Pictures() const;

  std::string EventId;
  engagement::EventsType EventsType = engagement::EventsType::CollectCellObjects;
  bool EventRepeatable = false;
  int WordsPerDay = 0;
  int ItemsPerDay = 0;
  // Sorted by percent; steps of equal percent keep the document's order.
  std::vector<ElementEventProgressbar> ElementEventProgressBars;
  // Coins for each item beyond the goal; 0 or less: no items are placed beyond it.
  int ExtraCoinsForItem = 0;
  std::map<frame::Language, std::string> EventDialogTitles;
  std::map<frame::Language, std::string> EventDialogTexts;
  EventPicture EventItemHeaderImage;
  std::vector<EventPicture> EventItemCellImages;
  EventPicture EventDialogImage;
  EventPicture EventDialogBackground;

  bool operator==(const WeeklyEventsListItem&) const = default;
};

// Which event runs on each day of the week.
class WeeklyEventsSchedule {
 public:
  static constexpr std::array<std::string_view, 7> kKeys{"sunday",   "monday", "tuesday", "wednesday",
                                                         "thursday", "friday", "saturday"};

  WeeklyEventsSchedule() = default;
  explicit WeeklyEventsSchedule(const Json& document);

  // The event that runs today, and when its run ends: at the change hour after its last day in a row, or, when every
  // day names it, on the Monday after the coming Sunday. Nothing when today names none.
  struct Run {
    std::string nameEvent;
    DateTime finish;
  };
  Run GetFinishDateTime(DateTime now, int changeDayHour) const;

  // By day of the week, Sunday first; empty for a day without one.
  std::array<std::string, 7> Days;
  std::set<std::string> EventIds;
};

// The weekly events: the schedule and the definitions of the events that it names.
class MvWeeklyEventsData : public remote::BaseDataRemoteConfig {
 public:
  void Parse(const Json& json) override;

  const WeeklyEventsListItem* Find(std::string_view eventId) const;

  WeeklyEventsSchedule Schedule;
  std::map<std::string, WeeklyEventsListItem, std::less<>> EventsData;
};

// What every event shares: the first level, and whether daily levels carry items too.
class MvAllEventsGlobalParamsData : public remote::BaseDataRemoteConfig {
 public:
  void Parse(const Json& json) override;

  // Counted from 0: the document's level less one.
  int MinLevel = -1;
  bool DailyLevelObjectsBoolean = false;
};

}  // namespace morvane::engagement
