#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "economy/ads/ad_card.h"
#include "support/player.h"

namespace morvane::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using testing::SizeIs;

// Orders come once the visitors have been met; these journeys let the game believe they were, and that the first
// order was explained.
void OpenOrders(Player& player) {
  player.SetPref("_tutorialDialog:KitchenVisitorGameScreenButton", 0);
  player.SetPref("_tutorialDialog:KitchenDailyLevelFirstGenerateTasks", 0);
}

// Every pizza of an order filled, its gift not yet given; the visitor is the boy, until 16:00 on 2 March 2026.
constexpr const char* kFullOrder = "639080640000000000;0;1,1,7:2,2,2:3,3,10";

// The gift box of a finished order comes up: open it, and take what is in it.
void TakeGift(Player& player) {
  player.Tap("TapToOpen");
  player.WaitUntil("the gift to open", [&] { return player.CanTap("Take/Primary") || player.CanTap("TapToCollect"); });
  player.Tap(player.CanTap("Take/Primary") ? "Take/Primary" : "TapToCollect");
}

void EnterKitchen(Player& player) {
  player.PlayOnward();
  player.Tap("KitchenButton");
  player.WaitForScreen("Kitchen");
}

// Sits through the rewarded video that a tap asked for, and closes it.
void WatchTheVideoToItsEnd(Player& player) {
  player.WaitFor("AdCard/Card/Panel/Marker");
  player.Wait(economy::AdCard::kRewardedSeconds + 0.5f);
  player.Tap("AdCard/Card/Panel/Frame/Close");
}

// Cooks the order's next pizza: its daily level, played to its result window.
void CookThePizza(Player& player) {
  player.Tap("Card/Cook");
  player.WaitUntil("a daily level", [&] { return player.State()["level"]["daily"].Bool(); });
  player.SolveLevel();
  player.Sounds();
  player.WaitForWindow("FinalDailyLevelDialog");
}

// Plays the first level with orders due at once, on to the offer of one between levels.
void ReachTheOffer(Player& player) {
  OpenOrders(player);
  player.SetRemote("MvDailyOrderStartLvl", 1);
  player.SetRemote("MvDailyLevelSuggestDialogStartCooldownSec", 0);
  player.PlayOnward();
  player.SolveLevel();
  player.PlayOnwardToWindow("DailyLevelSuggestDialog");
}

// Comes back to the kitchen after a restart and finds the tutorial gone: its report holds the opening and the close.
void ExpectNoTutorialAfterARestart(Player& player, std::string_view settled, std::string_view report) {
  player.Restart();
  EnterKitchen(player);
  player.WaitUntil("the kitchen to settle", [&] { return player.CanTap(settled); });
  EXPECT_FALSE(player.HasWindow("TutorialDialog"));
  EXPECT_THAT(player.Reports(report), SizeIs(2));
}

// On the tablet and the tall phone the order card covered the artist's brush arm. A visitor's arms and what it holds
// stay within its rig's rectangle, and the card stands beside that.
TEST(KitchenJourney, TheOrderCardCoversNoPartOfTheVisitorOnAnyScreen) {
  for (const char* size : {"640x1136", "480x1120", "1536x2048"}) {
    SCOPED_TRACE(size);
    Player player{{.size = size, .offline = true}};
    OpenOrders(player);
    // The artist's order, until 16:00 on 2 March 2026.
    player.SetPref("ldb_daily_level_data", "639080640000000000;1;1,0,7:2,0,2:3,0,10");
    EnterKitchen(player);
    player.WaitFor("Card/Cook");
    player.Wait(1);
    const std::optional<SeenNode> visitor = player.Find("DailyOrder/Visitors/Visitor/Rig");
    const std::optional<SeenNode> card = player.Find("DailyOrder/Order/Card");
    ASSERT_TRUE(visitor && card);
    EXPECT_EQ(visitor->rig, "visitor_artist");
    EXPECT_FALSE(card->Overlaps(*visitor));
    EXPECT_GE(visitor->x, 0) << "Its other arm stays on the screen.";
    player.Quit();
  }
}

