/*
 * Plays a game offline and checks the reminders it plans, the gifts paid for a long absence and
 * the push messages it picks up while running. The reminder tests play first, so that a plan
 * exists, then read it from the services folder or from a preference, or restart the player after
 * a simulated absence. Coin balances and reported events show what the game did. The push test
 * instead drops files into an inbox folder during play.
 */
#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "engine/util/date_time.h"
#include "engine/util/strings.h"
#include "support/player.h"

namespace morvane::test {
namespace {

constexpr double kDay = 24 * 60 * 60;

struct Reminders : testing::Test {
  // A file that can't be read counts as an empty list, so a missing plan fails the size check
  // rather than the parsing.
  Json Planned() { return Json::Parse(files::Read(player.ServicesFolder() / "notifications.json").value_or("[]")); }
  int Coins() { return player.Pref("_hint").Int(); }

  Player player{{.offline = true}};
};

TEST_F(Reminders, EachLevelPlansFourWeeksOfThemInDayOrder) {
  player.PlayOnward();
  const Json planned = Planned();
  ASSERT_EQ(planned.Size(), 4u);
  std::vector<int> delays;
  for (const Json& alarm : planned) delays.push_back(alarm["delaySeconds"].Int());
  EXPECT_THAT(delays, testing::ElementsAre(1 * kDay, 7 * kDay, 14 * kDay, 28 * kDay)) << "Planned at noon.";
  // The raw string is a backslash and a quote, which is how a quotation mark inside a text appears
  // in dumped JSON.
  EXPECT_THAT(planned.begin()->Dump(), testing::HasSubstr(R"(\")")) << "The first day's reminder shows the letters.";
  EXPECT_EQ(strings::Split(player.Pref("ldb_locale_notifications").Text(), ';').size(), 4u);
}

TEST_F(Reminders, PlannedBeforeSixTheyComeAtEightInTheEvening) {
  player.launch.clock = "2026-03-02T03:30:00";
  player.PlayOnward();
  const std::string first = strings::Split(player.Pref("ldb_locale_notifications").Text(), ';').front();
  // The ticks are what follows the last colon of an entry.
  const int64_t planned = strings::ParseLong(strings::Split(first, ':').back()).value();
  const int64_t evening = DateTime(2026, 3, 3, 20).Ticks();
  EXPECT_LE(planned, evening);
  // The time may fall short of eight by less than one second, but may not pass it.
  EXPECT_GT(planned, evening - TimeSpan::kTicksPerSecond);
}

TEST_F(Reminders, ComingBackAfterTwoWeeksGivesTheirGiftOnce) {
  player.PlayOnward();
  // Fifteen days pass the 14-day reminder but not the 28-day one.
  player.Restart(15 * kDay);
  player.WaitForWindow("GiftDialog");
  EXPECT_EQ(Coins(), 300) << "The fourteenth day's reminder promised 200 coins, credited before they are shown.";
  EXPECT_FALSE(player.State()["playing"].Bool()) << "Play waits while the gift is shown.";
  player.ExpectNoClippedText();
  player.Tap("GiftDialog/Panel/Frame/Paper/Primary");
  // The box opens, and its coins are collected, by taps.
  player.PlayOnwardUntil("play goes on after the box", [&] { return player.State()["playing"].Bool(); });
  player.Wait(2);
  const std::vector<Json> shown = player.Reports("return_gift_show_dialog");
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0]["type"].Text(), "show");
  EXPECT_EQ(shown[1]["type"].Text(), "close");
  EXPECT_EQ(shown[0]["name_notification"].Text(), shown[1]["name_notification"].Text());
  EXPECT_FALSE(shown[0]["name_notification"].Text().empty());
  EXPECT_EQ(Coins(), 300);

  // A second return, a minute later, must leave the balance at 300; a gift paid twice would raise
  // it.
  player.Restart(60);
  player.PlayOnward();
  player.Wait(2);
  EXPECT_EQ(Coins(), 300);
}

TEST_F(Reminders, AfterAMonthComeCoinsAndHints) {
  player.PlayOnward();
  player.Restart(30 * kDay);
  player.PlayOnward();
  player.Wait(2);
  EXPECT_EQ(Coins(), 650) << "300 coins, and 10 hints paid as coins to a player who has not met hints yet.";
}

TEST_F(Reminders, ATapOnOneIsReportedWithItsName) {
  player.PlayOnward();
  player.launch.notification = 2;
  player.Restart();
  player.PlayOnward();
  player.Wait(2);
  const std::vector<Json> opened = player.Reports("open_game");
  // The first launch may have reported too, so the last report is the one checked.
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(opened.back()["click_notification"].Text(), "notification_1_day_training_brain_pattern");
  EXPECT_EQ(opened.back()["day"].Text(), "1");
}

}  // namespace
}  // namespace morvane::test

namespace morvane::test {
namespace {

TEST(PushMessages, AGiftArrivesInPlayAndOtherMessagesAreOnlyReported) {
  Player player{{.offline = true}};
  player.PlayOnward();
  const auto drop = [&player](std::string_view name, std::string_view message) {
    std::filesystem::create_directories(player.ServicesFolder() / "inbox");
    files::Write(player.ServicesFolder() / "inbox" / name, message);
  };
  drop("1.json", R"({"type_notificaton":"Gift","gift":"Coins","name_event":"spring"})");
  drop("2.json", R"({"type_notificaton":"News","name_event":"menu"})");
  // Text that isn't JSON must be cleared from the inbox like the others, yet add no report.
  drop("3.json", "not a message");
  player.Wait(2);
  EXPECT_EQ(player.Pref("_hint").Int(), 300);
  EXPECT_TRUE(files::List(player.ServicesFolder() / "inbox").empty());
  std::vector<std::string> types;
  for (const Json& report : player.Reports("get_push_notification")) types.push_back(report["type"].Text());
  // The order matters here: reports must follow the numbering of the files.
  EXPECT_THAT(types, testing::ElementsAre("spring", "menu"));
}

}  // namespace
}  // namespace morvane::test
