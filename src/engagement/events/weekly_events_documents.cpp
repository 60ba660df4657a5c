/*
 * Reads the remote documents of the weekly events: the definitions, the schedule by weekday and
 * the global parameters. A definition checks itself while it is constructed and throws
 * ParseRemoteDataException when it cannot be used. MvWeeklyEventsData reads the schedule first and
 * then only the definitions it names. A definition can also be written out by ToString and read
 * back by TryParse, which turns a refusal into an empty result. The points of the gift steps are
 * not part of that text and are worked out again from the goal.
 */
#include "engagement/events/weekly_events_documents.h"

#include <algorithm>
#include <limits>

#include "engine/io/files.h"
#include "engine/util/enums.h"
#include "engine/util/strings.h"
#include "remote/config/shell_remote_config.h"
#include "remote/documents/document_fields.h"

namespace morvane::engagement {
namespace {

using namespace remote::fields;
using frame::Language;

constexpr Bounds kCounts{0, 100'000};
constexpr Bounds kExtraCoins{-1'000'000, 1'000'000};
constexpr std::string_view kTypeName = "CollectCellObjects";

// The last segment of the address, without its query: the stored file's name, or empty when it is no plain file name.
std::string FileNameOf(std::string_view url) {
  // Without a slash the name starts at 0; "a/pic.png?v=2" gives "pic.png".
  std::string_view name = url.substr(url.rfind('/') == std::string_view::npos ? 0 : url.rfind('/') + 1);
  name = name.substr(0, name.find_first_of("?#"));
  return files::Child("pictures", name) ? std::string(name) : std::string();
}

EventPicture PictureOf(std::string url) {
  EventPicture picture{.Url = std::move(url)};
  picture.NameFile = FileNameOf(picture.Url);
  return picture;
}

std::map<Language, std::string> ReadTexts(const Json& parent, std::string_view key) {
  std::map<Language, std::string> texts;
  for (const Json& entry : ReadArray(parent, key)) {
    const std::string name = strings::ToLower(ReadText(entry, "language"));
    for (const Language language : frame::kLanguages) {
      // Both names are compared in lower case. An entry for a language not in kLanguages is
      // dropped, and of two entries for one language the later wins.
      if (strings::ToLower(frame::ToString(language)) == name) texts[language] = ReadText(entry, "value");
    }
  }
  return texts;
}

Json WriteTexts(const std::map<Language, std::string>& texts) {
  std::vector<Json> entries;
  for (const auto& [language, value] : texts) {
    entries.push_back(Json::Object({{"language", frame::ToString(language)}, {"value", value}}));
  }
  return Json::Array(std::move(entries));
}

std::string TextOf(const std::map<Language, std::string>& texts, Language language) {
  const auto found = texts.find(language);
  // A language without an entry gives an empty text and not another language's, so the caller has
  // to choose any fallback.
  return found == texts.end() ? std::string() : found->second;
}

}  // namespace

bool IsValidEventId(std::string_view id) {
  // Both conditions must hold: the id has to pass as a name under "events", and it may not contain
  // any of the three listed characters.
  return files::Child("events", id).has_value() && id.find_first_of(":;|") == std::string_view::npos;
}

WeeklyEventsListItem::WeeklyEventsListItem(std::string eventId, const Json& json) : EventId(std::move(eventId)) {
  // The id is checked before anything else is read, so no item can exist with a refused one.
  if (!IsValidEventId(EventId))
    throw remote::ParseRemoteDataException(fmt::format("The event id \"{}\" is refused.", EventId));
  if (ReadText(json, "event_type") != kTypeName) {
    throw remote::ParseRemoteDataException(fmt::format("The event \"{}\" is of an unknown type.", EventId));
  }
  EventRepeatable = ReadBool(json, "event_repeatable");
  WordsPerDay = ReadInt(json, "words_per_day", kCounts);
  ItemsPerDay = ReadInt(json, "items_per_day", kCounts);
  for (const Json& step : ReadArray(json, "event_progressbar")) {
    ElementEventProgressBars.push_back({.Percent = ReadInt(step, "percent", kPercents),
                                        .GiftsPlace = ReadText(step, "gift_type"),
                                        .CollectionId = ReadText(step, "collection_id")});
  }
  if (ElementEventProgressBars.empty())
    throw remote::ParseRemoteDataException("Error! ElementEventProgressBars.Length == 0");
  // UpdateCurrentPoints takes the last step for the goal, so the steps must be in rising order
  // whatever order the document has. Steps of equal percent keep the document's order.
  std::ranges::stable_sort(ElementEventProgressBars, std::less<>(), &ElementEventProgressbar::Percent);
  // Zero and negative amounts are within the bounds; MayPlace treats both as no pay past the goal.
  ExtraCoinsForItem = ReadInt(json, "extra_coins_for_item", kExtraCoins);
  EventDialogTitles = ReadTexts(json, "event_dialog_title");
  EventDialogTexts = ReadTexts(json, "event_dialog_text");
  EventItemHeaderImage = PictureOf(ReadText(json, "event_item_header_image_url"));
  for (const Json& url : ReadArray(json, "event_item_cell_image_url")) {
    if (!url.IsText()) throw remote::ParseRemoteDataException("\"event_item_cell_image_url\" holds no text.");
    EventItemCellImages.push_back(PictureOf(url.Text()));
  }
  EventDialogImage = PictureOf(ReadText(json, "event_dialog_image_url"));
  EventDialogBackground = PictureOf(ReadText(json, "event_dialog_background_url"));
  // At least one cell picture is required, since events_rules::PictureOf divides by the number of
  // pictures.
  if (EventItemCellImages.empty())
    throw remote::ParseRemoteDataException("Error! EventItemCellImageUrlsFileInfos.Length == 0");
}

std::optional<WeeklyEventsListItem> WeeklyEventsListItem::TryParse(std::string_view text, int amountObjectsForFinish) {
  if (text.empty()) return std::nullopt;
  const std::optional<Json> json = Json::TryParse(text);
  if (!json || !json->IsObject()) return std::nullopt;
  try {
    // The id is read inside the try as well, so a refusal there also ends in an empty result.
    WeeklyEventsListItem item(ReadText(*json, "event_id"), *json);
    // The constructor leaves the steps' points alone, because the goal is not in the text. An item
    // built without TryParse needs this call before its points are used.
    item.UpdateCurrentPoints(amountObjectsForFinish);
    return item;
  } catch (const remote::ParseRemoteDataException&) {
    return std::nullopt;
  }
}

// Writes the same keys that the constructor reads, so the two must change together. For pictures
// only the address is written, as the file name is derived from it again.
std::string WeeklyEventsListItem::ToString() const {
  std::vector<Json> steps;
  for (const ElementEventProgressbar& step : ElementEventProgressBars) {
    steps.push_back(Json::Object(
        {{"percent", step.Percent}, {"gift_type", step.GiftsPlace}, {"collection_id", step.CollectionId}}));
  }
  std::vector<Json> cells;
  for (const EventPicture& cell : EventItemCellImages) cells.emplace_back(cell.Url);
  return Json::Object({
                          {"event_id", EventId},
                          {"event_type", kTypeName},
                          {"event_repeatable", EventRepeatable},
                          {"words_per_day", WordsPerDay},
                          {"items_per_day", ItemsPerDay},
                          {"event_progressbar", Json::Array(std::move(steps))},
                          {"extra_coins_for_item", ExtraCoinsForItem},
                          {"event_dialog_title", WriteTexts(EventDialogTitles)},
                          {"event_dialog_text", WriteTexts(EventDialogTexts)},
                          {"event_item_header_image_url", EventItemHeaderImage.Url},
                          {"event_item_cell_image_url", Json::Array(std::move(cells))},
                          {"event_dialog_image_url", EventDialogImage.Url},
                          {"event_dialog_background_url", EventDialogBackground.Url},
                      })
      .Dump();
}

void WeeklyEventsListItem::UpdateCurrentPoints(int amountObjectsForFinish) {
  for (size_t i = 0; i < ElementEventProgressBars.size(); ++i) {
    ElementEventProgressbar& step = ElementEventProgressBars[i];
    // For a goal of 50 and steps at 25, 50 and 90 percent the points are 12, 25 and 50: 12.5 is
    // cut to 12, and the last step takes the whole goal whatever its percent.
    const float share = static_cast<float>(amountObjectsForFinish) / 100.f * static_cast<float>(step.Percent);
    // Single precision rounds the largest goals up past what an int holds: such a share stops at the goal.
    const bool beyond = share >= static_cast<float>(std::numeric_limits<int>::max()) ||
                        share < static_cast<float>(std::numeric_limits<int>::min());
    step.CurrentPoint =
        i + 1 == ElementEventProgressBars.size() || beyond ? amountObjectsForFinish : static_cast<int>(share);
  }
}

std::string WeeklyEventsListItem::EventDialogTitle(Language language) const {
  return TextOf(EventDialogTitles, language);
}

std::string WeeklyEventsListItem::EventDialogText(Language language) const {
  return TextOf(EventDialogTexts, language);
}

// Gives copies in a fixed order: header, cells, window, background. Nothing is filtered, so an
// entry may have an empty file name when its address held no plain one.
std::vector<EventPicture> WeeklyEventsListItem::Pictures() const {
  std::vector<EventPicture> pictures{EventItemHeaderImage};
  pictures.insert(pictures.end(), EventItemCellImages.begin(), EventItemCellImages.end());
  pictures.push_back(EventDialogImage);
  pictures.push_back(EventDialogBackground);
  return pictures;
}

WeeklyEventsSchedule::WeeklyEventsSchedule(const Json& document) {
  const Json days = ReadObject(document, "weekly_events_schedule");
  for (size_t day = 0; day < kKeys.size(); ++day) {
    // The index is the weekday as DayOfWeek counts it, so kKeys must list the days in that same
    // order.
    Days[day] = ReadText(days, kKeys[day]);
    // A day without an event puts the empty id into the set too, which is why Parse tests for it
    // separately.
    EventIds.insert(Days[day]);
  }
}

// Counts how many days in a row, from today on, carry today's event. With A on Tuesday and
// Wednesday and B on Thursday, a call on Tuesday gives A, 2 days and a finish on Thursday at the
// change hour.
WeeklyEventsSchedule::Run WeeklyEventsSchedule::GetFinishDateTime(DateTime now, int changeDayHour) const {
  Run run{.finish = now};
  const int today = now.DayOfWeek();
  int days = 0;
  for (int step = 0; step < 7; ++step) {
    // The remainder carries the count over the end of the week, from Saturday on to Sunday.
    const std::string& id = Days[static_cast<size_t>((today + step) % 7)];
    if (id.empty()) break;
    if (run.nameEvent.empty()) run.nameEvent = id;
    if (id != run.nameEvent) break;
    ++days;
  }
  // No event today: the name stays empty and the finish is now, even if tomorrow has an event.
  if (days == 0) return {.finish = now};
  // The same event every day runs on to the Monday after the coming Sunday.
  const int add = days == 7 ? 8 - today : days;
  run.finish = now.Date().AddDays(add).AddHours(changeDayHour);
  return run;
}

void MvWeeklyEventsData::Parse(const Json& json) {
  RequireObject(json);
  // Has to come before the list, which is filtered by the schedule's ids.
  Schedule = WeeklyEventsSchedule(json);
  for (const Json& element : ReadArray(json, "weekly_events_list")) {
    const std::string id = ReadText(element, "event_id");
    // Definitions of events that no day names are left unread; an empty id is no event.
    if (id.empty() || !Schedule.EventIds.contains(id)) continue;
    // A definition that the schedule names and the constructor refuses throws out of Parse, and
    // the entries after it stay unread. Of two definitions with one id the later replaces the
    // earlier.
    EventsData.insert_or_assign(id, WeeklyEventsListItem(id, element));
  }
}

const WeeklyEventsListItem* MvWeeklyEventsData::Find(std::string_view eventId) const {
  const auto found = EventsData.find(eventId);
  // The pointer leads into EventsData, which keeps ownership; a later Parse may assign over the
  // same entry.
  return found == EventsData.end() ? nullptr : &found->second;
}

void MvAllEventsGlobalParamsData::Parse(const Json& json) {
  RequireObject(json);
  // Kept one lower than in the document: a min_lvl of 5 is held as 4, which any comparison has to
  // allow for.
  MinLevel = ReadInt(json, "min_lvl", kLevels) - 1;
  DailyLevelObjectsBoolean = ReadBool(json, "daily_lvl_objects_boolean");
}

}  // namespace morvane::engagement