TEST(KitchenJourney, AVisitorBringsAnOrderThatADailyLevelBooksItsStarsOn) {
  Player player{{.offline = true}};
  OpenOrders(player);
  EnterKitchen(player);

  // The visitor walks in, says hello, and the list comes with its cook button.
  player.WaitFor("Card/Cook");
  EXPECT_THAT(player.Reports("kitchen_screen"), SizeIs(1));
  EXPECT_THAT(player.Text("DailyOrder/Speech/Line"), Not(IsEmpty()));
  EXPECT_EQ(player.Text("Kitchen/Primary"), "Level 1");
  const std::string order = player.Pref("ldb_daily_level_data").Text();
  ASSERT_FALSE(order.empty());

  CookThePizza(player);
  player.Wait(3);
  player.ExpectNoClippedText();
  // The visitor's voice comes with its mood.
  EXPECT_THAT(player.Sounds(), Contains(MatchesRegex("C[A-Za-z]+Daily(Sad|Happy0[12])")));

  // The stars were booked once, on the stored order.
  EXPECT_EQ(player.Pref("ldb_stars_daily_level_data").Int(), -1);
  EXPECT_EQ(player.Pref("ldb_completed_daily_levels_count").Int(), 1);
  EXPECT_THAT(player.Reports("complete_daily_level"), SizeIs(1));
  EXPECT_NE(player.Pref("ldb_daily_level_data").Text(), order);
}

// The first daily level explains itself twice: the letters of a word through the hidden pizza come up with the
// progress bar, and then that word is traced on the pizza and named.
TEST(KitchenJourney, TheFirstDailyLevelPointsAtAWordThroughThePizzaAndTracesIt) {
  Player player{{.offline = true}};
  OpenOrders(player);
  EnterKitchen(player);
  player.Tap("Card/Cook");
  player.WaitForWindow("TutorialDialog");
  player.Wait(1);
  const auto lifted = [&](std::string_view part) {
    int count = 0;
    for (const SeenNode& node : player.Tree())
      count += node.path.ends_with(fmt::format("TutorialDialog/Panel/View/{}", part));
    return count;
  };
  EXPECT_GE(lifted("LetterView"), 2) << "A whole word comes up.";
  EXPECT_EQ(lifted("LetterView/DailyLevel"), 1) << "The word runs through the hidden pizza.";
  EXPECT_EQ(lifted("DailyProgress"), 1);
  EXPECT_EQ(lifted("Platter"), 0);

  player.Tap("Primary");
  player.WaitUntil("the second explanation", [&] { return !player.Reports("tutorial_daily_second").empty(); });
  player.Wait(1);
  EXPECT_EQ(lifted("Platter"), 1);
  EXPECT_EQ(lifted("PizzaLetters/Plume"), 1) << "The word is traced on the pizza.";
  const std::string text = player.Text("TutorialDialog/Panel/Body/Text");
  EXPECT_THAT(text, MatchesRegex("Trace \"[A-Z]+\" on the pizza.*"));

  player.Tap("Primary");
  player.WaitUntil("the explanations to end", [&] { return !player.HasWindow("TutorialDialog"); });
  player.Wait(1);
  EXPECT_FALSE(player.Sees("PizzaLetters/Plume")) << "The trace stops with the explanation.";
  EXPECT_TRUE(player.Sees("Board/Panel/Cells/LetterView/DailyLevel")) << "The letters are back on the board.";
}

// Online, for the advertisement. The level-complete window may rate a level or show the advertisement; a daily level
// is never rated, so its result always has the strip, for the advertisement.
TEST(KitchenJourney, TheDailyResultHasTheStripUnderItButNoRating) {
  Player player;
  OpenOrders(player);
  player.SetRemote("MvBannerLevelStart", 100);
  player.SetRemote("MvFinalDialogBannerSettings", Json::Parse(R"({"rate_lvl_gratitude_coins": 20,
      "start_levels": {"rate_lvl": 0, "ad_banner": 0}, "final_dialog_banner_variants": [
      {"banner_type": "RateLvl", "probability": 1}, {"banner_type": "AdBanner", "probability": 1}]})"));
  player.SetPref("ldb_daily_level_data", "639080640000000000;1;3,0,1:3,0,2");
  EnterKitchen(player);
  CookThePizza(player);
  player.WaitUntil("the strip under the window",
                   [&] { return player.Sees("FinalDailyLevelDialog/Panel/BottomPanel"); });
  EXPECT_TRUE(player.Sees("AdCard/Banner"));
  player.Wait(1);
  EXPECT_FALSE(player.Sees("RateLevel/Plate"));
  player.Tap("FinalDailyLevelDialog/Panel/Frame/Close");
  player.WaitUntil("the window to go", [&] { return !player.HasWindow("FinalDailyLevelDialog"); });
}

