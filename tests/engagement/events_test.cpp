/*
 * Checks the weekly events from the remote document to the running event. A document is parsed
 * into a schedule and event definitions; the schedule gives today's event and its finish, the
 * rules turn hours, words and items into goals and places on the board, and WeeklyEventsState
 * keeps the run in storage. An event starts only when its picture files exist, so state tests
 * write them first or load them through EventsSpriteCache. Other tests plant stored values and
 * folders that the game would not have written itself, which must be read within bounds or
 * replaced.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engagement/events/events_documents.h"
#include "engagement/events/events_rules.h"
#include "engagement/events/weekly_events_state.h"
#include "engine/core/log.h"
#include "engine/gfx/texture.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/util/clock.h"
#include "engine/util/random.h"
#include "frame/storage/storage.h"
#include "remote/config/shell_remote_config.h"
#include "support/frames.h"
#include "support/fresh_stores.h"
#include "support/http_server.h"
#include "support/temp_folder.h"

namespace morvane::engagement {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// One event definition; `extra` adds or replaces members.
std::string Event(std::string_view id, std::string_view extra = "") {
  // The steps stand out of order, 60, 20, 100, so that sorting shows. `extra` is set behind the
  // last member and so must begin with a comma; a key that it repeats replaces the earlier one,
  // because the later one counts when the text is parsed.
  return fmt::format(R"({{"event_id": "{}", "event_type": "CollectCellObjects", "items_per_day": 5,
    "words_per_day": 15, "event_progressbar": [{{"percent": 60, "gift_type": "event_first_gift"}},
    {{"percent": 20, "gift_type": "event_first_gift"}}, {{"percent": 100, "gift_type": "event_final_gift"}}],
    "event_item_header_image_url": "https://x.invalid/e/head.png",
    "event_item_cell_image_url": ["https://x.invalid/e/cell.png?v=2"],
    "event_dialog_image_url": "https://x.invalid/e/pic.png", "event_dialog_background_url": "https://x.invalid/bg.png"
    {}}})",
                     id, extra);
}

std::string Document(std::string_view monday, std::string_view list) {
  return fmt::format(R"({{"weekly_events_schedule": {{"monday": "{}", "tuesday": "{}"}}, "weekly_events_list": [{}]}})",
                     monday, monday, list);
}

MvWeeklyEventsData Parsed(std::string_view text) {
  MvWeeklyEventsData data;
  data.Parse(Json::Parse(text));
  return data;
}

// 2026-03-02 is a Monday.
DateTime Monday(int hour = 12) { return DateTime(2026, 3, 2, hour); }

TEST(WeeklyEventsDocument, ReadsTheScheduledEventsWithSortedStepsAndPictureFilesAndSkipsTheOthers) {
  const MvWeeklyEventsData data =
      Parsed(Document("harvest", Event("harvest") + "," + R"({"event_id": "unscheduled"})"));
  // The unscheduled entry has nothing but an id and would be refused if it were read, so the
  // document parses only because the entry is skipped before its members are checked.
  ASSERT_EQ(data.EventsData.size(), 1u) << "An unscheduled definition is not even read.";
  const WeeklyEventsListItem& item = *data.Find("harvest");
  std::vector<int> percents;
  for (const auto& step : item.ElementEventProgressBars) percents.push_back(step.Percent);
  EXPECT_THAT(percents, ElementsAre(20, 60, 100));
  EXPECT_EQ(item.EventItemCellImages.at(0).NameFile, "cell.png") << "The address's query is no part of the name.";
  EXPECT_EQ(item.Pictures().size(), 4u);
}

TEST(WeeklyEventsDocument, RefusesADocumentWhoseScheduledEventIsBrokenOrWhoseIdIsUnsafe) {
  const std::string noSteps = Event("a", R"(, "event_progressbar": [])");
  const std::string noCells = Event("a", R"(, "event_item_cell_image_url": [])");
  const std::string otherType = Event("a", R"(, "event_type": "Other")");
  // An id also names the event's picture folder, so one such as ../x would lead out of the events'
  // folder. A single broken scheduled event throws for the whole document.
  for (const std::string& text :
       {Document("a", noSteps), Document("a", noCells), Document("a", otherType), Document("../x", Event("../x")),
        Document("a;b", Event("a;b")), Document("a|1", Event("a|1")), Document("a:b", Event("a:b"))}) {
    EXPECT_THROW(Parsed(text), remote::ParseRemoteDataException) << text;
  }
  // A picture whose address ends in no plain file name is kept, but has no file, so its event never counts as loaded.
  const MvWeeklyEventsData odd =
      Parsed(Document("a", Event("a", R"(, "event_dialog_image_url": "https://x.invalid/")")));
  EXPECT_EQ(odd.Find("a")->EventDialogImage.NameFile, "");
}

TEST(WeeklyEventsDocument, TheStoredCopyReadsBackEqualWithItsQuotesAndOnlyItsOwnLanguages) {
  const std::string texts =
      R"(, "event_dialog_title": [{"language": "en", "value": "Say \"cheese\""}, {"language": "Xx", "value": "?"},
          {"language": "Ru", "value": "Сыр"}], "extra_coins_for_item": -2)";
  WeeklyEventsListItem item = *Parsed(Document("a", Event("a", texts))).Find("a");
  item.UpdateCurrentPoints(30);
  const std::optional<WeeklyEventsListItem> back = WeeklyEventsListItem::TryParse(item.ToString(), 30);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, item);
  EXPECT_EQ(back->EventDialogTitle(frame::Language::En), "Say \"cheese\"");
  EXPECT_EQ(back->EventDialogTitle(frame::Language::De), "");
  EXPECT_EQ(back->EventDialogTitles.size(), 2u);
  EXPECT_FALSE(WeeklyEventsListItem::TryParse("", 30));
  EXPECT_FALSE(WeeklyEventsListItem::TryParse("{\"event_id\": \"a\"", 30));
}

TEST(WeeklyEventsDocument, ThresholdsAreTheGoalsShareRoundedDownAndTheLastIsTheGoal) {
  struct Case {
    std::string steps;
    int goal;
    std::vector<int> thresholds;
  };
  // After sorting, the last step is the goal itself whatever its percent: with goal 7 the steps 10
  // and 50 become 0, from 0.7, and 7. For goal 84, 75 percent would be exactly 63, yet 62 is
  // expected: the share is worked out in floating point, lands just below 63 and is cut.
  // Whole-number arithmetic would give 63 and move the gift.
  const Case cases[] = {
      {R"([{"percent": 30}, {"percent": 60}, {"percent": 100}])", 10, {3, 6, 10}},
      {R"([{"percent": 50}, {"percent": 10}])", 7, {0, 7}},
      {R"([{"percent": 75}, {"percent": 20}])", 84, {16, 84}},
      {R"([{"percent": 75}, {"percent": 100}])", 84, {62, 84}},
      // A goal that a damaged store gives: a share that single precision rounds past an int stops at the goal.
      {R"([{"percent": 100}, {"percent": 100}])",
       std::numeric_limits<int>::max(),
       {std::numeric_limits<int>::max(), std::numeric_limits<int>::max()}},
  };
  for (const Case& c : cases) {
    WeeklyEventsListItem item = *Parsed(Document("a", Event("a", ", \"event_progressbar\": " + c.steps))).Find("a");
    item.UpdateCurrentPoints(c.goal);
    std::vector<int> thresholds;
    for (const auto& step : item.ElementEventProgressBars) thresholds.push_back(step.CurrentPoint);
    EXPECT_THAT(thresholds, ElementsAreArray(c.thresholds)) << c.steps;
  }
}

TEST(WeeklyEventsSchedule, AnEventRunsToTheChangeHourAfterItsLastDayInARow) {
  struct Case {
    const char* what;
    std::array<const char*, 7> days;  // Sunday first
    DateTime now;
    const char* name;
    DateTime finish;
  };
  const DateTime wednesday(2026, 3, 4, 9);
  const DateTime sunday(2026, 3, 1, 9);
  const DateTime saturday(2026, 3, 7, 23);
  // The finish is the change hour on the morning after the last day: Wednesday and Thursday end on
  // Friday 6 March at 4. With the same event every day the run has no last day of its own, and is
  // expected to end on Monday 9 March whether asked on Sunday the 1st or Saturday the 7th. Without
  // an event today, the name is empty and the finish is now.
  const Case cases[] = {
      {"A on Wednesday and Thursday, B on Friday",
       {"", "", "", "A", "A", "B", ""},
       wednesday,
       "A",
       DateTime(2026, 3, 6, 4)},
      {"every day from a Sunday", {"A", "A", "A", "A", "A", "A", "A"}, sunday, "A", DateTime(2026, 3, 9, 4)},
      {"every day from a Saturday", {"A", "A", "A", "A", "A", "A", "A"}, saturday, "A", DateTime(2026, 3, 9, 4)},
      {"Monday to Saturday, from Monday", {"", "A", "A", "A", "A", "A", "A"}, Monday(), "A", DateTime(2026, 3, 8, 4)},
      {"an empty day stops the run", {"", "A", "", "A", "A", "A", "A"}, Monday(), "A", DateTime(2026, 3, 3, 4)},
      {"nothing today", {"A", "", "A", "A", "A", "A", "A"}, Monday(), "", Monday()},
  };
  for (const Case& c : cases) {
    WeeklyEventsSchedule schedule;
    for (size_t day = 0; day < 7; ++day) schedule.Days[day] = c.days[day];
    const auto run = schedule.GetFinishDateTime(c.now, 4);
    EXPECT_EQ(run.nameEvent, c.name) << c.what;
    EXPECT_EQ(run.finish, c.finish) << c.what;
  }
}

// A started day counts once it is more than two hours long: 26 hours are one day and two hours
// over, so 1, while 27 give 2; 50 and 51 part the same way. Less than a whole day, as with 23
// hours, is still 1.
TEST(WeeklyEventsRules, DaysCountAPartDayOnlyPastTwoHours) {
  const DateTime now = Monday();
  for (const auto& [hours, days] : std::vector<std::pair<int, int>>{{23, 1}, {26, 1}, {27, 2}, {50, 2}, {51, 3}}) {
    EXPECT_EQ(events_rules::GetDaysActivity(now, now.AddHours(hours)), days) << hours << " hours";
  }
}

TEST(WeeklyEventsRules, AFinishFurtherAheadThanAnEventRunsCountsAsNow) {
  const DateTime now = Monday(0);
  // The longest run: every day the same event from a Monday at midnight, to the next Monday's change hour at 23.
  EXPECT_EQ(events_rules::KnownFinish(now.AddDays(8).AddHours(23), now), now.AddDays(8).AddHours(23));
  EXPECT_EQ(events_rules::KnownFinish(now.AddDays(-3), now), now.AddDays(-3)) << "An ended event stays ended.";
  EXPECT_EQ(events_rules::KnownFinish(now.AddDays(10), now), now);
  EXPECT_EQ(events_rules::KnownFinish(DateTime(9999, 12, 31), now), now);
}

// A stored cell's picture index, however odd, names one of the pictures: a negative one wraps round the count.
TEST(WeeklyEventsRules, ACellsPictureIndexWrapsRoundTheCount) {
  // The C++ remainder keeps the sign, so -4 % 3 is -1 and no index; adding the count gives 2, the
  // picture expected here.
  for (const auto& [index, picture] :
       std::vector<std::pair<int64_t, size_t>>{{0, 0}, {2, 2}, {3, 0}, {7, 1}, {-1, 2}, {-3, 0}, {-4, 2}}) {
    EXPECT_EQ(events_rules::PictureOf(index, 3), picture) << index;
  }
}

TEST(WeeklyEventsRules, TheSpacingAveragesTheWordsPerItemAndWithoutItemsADayThereIsNone) {
  Random random(5);
  int sum = 0;
  for (int i = 0; i < 1000; ++i) sum += events_rules::DrawWordsToPass(5, 2, random);
  EXPECT_NEAR(sum / 1000.0, 2.5, 0.1);
  EXPECT_EQ(events_rules::DrawWordsToPass(5, 0, random), 0);
}

// One free cell on each of `words` words across, in word order.
std::vector<events_rules::Cell> OneCellAWord(int words) {
  std::vector<events_rules::Cell> cells;
  for (int word = 0; word < words; ++word) cells.push_back({.wordRight = word, .isFree = true});
  return cells;
}

TEST(WeeklyEventsPlacing, ItemsFollowTheCountOfWordsAndStopAtTheGoalUnlessTheyPayCoins) {
  struct Case {
    const char* what;
    events_rules::PlaceRequest request;
    std::vector<size_t> cells;
  };
  // With 15 words and 5 items a day an item falls due every third word. The counter drops by one
  // at each word and places an item on reaching 0, after which 3 is drawn again: from 3 it goes 2,
  // 1, 0 and places at words 2 and 5, while a counter of 0 places at word 0 at once. Coins for
  // extra items lift the stop at the goal, but no items a day means none, coins or not.
  const Case cases[] = {
      {"every third word", {.countWords = 12, .goal = 30, .wordsPerDay = 15, .itemsPerDay = 5}, {0, 3, 6, 9}},
      {"one short of the goal: exactly one",
       {.countWords = 12, .found = 4, .goal = 5, .wordsPerDay = 15, .itemsPerDay = 5},
       {0}},
      {"past the goal with coins",
       {.countWords = 6, .found = 9, .goal = 5, .extraCoinsForItem = 3, .wordsPerDay = 15, .itemsPerDay = 5},
       {0, 3}},
      {"goal reached, no coins", {.countWords = 6, .found = 5, .goal = 5, .wordsPerDay = 15, .itemsPerDay = 5}, {}},
      {"no items a day", {.countWords = 6, .goal = 5, .extraCoinsForItem = 3, .wordsPerDay = 15}, {}},
      {"the stored count runs first",
       {.countWords = 6, .goal = 30, .wordsPerDay = 15, .itemsPerDay = 5, .counter = 3},
       {2, 5}},
  };
  for (const Case& c : cases) {
    Random random(1);
    const auto cells = OneCellAWord(c.request.countWords);
    EXPECT_THAT(events_rules::Place(cells, c.request, random).cells, ElementsAreArray(c.cells)) << c.what;
  }
}

TEST(WeeklyEventsPlacing, WhenNoWordCameDueOneGoesOnAFreeCellAndTheCountStartsFromItsWord) {
  // The count outlasts the board: the fallback picks the one free cell, on word 1 of 3.
  const std::vector<events_rules::Cell> cells{{.wordRight = 0}, {.wordRight = 1, .isFree = true}, {.wordRight = 2}};
  Random random(2);
  // A counter of 9 only falls to 6 over three words, so no item falls due. The board still gets
  // one, and the counter is drawn anew at that item's word instead of going on from the old count.
  const auto placement = events_rules::Place(
      cells, {.countWords = 3, .goal = 30, .wordsPerDay = 15, .itemsPerDay = 5, .counter = 9}, random);
  EXPECT_THAT(placement.cells, ElementsAre(1u));
  EXPECT_EQ(placement.counter, 2) << "Drawn 3 at its word, lowered once at word 2.";
  // The surplus is the found items plus those on the board less the goal: 4 + 3 - 5 = 2, while 1 +
  // 3 is under 5 and gives 0. It stays within the 3 on the board, and with the largest int as the
  // count the sum must not be formed in an int, where it would overflow.
  EXPECT_EQ(events_rules::Surplus(4, 3, 5), 2);
  EXPECT_EQ(events_rules::Surplus(1, 3, 5), 0);
  // A damaged store may give any count: the board loses at most what it has, and the largest count places nothing.
  EXPECT_EQ(events_rules::Surplus(std::numeric_limits<int>::max(), 3, 5), 3);
  EXPECT_EQ(events_rules::Surplus(std::numeric_limits<int>::min(), 3, 5), 0);
  EXPECT_THAT(
      events_rules::Place(
          cells,
          {.countWords = 3, .found = std::numeric_limits<int>::max(), .goal = 30, .wordsPerDay = 15, .itemsPerDay = 5},
          random)
          .cells,
      testing::IsEmpty());
}

class WeeklyEventsStateTest : public test::FreshStores {
 protected:
  // Stores every picture of the event, so that it may start.
  static void StorePictures(const WeeklyEventsListItem& item) {
    // The content "x" is no picture, and still the event counts as loaded: that check goes by the
    // files' presence. Whether the bytes decode is decided earlier, when a download is stored.
    for (const auto& picture : item.Pictures()) files::Write(*EventsSpriteCache::FileOf(item.EventId, picture), "x");
  }

  // One instance serves the whole process, so the tests that start an event begin with Reload,
  // which reads the store again and drops an event remembered from an earlier test.
  WeeklyEventsState& state = WeeklyEventsState::Instance();
};

TEST_F(WeeklyEventsStateTest, StartsOnlyOnceThePicturesAreStoredAndNotAgainWhileItRunsOrWhenItMayNotRepeat) {
  state.Reload();
  const MvWeeklyEventsData data = Parsed(Document("a", Event("a")));
  const DateTime finish(2026, 3, 4, 4);
  EXPECT_FALSE(state.UpdateState("a", finish, data, Monday())) << "No pictures yet.";
  StorePictures(*data.Find("a"));
  ASSERT_TRUE(state.UpdateState("a", finish, data, Monday()));
  EXPECT_EQ(state.AmountObjectsForFinish(), 10) << "40 hours: two days of five.";
  EXPECT_TRUE(state.IsActivityEvent());
  EXPECT_TRUE(state.IsShowStartEventDialog());

  // A goal of 10 puts the steps at 2, 6 and 10, so two items found open the first gift. Once it is
  // marked as taken none is waiting, and the next gift to wait for is index 1.
  state.SetCurrentObjectsFound(2);
  EXPECT_TRUE(state.IsAnyAvailableGetGift()) << "The first step is at 2.";
  state.SetGetGiftIndex(0, true);
  EXPECT_FALSE(state.IsAnyAvailableGetGift());
  EXPECT_EQ(state.GetCurrentAwaitGiftIndex(), 1);
  EXPECT_FALSE(state.UpdateState("a", finish.AddDays(2), data, Monday().AddHours(1))) << "Still running.";

  state.Reload();
  ASSERT_NE(state.WeeklyEventsListItem(), nullptr) << "Read back from storage, as after a restart.";
  EXPECT_EQ(state.WeeklyEventsListItem()->ElementEventProgressBars[1].CurrentPoint, 6);
  EXPECT_EQ(state.CurrentObjectsFound(), 2);

  // Six days after the finish the first run is over, so event_repeatable alone decides whether the
  // same event may start again. Its new run clears the gifts taken and the count of items.
  const MvWeeklyEventsData once = Parsed(Document("a", Event("a", R"(, "event_repeatable": false)")));
  EXPECT_FALSE(state.UpdateState("a", finish.AddDays(7), once, finish.AddDays(6))) << "It may not follow itself.";
  const MvWeeklyEventsData again = Parsed(Document("a", Event("a", R"(, "event_repeatable": true)")));
  ASSERT_TRUE(state.UpdateState("a", finish.AddDays(7), again, finish.AddDays(6)));
  EXPECT_FALSE(state.IsGetGiftIndex(0)) << "A new run starts with every step to take.";
  EXPECT_EQ(state.CurrentObjectsFound(), 0);
}

// A goal or a count that the game can never have stored reads as one it can: the count as none found, the goal as
// the largest, so that no gift opens unearned and adding one more runs over nothing. Each key warns once.
TEST_F(WeeklyEventsStateTest, ADamagedGoalOrCountReadsWithinWhatTheGameStoresAndWarnsOnce) {
  state.Reload();
  const MvWeeklyEventsData data = Parsed(Document("a", Event("a")));
  StorePictures(*data.Find("a"));
  ASSERT_TRUE(state.UpdateState("a", DateTime(2026, 3, 4, 4), data, Monday()));
  const int largest = 100'000 * 15;
  for (const int damaged : {std::numeric_limits<int>::min(), -1, 100'000'001, std::numeric_limits<int>::max()}) {
    SCOPED_TRACE(damaged);
    // Adding one to the largest int would overflow, so the read must bring the value into range
    // before the caller counts on; from 0 the next item makes 1.
    frame::Storage::SetInt("_currentObjectsFoundWeeklyEventsState", damaged);
    EXPECT_EQ(state.CurrentObjectsFound(), 0);
    state.SetCurrentObjectsFound(state.CurrentObjectsFound() + 1);
    EXPECT_EQ(state.CurrentObjectsFound(), 1);
  }
  for (const int damaged : {std::numeric_limits<int>::min(), -1, largest + 1, std::numeric_limits<int>::max()}) {
    SCOPED_TRACE(damaged);
    // A goal of 0 or less would count as reached with nothing found. Reading a damaged one as the
    // largest goal, 1,500,000, keeps the finish out of reach of the few items found here.
    frame::Storage::SetInt("_amountObjectsForFinishEventWeeklyEventsState", damaged);
    EXPECT_EQ(state.AmountObjectsForFinish(), largest);
    EXPECT_FALSE(state.IsCurrentObjectsFoundMoreOrEqualAmountObjectsForFinish());
  }
  frame::Storage::SetInt("_amountObjectsForFinishEventWeeklyEventsState", largest);
  EXPECT_EQ(state.AmountObjectsForFinish(), largest) << "The largest goal is one that a document may set.";

  frame::Storage::DeleteAll();
  log::Capture capture;
  frame::Storage::SetInt("_currentObjectsFoundWeeklyEventsState", -5);
  for (int read = 0; read < 3; ++read) state.CurrentObjectsFound();
  EXPECT_THAT(capture.warnings, testing::ElementsAre(testing::HasSubstr("_currentObjectsFoundWeeklyEventsState")));
}

TEST_F(WeeklyEventsStateTest, AnEventStartedWhileTheClockWasFarAheadEndsOnceItComesBack) {
  state.Reload();
  const MvWeeklyEventsData data = Parsed(
      fmt::format(R"({{"weekly_events_schedule": {{"monday": "a", "tuesday": "b"}}, "weekly_events_list": [{}, {}]}})",
                  Event("a"), Event("b")));
  StorePictures(*data.Find("a"));
  StorePictures(*data.Find("b"));
  const DateTime ahead(9999, 12, 27, 12);
  ASSERT_TRUE(state.UpdateState("a", ahead.AddDays(2), data, ahead));

  const log::Capture log;
  // The stored finish, 29 December 9999, is further ahead than an event can run and reads as now.
  // Without this, event a would run for thousands of years and keep b from starting.
  EXPECT_EQ(state.FinishDateTime(), Clock::Now()) << "Back in 2026, the event ends.";
  EXPECT_EQ(log.warnings.size(), 1u);
  EXPECT_TRUE(state.UpdateState("b", Monday().AddDays(2), data, Monday()));
  EXPECT_EQ(state.FinishDateTime(), Monday().AddDays(2));
  EXPECT_EQ(log.warnings.size(), 1u) << "A finish that can be is kept as it is.";
}

TEST_F(WeeklyEventsStateTest, LinksPlantedInTheEventsFolderTakeNoCleanUpOutsideIt) {
  const test::TempFolder outside;
  // Seen through a link at the event's folder, stale.png would be an unused picture; seen through
  // one at the parent, Old would be an unscheduled event's folder. A clean-up that followed the
  // links would delete them.
  files::Write(outside / "stale.png", "kept");
  files::Write(outside / "Old" / "head.png", "kept");
  const MvWeeklyEventsData data = Parsed(Document("a", Event("a")));
  const files::Path folder = EventsSpriteCache::PathFolderParent();
  std::filesystem::create_directories(folder);
  std::filesystem::create_directory_symlink(outside.Path(), folder / "a");
  std::filesystem::create_directory_symlink(outside.Path(), folder / "gone");

  const log::Capture log;
  EventsSpriteCache::ClearNotUseSprites(data, nullptr);
  StorePictures(*data.Find("a"));
  EXPECT_EQ(files::Read(outside / "stale.png"), "kept") << "The scheduled event's folder is a link.";
  EXPECT_EQ(files::Read(outside / "Old" / "head.png"), "kept") << "An unscheduled event's folder is a link.";
  EXPECT_THAT(files::List(outside.Path()), ElementsAre(outside / "Old", outside / "stale.png"));
  EXPECT_FALSE(files::Exists(folder / "gone"));
  EXPECT_TRUE(EventsSpriteCache::IsLoadedSprites(*data.Find("a"))) << "Its folder is made afresh.";

  // The whole folder of the events, planted.
  files::Delete(folder);
  // Here storing comes before the clean-up, so it meets the link itself. If it wrote through it, a
  // new folder named a would appear outside and show in the list below.
  std::filesystem::create_directory_symlink(outside.Path(), folder);
  StorePictures(*data.Find("a"));
  EventsSpriteCache::ClearNotUseSprites(data, nullptr);
  EXPECT_THAT(files::List(outside.Path()), ElementsAre(outside / "Old", outside / "stale.png"));
  EXPECT_EQ(files::Read(outside / "Old" / "head.png"), "kept");
  EXPECT_FALSE(std::filesystem::is_symlink(folder));
}

TEST_F(WeeklyEventsStateTest, TwoEventsThatShowTheSamePicturesEachGetThemInTheirOwnFolder) {
  const std::string shared = fmt::format(
      R"(, "event_item_header_image_url": "{0}events/tomato_header.png",
      "event_item_cell_image_url": ["{0}events/tomato_cell.png"], "event_dialog_image_url": "{0}events/tomato_basket.png",
      "event_dialog_background_url": "{0}events/tomato_garden.png")",
      http::kContentHost);
  const MvWeeklyEventsData data = Parsed(Document("a", Event("a", shared)));
  const WeeklyEventsListItem other = *Parsed(Document("b", Event("b", shared))).Find("b");
  // Both events are loaded in one call with the same four addresses. Were a picture stored only
  // once per address, one folder alone would be filled and the other event would not count as
  // loaded.
  EventsSpriteCache::Instance().LoadSprite({data.Find("a"), &other});
  test::RunFramesWithWorkers(30);
  EXPECT_TRUE(EventsSpriteCache::IsLoadedSprites(*data.Find("a")));
  EXPECT_TRUE(EventsSpriteCache::IsLoadedSprites(other));
}

// A server that answers with a page, or a picture cut short, gives the event no picture: it does not start with
// items that cannot be seen, and the pictures are fetched again.
TEST_F(WeeklyEventsStateTest, PicturesThatDoNotDecodeAreNotStoredAndTheEventWaitsForThem) {
  state.Reload();
  test::HttpServer server;
  const std::string png = Picture{.width = 2, .height = 2, .pixels = std::vector<std::uint8_t>(16, 200)}.EncodePng();
  // The header's answer is a page and the cell's ends after 30 bytes, inside the PNG header, as
  // the signature of 8 bytes and the first chunk of 25 take 33. The other two pictures are whole.
  const std::string pictures = fmt::format(
      R"(, "event_item_header_image_url": "{}", "event_item_cell_image_url": ["{}"],
      "event_dialog_image_url": "{}", "event_dialog_background_url": "{}")",
      server.Serve("/head.png", "<html><body>Moved</body></html>"), server.Serve("/cell.png", png.substr(0, 30)),
      server.Serve("/pic.png", png), server.Serve("/bg.png", png));
  const MvWeeklyEventsData data = Parsed(Document("a", Event("a", pictures)));
  const WeeklyEventsListItem& item = *data.Find("a");
  EventsSpriteCache::Instance().LoadSprite({&item});
  test::RunFramesWithWorkers(30);
  EXPECT_FALSE(EventsSpriteCache::IsLoadedSprites(item));
  EXPECT_FALSE(state.UpdateState("a", DateTime(2026, 3, 4, 4), data, Monday()));
  EXPECT_TRUE(files::Exists(*EventsSpriteCache::FileOf("a", item.EventDialogImage))) << "A picture is kept.";

  // The same paths now answer with a picture, so the addresses in item still hold. The second load
  // has to ask again for the two pictures that were not stored.
  server.Serve("/head.png", png);
  server.Serve("/cell.png", png);
  EventsSpriteCache::Instance().LoadSprite({&item});
  test::RunFramesWithWorkers(30);
  EXPECT_TRUE(EventsSpriteCache::IsLoadedSprites(item));
  EXPECT_TRUE(state.UpdateState("a", DateTime(2026, 3, 4, 4), data, Monday()));
}

TEST_F(WeeklyEventsStateTest, ADamagedStoredCopyIsNoEventAndTheCleanUpKeepsOnlyWhatIsUsed) {
  frame::Storage::SetString("_weeklyEventsListItemKeyWeeklyEventsState", "{broken");
  state.Reload();
  EXPECT_EQ(state.WeeklyEventsListItem(), nullptr);
  EXPECT_FALSE(state.IsActivityEvent());

  const MvWeeklyEventsData data = Parsed(Document("a", Event("a")));
  // Event b is not in the schedule of data, so it is only the second argument of the clean-up that
  // keeps its folder. In folder a the four pictures stay and stale.png goes, as does the whole
  // folder named gone.
  const WeeklyEventsListItem running = *Parsed(Document("b", Event("b"))).Find("b");
  StorePictures(*data.Find("a"));
  StorePictures(running);
  const files::Path folder = EventsSpriteCache::PathFolderParent();
  files::Write(folder / "a" / "stale.png", "x");
  files::Write(folder / "gone" / "head.png", "x");
  EventsSpriteCache::ClearNotUseSprites(data, &running);
  EXPECT_TRUE(EventsSpriteCache::IsLoadedSprites(*data.Find("a")));
  EXPECT_TRUE(EventsSpriteCache::IsLoadedSprites(running)) << "The running event keeps its pictures unscheduled.";
  EXPECT_FALSE(files::Exists(folder / "a" / "stale.png"));
  EXPECT_FALSE(files::Exists(folder / "gone"));
}

}  // namespace
}  // namespace morvane::engagement