TEST(KitchenJourney, AStarBoughtAfterTooFewFillsAPizzaOfTheStoredOrder) {
  Player player{{.offline = true}};
  OpenOrders(player);
  // Two pizzas of three stars each, which this level's stars do not reach.
  player.SetPref("ldb_daily_level_data", "639080640000000000;1;3,0,1:3,0,2");
  EnterKitchen(player);
  CookThePizza(player);
  EXPECT_EQ(player.Text("Ribbon/Title"), "Not enough stars");
  EXPECT_EQ(player.Pref("ldb_is_failed_last_part_of_daily_order").Int(), 1);

  // The star is bought for coins, after a yes to the window that asks.
  const int coins = player.Pref("_hint").Int();
  player.Tap("FinalDailyLevelDialog/Panel/Frame/Paper/AddStar");
  player.WaitForWindow("AgreeBuyDialog");
  EXPECT_EQ(player.Pref("_hint").Int(), coins);
  EXPECT_THAT(player.Text("AgreeBuyDialog/Panel/Frame/Paper/Consent"), HasSubstr("for 20?"));
  player.Tap("AgreeBuyDialog/Panel/Frame/Paper/Answers/Primary");
  player.Wait(2);
  EXPECT_EQ(player.Pref("_hint").Int(), coins - 20);
  EXPECT_EQ(player.Pref("ldb_daily_level_data").Text(), "639080640000000000;1;3,3,1:3,0,2");
  EXPECT_EQ(player.Text("Paper/Primary"), "Next pizza");
  EXPECT_FALSE(player.Sees("Paper/AddStar"));
  EXPECT_THAT(player.Reports("daily_lvl_add_star_get"), SizeIs(1));
  EXPECT_THAT(player.Reports("daily_lvl_add_star_agree_dialog_show"), SizeIs(1));
  const std::vector<Json> answers = player.Reports("daily_lvl_add_star_agree_dialog_click");
  ASSERT_THAT(answers, SizeIs(1));
  EXPECT_EQ(answers[0]["value"].Text(), "agree");
}

TEST(KitchenJourney, AStarForAWatchedVideoFillsThePizzaAndCostsNoCoins) {
  Player player;
  OpenOrders(player);
  player.SetRemote("MvDailyLevelAddStarButtonSettingsData", Json::Parse(R"({"min_star_for_show_button": 0,
    "agree_dialog_for_coins_button": true, "button_variants": [{"type": "Rewarded", "probability": 1, "amount": 0}]})"));
  player.SetPref("ldb_daily_level_data", "639080640000000000;1;3,0,1:3,0,2");
  EnterKitchen(player);
  CookThePizza(player);
  const int coins = player.Pref("_hint").Int();
  player.Tap("FinalDailyLevelDialog/Panel/Frame/Paper/AddStarVideo/Button");
  WatchTheVideoToItsEnd(player);
  player.Wait(2);
  EXPECT_EQ(player.Pref("ldb_daily_level_data").Text(), "639080640000000000;1;3,3,1:3,0,2");
  EXPECT_EQ(player.Pref("_hint").Int(), coins);
  EXPECT_FALSE(player.HasWindow("AgreeBuyDialog")) << "A video needs no confirmation.";
  const std::vector<Json> stars = player.Reports("daily_lvl_add_star_get");
  ASSERT_THAT(stars, SizeIs(1));
  EXPECT_EQ(stars[0]["button_type"].Text(), "Rewarded");
}

// The waiting card's skip for coins, with the remote settings asking first.
void SkipForCoinsAfterAsking(Player& player) {
  player.SetRemote("MvDailyOrderSkipTimeData", Json::Parse(R"({"min_lvl_for_skip_time": 1,
    "agree_dialog_for_coins_button": true, "button_variants": [{"type": "Coins", "probability": 1, "amount": 50}]})"));
  player.SetPref("ldb_daily_level_data", kFullOrder);
  player.SetPref("ldb_is_daily_order_reward_collected", 1);
  player.SetPref("_hint", 300);
}

TEST(KitchenJourney, TheWaitIsSkippedForCoinsOnlyAfterAYes) {
  Player player{{.offline = true}};
  OpenOrders(player);
  SkipForCoinsAfterAsking(player);
  EnterKitchen(player);

  player.Tap("NextVisitor/Card/SkipCoins");
  player.WaitForWindow("AgreeBuyDialog");
  EXPECT_THAT(player.Text("AgreeBuyDialog/Panel/Frame/Paper/Consent"), HasSubstr("for 50?"));
  player.Tap("AgreeBuyDialog/Panel/Frame/Paper/Answers/Close");
  player.Wait(1);
  EXPECT_FALSE(player.HasWindow("AgreeBuyDialog"));
  EXPECT_EQ(player.Pref("_hint").Int(), 300);
  EXPECT_EQ(player.Pref("ldb_daily_level_data").Text(), kFullOrder);

  player.Tap("NextVisitor/Card/SkipCoins");
  player.WaitForWindow("AgreeBuyDialog");
  player.Tap("AgreeBuyDialog/Panel/Frame/Paper/Answers/Primary");
  player.WaitFor("Card/Cook");
  EXPECT_EQ(player.Pref("_hint").Int(), 250);
  EXPECT_NE(player.Pref("ldb_daily_level_data").Text(), kFullOrder);
  EXPECT_THAT(player.Reports("daily_order_skip_time_get"), SizeIs(1));
  std::vector<std::string> answers;
  for (const Json& report : player.Reports("daily_order_skip_time_agree_dialog_click")) {
    answers.push_back(report["value"].Text());
  }
  EXPECT_THAT(answers, testing::ElementsAre("disagree", "agree"));
}

TEST(KitchenJourney, AVideoWatchedToTheEndSkipsTheWait) {
  Player player;
  OpenOrders(player);
  player.SetRemote("MvDailyOrderSkipTimeData", Json::Parse(R"({"min_lvl_for_skip_time": 1,
    "agree_dialog_for_coins_button": true, "button_variants": [{"type": "Rewarded", "probability": 1, "amount": 0}]})"));
  player.SetPref("ldb_daily_level_data", kFullOrder);
  player.SetPref("ldb_is_daily_order_reward_collected", 1);
  EnterKitchen(player);
  const int coins = player.Pref("_hint").Int();
  player.Tap("NextVisitor/Card/SkipVideo/Button");
  WatchTheVideoToItsEnd(player);
  player.WaitFor("Card/Cook");
  EXPECT_NE(player.Pref("ldb_daily_level_data").Text(), kFullOrder);
  EXPECT_EQ(player.Pref("_hint").Int(), coins);
  const std::vector<Json> skips = player.Reports("daily_order_skip_time_get");
  ASSERT_THAT(skips, SizeIs(1));
  EXPECT_EQ(skips[0]["button_type"].Text(), "Rewarded");
}

TEST(KitchenJourney, AnOrderThatEndsWhileTheSkipIsAskedForClosesTheQuestionAndSpendsNothing) {
  Player player{{.offline = true}};
  OpenOrders(player);
  SkipForCoinsAfterAsking(player);
  EnterKitchen(player);
  player.Tap("NextVisitor/Card/SkipCoins");
  player.WaitForWindow("AgreeBuyDialog");
  player.StayAway(4 * 3600);
  player.WaitFor("Card/Cook");
  EXPECT_FALSE(player.HasWindow("AgreeBuyDialog"));
  EXPECT_EQ(player.Pref("_hint").Int(), 300);
  EXPECT_THAT(player.Reports("daily_order_skip_time_get"), IsEmpty());
  EXPECT_THAT(player.Reports("daily_order_skip_time_agree_dialog_click"), IsEmpty());
}

TEST(KitchenJourney, AfterAnUnfilledPizzaTheChefOpensLettersAtTheNextDailyLevelWhenTheSettingAsksForThem) {
  const struct {
    int letters;
    int failedAfter;
  } cases[] = {{3, 0}, {0, 1}};
  for (const auto& [letters, failedAfter] : cases) {
    SCOPED_TRACE(letters);
    Player player{{.offline = true}};
    OpenOrders(player);
    player.SetRemote("MvStartSessionOpenLetters", 0);
    player.SetRemote("MvDailyLevelDifficultyExtraSettingsData",
                     Json::Parse(fmt::format(R"({{"mv_daily_level_difficulty_extra_settings": {{
                       "jump_to_earliest_letter": true, "open_letter_after_jump": false,
                       "jump_to_partly_opened_word": true, "open_letters_after_fail_lvl": {},
                       "jump_after_wrong_word_letters": 1}}}})",
                                             letters)));
    // The second pizza of an order whose first one was left unfilled.
    player.SetPref("ldb_daily_level_data", "639080640000000000;1;3,0,1:3,0,2");
    player.SetPref("ldb_is_failed_last_part_of_daily_order", 1);
    EnterKitchen(player);
    player.Tap("Card/Cook");
    player.WaitUntil("a daily level", [&] { return player.State()["level"]["daily"].Bool(); });
    if (letters > 0) {
      player.PlayOnwardUntil("the chef's letters",
                             [&] { return !player.Reports("start_session_open_letters").empty(); });
    }
    player.Wait(3);
    const std::vector<Json> opened = player.Reports("start_session_open_letters");
    if (letters > 0) {
      ASSERT_THAT(opened, SizeIs(1));
      EXPECT_EQ(opened[0]["count"].Int(), letters);
    } else {
      EXPECT_THAT(opened, IsEmpty());
    }
    EXPECT_EQ(player.Pref("ldb_is_failed_last_part_of_daily_order").Int(), failedAfter);
    EXPECT_EQ(player.State()["errors"].Int(), 0);
  }
}

TEST(KitchenJourney, TheLastPizzaLeadsBackToTheKitchenWhereTheGiftComes) {
  Player player{{.offline = true}};
  OpenOrders(player);
  player.SetPref("ldb_daily_level_data", "639080640000000000;2;1,0,4");
  EnterKitchen(player);
  CookThePizza(player);
  player.Wait(2);
  // The gift waits for the kitchen.
  EXPECT_EQ(player.Pref("ldb_is_daily_order_reward_collected").Int(), 0);
  EXPECT_EQ(player.Text("Paper/Primary"), "To the kitchen");
  player.Tap("Paper/Primary");
  player.WaitForScreen("Kitchen");
  TakeGift(player);
  player.WaitFor("NextVisitor/Card/TimerPill/Timer");
  EXPECT_EQ(player.Pref("ldb_is_daily_order_reward_collected").Int(), 1);
  EXPECT_EQ(player.State()["errors"].Int(), 0);
}

TEST(KitchenJourney, AFullOrderPaysItsGiftOnceAndItsVisitorLeaves) {
  Player player{{.offline = true}};
  OpenOrders(player);
  player.SetPref("ldb_daily_level_data", kFullOrder);
  EnterKitchen(player);
  TakeGift(player);
  player.WaitFor("NextVisitor/Card/TimerPill/Timer");
  player.Wait(2);
  EXPECT_EQ(player.Pref("ldb_is_daily_order_reward_collected").Int(), 1);
  const auto paid = [&] {
    int count = 0;
    for (const Json& report : player.Reports("earn_virtual_currency")) {
      count += report["item_name"].Text() == "daily_pizza_gratitude";
    }
    return count;
  };
  EXPECT_EQ(paid(), 1);

  // Back from a level, the order is still done and paid: the card waits for the next guest.
  player.Tap("Kitchen/Primary");
  player.WaitForScreen("Game");
  player.PlayOnward();
  player.Tap("KitchenButton");
  player.WaitForScreen("Kitchen");
  player.Wait(3);
  EXPECT_EQ(paid(), 1);
  EXPECT_FALSE(player.Sees("Card/Cook"));
  // The back key never leaves the kitchen.
  player.Back();
  player.Wait(1);
  EXPECT_EQ(player.Screen(), "Kitchen");

  // When the clock passes the order's mark, the next visitor comes with a new order.
  player.StayAway(4 * 3600);
  player.WaitFor("Card/Cook");
  EXPECT_NE(player.Pref("ldb_daily_level_data").Text(), kFullOrder);
  EXPECT_THAT(player.Reports("daily_order_finish"), SizeIs(1));
}

// Plays on with the daily orders open until their visitor looks out of the kitchen button, for `seconds` at a time.
void AwaitTheVisitorLookingOut(Player& player, int seconds) {
  OpenOrders(player);
  player.SetRemote("MvDailyOrderReminderShowSec", seconds);
  player.PlayOnward();
  player.WaitFor("Reminder/Visitors/Face");
}

TEST(KitchenJourney, TheOrdersVisitorLooksOutOfTheKitchenButtonNowAndThen) {
  Player player{{.offline = true}};
  AwaitTheVisitorLookingOut(player, 4);
  EXPECT_THAT(player.Text("Reminder/Visitors/Countdown/Time"), MatchesRegex("03:5[0-9]:[0-9][0-9]"));
  // It goes after its seconds, and the cooldown keeps it away.
  player.Wait(5);
  EXPECT_FALSE(player.Sees("Reminder/Visitors/Face"));
  player.Wait(20);
  EXPECT_FALSE(player.Sees("Reminder/Visitors/Face"));
}

// Taken to the kitchen while the visitor looks out of the button, the player comes back to a button with its icon, not
// an empty one.
TEST(KitchenJourney, TheKitchenButtonHasItsIconBackAfterTheVisitorLooksOutOnTheWayToTheKitchen) {
  Player player{{.offline = true}};
  AwaitTheVisitorLookingOut(player, 60);
  EXPECT_FALSE(player.Sees("KitchenButton/Face/Icon")) << "The visitor takes the icon's place.";
  player.Tap("KitchenButton");
  player.WaitForScreen("Kitchen");
  player.Tap("Kitchen/Primary");
  player.WaitForScreen("Game");
  player.PlayOnward();
  player.Wait(2);
  EXPECT_TRUE(player.Sees("KitchenButton/Face/Icon") || player.Sees("Reminder/Visitors/Face"));
}

TEST(KitchenJourney, ASouvenirOnTheShelfTellsItsStory) {
  Player player{{.offline = true}};
  player.SetPref("_adwardsLastIdEn", 0);
  player.SetPref("_currentAdwardShowIdEn", 0);
  EnterKitchen(player);
  // Holding the right arrow, once the kitchen has let go of it, brings the shelf in.
  player.WaitUntil("the arrows", [&] { return player.CanTap("Kitchen/ArrowRight"); });
  const SeenNode arrow = *player.Find("Kitchen/ArrowRight");
  player.Do("down", {{"x", arrow.CenterX()}, {"y", arrow.CenterY()}});
  player.Wait(3);
  player.Do("up", {{"x", arrow.CenterX()}, {"y", arrow.CenterY()}});
  player.Tap("Shelf/Souvenir/Souvenir");
  player.WaitForWindow("DescriptionRewardDialog");
  EXPECT_EQ(player.Screen(), "Kitchen");
}

// The end of an order's time is held back while the visitor walks in; an order that runs out then is replaced once
// the kitchen is free, and does not stay at "00:00".
// Whatever the kitchen turned to on the way in (here a new souvenir on the shelf), it settles on the visitor and the
// whole of the order, from a tall phone to a tablet.
struct KitchenShape : testing::TestWithParam<const char*> {};

TEST_P(KitchenShape, ALevelComesBackToTheVisitorAndTheWholeOrder) {
  Player player{{.size = GetParam(), .offline = true}};
  OpenOrders(player);
  player.SetPref("_adwardsLastIdEn", 1);
  player.SetPref("_currentAdwardShowIdEn", 0);
  EnterKitchen(player);
  player.WaitUntil("the souvenir and a free kitchen", [&] {
    return player.Pref("_currentAdwardShowIdEn").Int() == 1 && player.CanTap("Kitchen/Primary");
  });

  const SeenNode screen = *player.Find("Kitchen/Scroller");
  for (const std::string_view name : {"DailyOrder/Order/Card", "DailyOrder/Visitors/Visitor/Rig"}) {
    const std::optional<SeenNode> node = player.Find(name);
    ASSERT_TRUE(node) << name << " is not in sight.";
    EXPECT_TRUE(node->Within(screen)) << name;
  }
  // In the kitchen the visitor stands as tall as it was drawn, whatever the screen: the canvas is 1136 units tall
  // but for a screen taller than 9:16, where it is 640 wide.
  constexpr float kDrawnHeight = 420;
  const float unit = std::min(screen.width / 640, screen.height / 1136);
  EXPECT_NEAR(player.Find("DailyOrder/Visitors/Visitor/Rig")->height, kDrawnHeight * unit, 1);
}

INSTANTIATE_TEST_SUITE_P(TallPhoneAndTablet, KitchenShape, testing::Values("540x1260", "768x1024"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param) == "540x1260" ? "TallPhone" : "Tablet";
                         });

// In the windows of an order the visitor peeps over the frame: whole, on the screen, and below the game's top bar,
// from a tall phone to a tablet.
struct OrderWindowShape : testing::TestWithParam<const char*> {};

void ExpectTheVisitorBelowTheTopBar(Player& player, std::string_view window) {
  SCOPED_TRACE(window);
  player.WaitFor(fmt::format("{}/Background", window));
  // The visitor has reacted, and speaks.
  player.Wait(3);
  const SeenNode screen = *player.Find(fmt::format("{}/Background", window));
  const std::optional<SeenNode> visitor = player.Find(fmt::format("{}/Panel/Visitor/Visitor/Rig", window));
  ASSERT_TRUE(visitor) << "No visitor in sight.";
  float barBottom = 0;
  for (const SeenNode& node : player.Tree()) {
    if (node.path.find("/TopBar/") != std::string::npos) barBottom = std::max(barBottom, node.y + node.height);
  }
  EXPECT_GT(barBottom, 0) << "The top bar is not in sight.";
  EXPECT_TRUE(visitor->Within(screen));
  EXPECT_GE(visitor->y, barBottom) << "The visitor's hat reaches into the top bar.";
  if (const std::optional<SeenNode> speech = player.Find(fmt::format("{}/Panel/Visitor/Speech/Bubble", window))) {
    EXPECT_TRUE(speech->Within(screen));
    EXPECT_GE(speech->y, barBottom) << "What the visitor says reaches into the top bar.";
  }
}

TEST_P(OrderWindowShape, TheVisitorStandsWholeBelowTheTopBar) {
  Player player{{.size = GetParam(), .offline = true}};
  ReachTheOffer(player);
  ExpectTheVisitorBelowTheTopBar(player, "DailyLevelSuggestDialog");
  player.Tap("DailyLevelSuggestDialog/Panel/Frame/Paper/Primary");
  player.WaitUntil("a daily level", [&] { return player.State()["level"]["daily"].Bool(); });
  player.SolveLevel();
  player.WaitForWindow("FinalDailyLevelDialog");
  ExpectTheVisitorBelowTheTopBar(player, "FinalDailyLevelDialog");
}

INSTANTIATE_TEST_SUITE_P(EveryShape, OrderWindowShape, testing::Values("540x1260", "640x1136", "768x1024"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           const std::string size = info.param;
                           return size == "540x1260" ? "TallPhone" : size == "640x1136" ? "Phone" : "Tablet";
                         });

TEST(KitchenJourney, AnOrderThatRunsOutAsItsVisitorWalksInIsReplacedOnceTheKitchenIsFree) {
  Player player{{.offline = true}};
  OpenOrders(player);
  EnterKitchen(player);
  const std::string order = player.Pref("ldb_daily_level_data").Text();
  player.Do("clock", {{"seconds", 6 * 3600}});
  player.WaitUntil("the next order", [&] { return player.Pref("ldb_daily_level_data").Text() != order; });
  player.WaitUntil("a free kitchen", [&] { return player.CanTap("Card/Cook") && player.CanTap("Kitchen/Primary"); });
  EXPECT_NE(player.Text("TimerRow/Timer"), "00:00");
}

// Both kitchen tutorials lift what they speak of, that thing answers its tap, and neither comes back.
TEST(KitchenJourney, TheFirstSouvenirIsShownOnceAndItsTapTellsItsStory) {
  Player player{{.offline = true}};
  player.SetPref("_adwardsLastIdEn", 0);
  player.SetPref("_currentAdwardShowIdEn", -1);
  EnterKitchen(player);
  player.WaitForWindow("TutorialDialog");
  EXPECT_EQ(player.Pref("_currentAdwardShowIdEn").Int(), 0);
  player.ExpectNoClippedText();
  player.Tap("TutorialDialog/Panel/View/Souvenir");
  player.WaitForWindow("DescriptionRewardDialog");
  const std::vector<Json> closes = player.Reports("tutorial_kitchen_get_reward");
  ASSERT_THAT(closes, SizeIs(2));
  EXPECT_EQ(closes[1]["close"].Text(), "use");
  // Back on the shelf, where it stays.
  EXPECT_TRUE(player.Sees("Kitchen/Scroller/Content/Shelf/Souvenir/Souvenir"));

  ExpectNoTutorialAfterARestart(player, "Kitchen/Settings", "tutorial_kitchen_get_reward");
}

TEST(KitchenJourney, TheFirstOrderIsShownOnceTheVisitorIsInAndTheKitchenGoesOnAfter) {
  Player player{{.offline = true}};
  OpenOrders(player);
  player.SetPref("_tutorialDialog:KitchenDailyLevelFirstGenerateTasks", 1);
  EnterKitchen(player);
  player.WaitForWindow("TutorialDialog");
  // The list with its cook button, the bubble and the visitor stand above the dimmer.
  player.WaitUntil("the tutorial to come in", [&] { return player.CanTap("TutorialDialog/Panel/Primary"); });
  EXPECT_TRUE(player.CanTap("TutorialDialog/Panel/View/Order/Card/Cook"));
  EXPECT_TRUE(player.Sees("TutorialDialog/Panel/View/Speech/Line"));
  EXPECT_TRUE(player.Sees("TutorialDialog/Panel/View/Visitors/Visitor"));
  player.ExpectNoClippedText();
  player.Tap("TutorialDialog/Panel/Primary");
  player.WaitUntil("the kitchen to settle", [&] { return player.CanTap("Kitchen/Primary"); });
  EXPECT_FALSE(player.HasWindow("TutorialDialog"));
  EXPECT_TRUE(player.CanTap("Kitchen/Scroller/Content/DailyOrder/Order/Card/Cook"));

  ExpectNoTutorialAfterARestart(player, "Kitchen/Primary", "tutorial_kitchen_tasks");
}

// The first German daily level holds its pizza past its first three words, so they bring the help, and only once.
TEST(KitchenJourney, ThreeWordsInARowWithoutThePizzaBringTheDailyHelpOnce) {
  Player player{{.locale = "de", .offline = true}};
  OpenOrders(player);
  player.SetPref("_tutorialDialog:DailyLevelFirstStartExplanation", 0);
  player.SetPref("_tutorialDialog:DailyLevelSecondStartExplanation", 0);
  EnterKitchen(player);
  player.Tap("Card/Cook");
  player.WaitUntil("a daily level", [&] { return player.State()["level"]["daily"].Bool(); });
  player.PlayOnward();
  int traced = 0;
  for (const std::string& word : player.UnsolvedWords()) {
    player.Trace(word);
    ++traced;
    player.Wait(3);
    if (player.HasWindow("TutorialDialog")) break;
  }
  ASSERT_TRUE(player.HasWindow("TutorialDialog"));
  EXPECT_EQ(traced, 3);
  EXPECT_THAT(player.Reports("tutorial_daily_help"), SizeIs(1));
  EXPECT_EQ(player.Pref("_tutorialDialog:DailyLevelHelp").Int(), 0);
}

TEST(KitchenJourney, TheOrderIsOfferedBetweenLevelsOnceAndARefusalPutsItOff) {
  Player player{{.offline = true}};
  ReachTheOffer(player);
  player.Wait(1);
  player.ExpectNoClippedText();
  EXPECT_THAT(player.Text("Visitor/Speech/Line"), Not(IsEmpty()));
  const SeenNode speech = *player.Find("Visitor/Speech");
  EXPECT_GE(speech.x, 0) << "The visitor's bubble must stand on the phone's screen.";
  EXPECT_LE(speech.x + speech.width, 640) << "The visitor's bubble must stand on the phone's screen.";
  EXPECT_EQ(player.Pref("ldb_is_opened_suggest_in_current_daily_order").Int(), 1);
  EXPECT_THAT(player.Reports("daily_level_suggest_dialog_show"), SizeIs(1));

  player.Tap("DailyLevelSuggestDialog/Panel/Frame/Close");
  player.WaitUntil("the offer to go", [&] { return !player.HasWindow("DailyLevelSuggestDialog"); });
  player.Wait(1);
  const std::vector<Json> clicks = player.Reports("daily_level_suggest_dialog_click");
  ASSERT_THAT(clicks, SizeIs(1));
  EXPECT_EQ(clicks[0]["result"].Text(), "reject");
  EXPECT_FALSE(player.Pref("_key_daily_level_suggest_dialog_cooldown").IsNull());
  EXPECT_FALSE(player.State()["level"]["daily"].Bool());
}

TEST(KitchenJourney, CookingTheOfferedOrderStartsADailyLevel) {
  Player player{{.offline = true}};
  ReachTheOffer(player);
  player.Tap("DailyLevelSuggestDialog/Panel/Frame/Paper/Primary");
  player.WaitUntil("a daily level", [&] { return player.State()["level"]["daily"].Bool(); });
  player.Wait(1);
  const std::vector<Json> clicks = player.Reports("daily_level_suggest_dialog_click");
  ASSERT_THAT(clicks, SizeIs(1));
  EXPECT_EQ(clicks[0]["result"].Text(), "agree");
}

TEST(KitchenJourney, ClosingInTheMiddleOfAnEntranceOrAGiftIsClean) {
  Player player{{.offline = true}};
  OpenOrders(player);
  EnterKitchen(player);
  // The visitor is still walking in when the game closes.
  player.Wait(0.5f);
  player.Quit();

  player.SetPref("ldb_daily_level_data", kFullOrder);
  player.WaitUntil("the first screen",
                   [&] { return player.Screen() == "Kitchen" || player.State()["playing"].Bool(); });
  if (player.Screen() != "Kitchen") {
    // The guided first level comes back at every start until it is solved, and holds the kitchen button meanwhile.
    if (player.HasWindow("TutorialDialog")) {
      player.SolveLevel();
      player.PlayOnward();
    }
    player.Tap("KitchenButton");
    player.WaitForScreen("Kitchen");
  }
  // The boxes are flying to the visitor when the game goes away, and when it closes.
  player.Wait(1.5f);
  player.StayAway(60);
  player.Wait(0.3f);
  player.Quit();
  EXPECT_EQ(player.Pref("ldb_is_daily_order_reward_collected").Int(), 1);
}

// The kitchen's settings button opens the settings, with their sound, and the kitchen stays.
TEST(KitchenJourney, TheSettingsOpenFromTheKitchensButton) {
  Player player{{.offline = true}};
  EnterKitchen(player);
  player.WaitUntil("the kitchen to settle", [&] { return player.CanTap("Kitchen/Settings"); });
  player.Sounds();
  player.Tap("Kitchen/Settings");
  player.WaitForWindow("SettingsDialog");
  EXPECT_THAT(player.Sounds(), Contains("BSettings"));
  EXPECT_EQ(player.Screen(), "Kitchen");
}

}  // namespace
}  // namespace morvane::test
