/*
 * Plays the game from outside through a Player: a test first sets the remote settings, then solves
 * levels and taps buttons, and judges the outcome by the stored prefs, the reports sent and the
 * tree of nodes on the screen. The fixtures hold one offline player and the shared steps, while
 * the video, kill, shape and picture tests build their own because they need other launch options.
 * Payment is checked twice in the opening tests, at the time it is due and again seconds later, so
 * that an opening that paid a second time would show. Nearly all the numbers expected below come
 * from the settings in Document.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "economy/ads/ad_card.h"
#include "support/player.h"
#include "support/wheel_document.h"

// The piggy bank from the first level: each tip fills it, from its threshold it opens, bought or by a video, and a
// full one counts down, starts over with its coins gone, and may put a letter on a later board that makes it bigger.
namespace morvane::test {
namespace {

// A bought step of 150 that opens at 60, then a video one. The first tip is 70 and the next ones 100, so the first
// level crosses the threshold and the second fills it.
Json Document(int freeExpandFinishLevel,
              std::string_view firstProduct = R"({"type":"IAP","id_payment":"piggy.journey.basic",
    "price":"$1.99","price_int":2,"profit_percent":150})") {
  // The doubled braces are fmt's escape for literal ones, so just two places are filled: the level
  // of the free expansion and the first step's product. The amounts the tests rely on sit here
  // too. The first step holds 0 to 150 coins and opens at 60; the second starts at 20 and opens at
  // 80, so right after an opening the next step is still 60 coins short. Changing one of these
  // means going through the expected values of the tests below.
  return Json::Parse(fmt::format(R"({{"piggy_bank_settings":{{"piggy_bank_show_first_lvl":1,
      "piggy_bank_expire_timer_min":60,"piggy_bank_first_lvl_coins":"70","piggy_bank_progress":[
      {{"piggy_bank_progress_type":"Basic","piggy_bank_increment_gratuity":40,"piggy_bank_max_gratuity":100,
       "piggy_bank_start_coins":0,"piggy_bank_max_coins":150,"piggy_bank_open_coins":60,"piggy_bank_hide_gratuity_lvl":3,
       "piggy_bank_free_expand":{{"free_expand_finish_lvl":{},"free_expand_coins":50,"free_expand_profit_percent":200}},
       "product":{{"android":{}}}}},
      {{"piggy_bank_progress_type":"Bronze","piggy_bank_increment_gratuity":2,"piggy_bank_max_gratuity":20,
       "piggy_bank_start_coins":20,"piggy_bank_max_coins":200,"piggy_bank_open_coins":80,
       "product":{{"android":{{"type":"rewarded"}}}}}}]}}}})",
                                 freeExpandFinishLevel, firstProduct));
}

// The purchase button beside the level-complete window's next one. The kill and shape tests use
// this path as well as the fixture, so a renamed node is mended here once.
constexpr std::string_view kBuy = "PiggyBankButton/Store/Buy";

// Its own player is offline, which suits a bought step but not a video one: the video test
// therefore stands outside this fixture and builds a player that has the network.
class PiggyBank : public testing::Test {
 protected:
  // The argument goes into the settings as free_expand_finish_lvl. Most tests leave it at -1; the
  // test of the letter passes 0.
  void Start(int freeExpandFinishLevel = -1) {
    player.SetRemote("MvPiggyBankSettingsData", Document(freeExpandFinishLevel));
  }

  // Reads the stored balance, not the counter on the screen, with 100 as the fallback while
  // nothing is stored. A payment thus shows here at once, however long the coins are still flying.
  int Wallet() { return player.Pref("_hint").Int(100); }
  int Coins() { return player.Pref("ldb_current_piggy_bank_coins").Int(); }
  // The current step is stored as JSON text in a single pref. It is parsed anew at each call, so a
  // test sees the step that follows an opening, or the enlarged one, and not a copy from before.
  Json Step() { return Json::Parse(player.Pref("ldb_piggy_bank_progress_element").Text()); }

  // Solves a level and lets the window play its tip, past the tutorial of the first time.
  void FinishLevel() {
    // Ends with the level-complete window still open, so that a test can look at the piggy bank's
    // panel before it calls Next.
    player.SolveLevel();
    player.WaitForWindow("FinalLevelDialog");
    // The condition acts as well as asks: while the tutorial's dimmer can be tapped it lies in the
    // way of the next button, so the wait taps it and then asks again. On later levels there is no
    // dimmer and the wait is a plain one.
    player.WaitUntil("the next button answers", [&] {
      if (player.CanTap("PiggyBankTutorial/Dimmer")) player.Tap("PiggyBankTutorial/Dimmer");
      return player.CanTap("Paper/Primary");
    });
  }

  // Two levels: the first crosses the threshold, the second fills it.
  void FillIt() {
    // Coins go from 0 to 70 with the first tip; the second tip of 100 would make 170 and is cut at
    // the step's 150. The second level-complete window is left open for the caller. A failed
    // ASSERT returns from this helper but not from the test that called it, which is why the
    // callers wrap it in ASSERT_NO_FATAL_FAILURE.
    FinishLevel();
    Next();
    FinishLevel();
    ASSERT_EQ(Coins(), 150);
  }

  // Waits until the window has gone, so that what the caller looks for next is not found in, or
  // hidden by, the old one.
  void Next() {
    player.Tap("Paper/Primary");
    player.WaitUntil("the window to go", [&] { return !player.HasWindow("FinalLevelDialog"); });
  }

  Player player{{.offline = true}};
};

TEST_F(PiggyBank, TipsFillItAndFromItsThresholdItOpensOnceForItsPrice) {
  Start();
  FinishLevel();
  EXPECT_EQ(Coins(), 70);
  // Reports are waited for, not read straight after the action, because they may come later than
  // the change on the screen that goes with them.
  player.WaitUntil("the reports", [&] { return !player.Reports("piggy_bank_tutorial_show").empty(); });
  EXPECT_EQ(player.Reports("tips_count").back()["coins"].Text(), "70");
  // With 70 coins the first step is past its threshold of 60, so the button is there after one
  // level although the piggy bank is less than half full.
  player.WaitUntil("the open button beside the next one", [&] { return player.CanTap(kBuy); });
  EXPECT_EQ(player.Text(kBuy), "$1.99");
  EXPECT_LT(player.Find(std::string("Paper/Primary"))->CenterX(), player.Find(kBuy)->CenterX());
  player.ExpectNoClippedText();

  // The balance is read right before the tap and compared right after it, with no wait between.
  // That order is what proves that the purchase itself pays and not the end of the opening's
  // animation. The 70 is what the piggy bank held, with nothing added for the step's
  // profit_percent.
  const int before = Wallet();
  player.Tap(kBuy);
  EXPECT_EQ(Wallet(), before + 70) << "Paid as the purchase is made.";
  EXPECT_EQ(Coins(), 20) << "The next step starts with its own coins.";
  EXPECT_EQ(Step()["piggy_bank_progress_type"].Text(), "Bronze");
  // Eight seconds give the opening time to play out, so a second payment at the end of the coins'
  // flight would be caught by the next line.
  player.Wait(8);
  EXPECT_EQ(Wallet(), before + 70) << "The opening's coins are shown, not paid again.";
  player.WaitUntil("the reports", [&] { return !player.Reports("piggy_bank_change_progress_type").empty(); });
  const std::vector<Json> opened = player.Reports("open_piggy_bank");
  // Fatal on purpose: the lines below index the first report, and with two of them the opening
  // would have been counted twice.
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0]["iap"].Text(), "success");
  EXPECT_EQ(opened[0]["placement"].Text(), "final_dialog");
  EXPECT_EQ(player.Reports("piggy_bank_change_progress_type").back()["type"].Text(), "Bronze");
  EXPECT_EQ(player.Find("AboveNextPanel/Panel/Piggy/Rig")->skin, "Bronze");

  // The kitchen offers the piggy bank too, now opened by a video.
  Next();
  player.PlayOnward();
  player.Tap("KitchenButton");
  player.WaitForScreen("Kitchen");
  player.PlayOnwardUntil("the kitchen to settle", [&] { return player.CanTap("PiggyBankButton"); });
  player.Tap("PiggyBankButton");
  player.WaitForWindow("PiggyBankDialog");
  player.WaitUntil("the report", [&] { return !player.Reports("piggy_bank_kitchen_dialog_show").empty(); });
  // The next step holds its starting 20 coins and opens at 80, hence this status, and hence the
  // missing video button two checks further on.
  EXPECT_EQ(player.Reports("piggy_bank_kitchen_dialog_show").back()["piggy_bank_readiness_status"].Text(),
            "not_enough_to_buy");
  EXPECT_EQ(player.Text("Paper/Elements/Header"), "Fill me up!");
  EXPECT_FALSE(player.Sees("Paper/Buttons/Video/Video")) << "Below its threshold it does not open.";
  player.Tap("Frame/Close");
  player.WaitUntil("the window to go", [&] { return !player.HasWindow("PiggyBankDialog"); });
  player.WaitUntil("the report", [&] { return player.Reports("piggy_bank_kitchen_dialog_close").size() == 1; });
}

TEST_F(PiggyBank, AFullOneCountsDownAndStartsOverWithItsCoinsGone) {
  Start();
  ASSERT_NO_FATAL_FAILURE(FillIt());
  // A full one tells when it empties.
  player.WaitUntil("the line of the countdown", [&] { return player.Sees("AboveNextPanel/Panel/Info/Disappear"); });
  player.WaitUntil("the report", [&] { return player.Reports("piggy_bank_is_ready").size() == 1; });
  Next();
  player.PlayOnward();
  // The settings give 60 minutes. After 59 of them the coins must still be there, and two more
  // make 61, just past the end; the second of play after each absence lets the game notice the
  // time that went by.
  player.StayAway(59 * 60);
  player.Wait(1);
  EXPECT_EQ(Coins(), 150);
  player.StayAway(2 * 60);
  player.Wait(1);
  // Zero is the starting amount of the first step. The second step would start at 20, so this and
  // the type below tell an expiry from an opening: running out of time does not move the player
  // on.
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Step()["piggy_bank_progress_type"].Text(), "Basic") << "The same step, afresh.";
  EXPECT_EQ(player.Pref("ldb_piggy_bank_activity_timer").Int(), 0);
  // The first wait ends as soon as one report is there. The further second leaves room for a
  // wrongly repeated one, so that the exact count after it means something.
  player.WaitUntil("the report", [&] { return !player.Reports("refresh_piggy_bank").empty(); });
  player.Wait(1);
  ASSERT_EQ(player.Reports("refresh_piggy_bank").size(), 1u);
  EXPECT_EQ(player.Reports("refresh_piggy_bank")[0]["product_type"].Text(), "iap");
}

TEST_F(PiggyBank, AFullOnePutsALetterOnTheNextBoardThatMakesItBigger) {
  // Zero in place of the fixture's usual -1, the one setting in which this test differs from the
  // others; here a letter is expected on the board that follows a full piggy bank.
  Start(0);
  ASSERT_NO_FATAL_FAILURE(FillIt());
  Next();
  player.PlayOnward();
  // The letter is known by the rig it is drawn with, looked for in the whole tree, so the test
  // does not depend on which cell of the board it lands in.
  const auto letter = [&] {
    for (const SeenNode& node : player.Tree()) {
      if (node.rig == "piggy_bank_letter") return true;
    }
    return false;
  };
  player.WaitUntil("the letter on the board", letter);
  // Opened before the last word, the letter shows the piggy bank's window, which the player closes to go on.
  for (int tries = 0; tries < 3 && !player.HasWindow("FinalLevelDialog"); ++tries) player.SolveLevel();
  // The loop above gives up after three tries, so a level that cannot be finished fails here, at a
  // named window, and does not keep the test running.
  player.WaitForWindow("FinalLevelDialog");
  // The 150 of the first step plus the free expansion's 50. The second step also has a maximum of
  // 200, so this line alone could not tell the two apart; the profit of 200 on the next line can,
  // as it comes from the expansion, in place of the product's original 150.
  EXPECT_EQ(Step()["piggy_bank_max_coins"].Int(), 200);
  EXPECT_EQ(Step()["product"]["android"]["profit_percent"].Int(), 200);
  EXPECT_EQ(player.Pref("ldb_piggy_bank_mechanic_activation_via").Int(), -1) << "No more letters.";
  // The tip of 100 lands on the 150 already there and is cut at the new maximum: 150 + 100 = 250,
  // kept as 200. Without the expansion the coins would have stayed at 150.
  player.WaitUntil("the level's tip", [&] { return Coins() == 200; });
  player.WaitUntil("the report", [&] { return player.Reports("piggy_bank_free_expand").size() == 1; });
}

// The first step is made a video one here, so that the first opening is already paid for by
// watching. The 70 coins of the first tip are enough, being past the threshold of 60.
TEST(PiggyBankVideo, AWatchedVideoOpensItFromTheKitchenAndPaysOnce) {
  Player player;
  player.SetRemote("MvPiggyBankSettingsData", Document(-1, R"({"type":"rewarded"})"));
  player.SolveLevel();
  player.WaitForWindow("FinalLevelDialog");
  player.PlayOnwardUntil("the next level", [&] { return !player.HasWindow("FinalLevelDialog"); });
  player.Tap("KitchenButton");
  player.WaitForScreen("Kitchen");
  player.PlayOnwardUntil("the kitchen to settle", [&] { return player.CanTap("PiggyBankButton"); });
  ASSERT_EQ(player.Pref("ldb_current_piggy_bank_coins").Int(), 70);
  player.Tap("PiggyBankButton");
  player.WaitUntil("a video to be had", [&] { return player.CanTap("Buttons/Video/Video"); });
  // Taken before the video starts: the coins arrive some time after the card is closed, so the
  // test needs the old balance to wait for a change.
  const int wallet = player.Pref("_hint").Int(100);
  player.Tap("Buttons/Video/Video");
  player.WaitFor("AdCard/Card/Panel/Marker");
  // The rewarded card has to run its full time before closing it earns anything. The half second
  // on top keeps the tap clear of the very edge, and using the card's own constant keeps the test
  // right if that time changes.
  player.Wait(economy::AdCard::kRewardedSeconds + 0.5f);
  player.Tap("AdCard/Card/Panel/Frame/Close");
  player.WaitUntil("the coins", [&] { return player.Pref("_hint").Int(100) != wallet; });
  EXPECT_EQ(player.Pref("_hint").Int(), wallet + 70);
  // The same check as after a purchase: the opening plays on over the kitchen's window and must
  // add nothing to the 70 already paid.
  player.Wait(8);
  EXPECT_EQ(player.Pref("_hint").Int(), wallet + 70);
  EXPECT_EQ(player.Pref("ldb_current_piggy_bank_coins").Int(), 20);
  EXPECT_TRUE(player.HasWindow("PiggyBankDialog")) << "The window stays, with the next piggy bank.";
  player.WaitUntil("the reports", [&] { return !player.Reports("open_piggy_bank").empty(); });
  EXPECT_EQ(player.Reports("open_piggy_bank")[0]["rewarded"].Text(), "success");
  EXPECT_EQ(player.Reports("open_piggy_bank")[0]["placement"].Text(), "piggy_bank_dialog");
  EXPECT_EQ(player.Reports("piggy_bank_kitchen_dialog_click_open").size(), 1u);
}

// A store of two items: the piggy bank's, and a pile of coins that is always there.
Json StoreDocument() {
  // The piggy bank's item carries no product or price of its own; the price the tests see in the
  // store is the one of the current step in Document. The pile of coins serves as a control: when
  // it shows and the piggy bank does not, the store has been built and the item is truly left out.
  return Json::Parse(R"({"shop_sections":[{"section_id":"ConstantSection","section_items":[
      {"item_type":"PiggyBank","item_id":"shop_piggy_bank","item_view":{"title":[{"language":"En","value":"Piggy bank"}]}},
      {"item_type":"Usual","item_id":"shop_coins_pile","item_view":{},"item_content":{
       "values":[{"type":"Coins","amount":600}],
       "product":{"android":{"type":"IAP","id_payment":"piggy.journey.pile","price":"$1.99","price_int":2}}}}]}]})");
}

constexpr std::string_view kStore = "StoreDialog";
// Ends in the item_id given in StoreDocument, so the two must change together. It is a
// string_view, which has no + with a literal, and so the tests make a std::string of it before
// adding the rest of a path.
constexpr std::string_view kStorePiggy = "StoreDialog/Panel/Frame/Paper/Items/Content/shop_piggy_bank";

class PiggyBankInTheStore : public PiggyBank {
 protected:
  // Hides the base fixture's Start, so a plain Start() in these tests sends the store's settings
  // along with the piggy bank's. The letter's level is fixed at -1.
  void Start(std::string_view firstProduct = R"({"type":"IAP","id_payment":"piggy.journey.basic",
      "price":"$1.99","price_int":2,"profit_percent":150})") {
    player.SetRemote("MvPiggyBankSettingsData", Document(-1, firstProduct));
    player.SetRemote("MvStoreSettingsData", StoreDocument());
  }

  // The short wait at the end lets the store come to rest. Without it a check that an item is
  // absent could pass just because the item had not been shown yet.
  void OpenTheStore() {
    player.WaitUntil("the coin counter", [&] { return player.CanTap("TopBar/Coins"); });
    player.Tap("TopBar/Coins");
    player.WaitForWindow(kStore);
    player.Wait(1.2f);
  }

  // Waits for the store to be gone and not just for the tap, since the expiry test looks at what
  // happens once it is closed.
  void CloseTheStore() {
    player.Tap("StoreDialog/Panel/Frame/Close");
    player.WaitUntil("the store to close", [&] { return !player.HasWindow(kStore); });
  }
};

TEST_F(PiggyBankInTheStore, FromItsThresholdTheStoreSellsItOnceAndTheNextStepFollows) {
  Start();
  FinishLevel();
  ASSERT_EQ(Coins(), 70);
  Next();
  player.PlayOnward();
  OpenTheStore();
  player.WaitUntil("the piggy bank's item",
                   [&] { return player.CanTap(std::string(kStorePiggy) + "/View/Buy/Price"); });
  EXPECT_EQ(player.Text(std::string(kStorePiggy) + "/View/Buy/Price"), "$1.99");
  EXPECT_EQ(player.Find(std::string(kStorePiggy) + "/View/Piggy")->skin, "Pink");
  // The step holds 70 of 150 coins: enough to be sold, not enough to count down. These two checks
  // are the counterpart of the test with a full one, where both nodes show.
  EXPECT_FALSE(player.Sees(std::string(kStorePiggy) + "/View/Timer")) << "Not full: no countdown.";
  EXPECT_FALSE(player.Sees(std::string(kStorePiggy) + "/View/Discount")) << "Its profit shows only when full.";
  player.ExpectNoClippedText();

  const int before = Wallet();
  player.Tap(std::string(kStorePiggy) + "/View/Buy/Price");
  EXPECT_EQ(Wallet(), before + 70) << "Paid as the purchase is made.";
  EXPECT_EQ(Coins(), 20) << "The next step starts with its own coins.";
  EXPECT_EQ(Step()["piggy_bank_progress_type"].Text(), "Bronze");
  // The test taps no close button, so the store has to leave by itself after the purchase and make
  // room for the opening.
  player.WaitUntil("the store to close", [&] { return !player.HasWindow(kStore); });
  player.Wait(8);
  EXPECT_EQ(Wallet(), before + 70) << "The opening shows the coins and pays nothing more.";
  player.WaitUntil("the report", [&] { return !player.Reports("open_piggy_bank").empty(); });
  ASSERT_EQ(player.Reports("open_piggy_bank").size(), 1u);
  EXPECT_EQ(player.Reports("open_piggy_bank")[0]["iap"].Text(), "success");
  EXPECT_EQ(player.Reports("open_piggy_bank")[0]["placement"].Text(), "shop");

  // The next step is below its own threshold: the item goes until it fills again.
  OpenTheStore();
  // After the purchase the step holds 20 coins against a threshold of 80. The store is opened a
  // second time because the question is whether the item is left out when the store is built
  // again.
  EXPECT_FALSE(player.Sees("shop_piggy_bank"));
}

TEST_F(PiggyBankInTheStore, WithoutAStepTheItemIsAbsent) {
  // The settings are there but their list of steps is empty, so there is no current step to take a
  // price from. Start would send two steps, so the test sets the documents itself.
  player.SetRemote("MvPiggyBankSettingsData", Json::Parse(R"({"piggy_bank_settings":{"piggy_bank_show_first_lvl":1,
      "piggy_bank_expire_timer_min":60,"piggy_bank_first_lvl_coins":"70","piggy_bank_progress":[]}})"));
  player.SetRemote("MvStoreSettingsData", StoreDocument());
  player.SetRemote("MvStartSessionOpenLetters", 0);
  player.SolveLevel();
  player.PlayOnward();
  OpenTheStore();
  // Checked first, so that the absence below is that of one item and not of a store that never
  // filled.
  EXPECT_TRUE(player.Sees("shop_coins_pile"));
  EXPECT_FALSE(player.Sees("shop_piggy_bank"));
}

TEST_F(PiggyBankInTheStore, AFullOneShowsItsProfitAndCountdownAndWaitsForTheStoreToCloseToExpire) {
  Start();
  ASSERT_NO_FATAL_FAILURE(FillIt());
  Next();
  player.PlayOnward();
  OpenTheStore();
  player.WaitUntil("the piggy bank's item", [&] { return player.Sees(kStorePiggy); });
  EXPECT_TRUE(player.Sees(std::string(kStorePiggy) + "/View/Discount")) << "A full one tells of its profit.";
  EXPECT_FALSE(player.Text(std::string(kStorePiggy) + "/View/Timer/Expires").empty());
  player.ExpectNoClippedText();

  // The countdown runs out while the store shows the piggy bank: the offer stays as it is until the store goes.
  player.StayAway(61 * 60);
  // The 61 minutes away are past the 60 of the countdown, so the one thing that keeps the 150
  // coins is the open store. This protects the player from buying a piggy bank that empties under
  // the tap.
  player.Wait(1);
  EXPECT_EQ(Coins(), 150) << "The expiry waits while the store is open.";
  CloseTheStore();
  player.Wait(1);
  EXPECT_EQ(Coins(), 0) << "Then the piggy bank starts afresh.";
}

// The kills of tools/runs/kills reach the opening too.
int Kills() {
  // One kill here for each hundred asked for, and at least one: 1000 gives 10, while 50 divides to
  // 0 and is raised to 1, as is text that is no number. With the variable unset there are two, the
  // kill at once and one at a random frame.
  const char* asked = std::getenv("MORVANE_KILLS");
  return asked ? std::max(1, std::atoi(asked) / 100) : 2;
}

TEST(NothingIsLost, AKillDuringAPiggyBanksOpeningNeitherPaysTwiceNorLosesThePayment) {
  // A fixed seed, and the engine's raw output without a distribution, give the same frames on
  // every run and platform, so a failure can be played again.
  std::mt19937 random(1228);
  for (int kill = 0; kill < Kills(); ++kill) {
    // The first round kills right after the tap, before a single waited frame, where a payment not
    // yet saved would be lost. The later ones fall anywhere from frame 0 to 239.
    const int frames = kill == 0 ? 0 : static_cast<int>(random() % 240);
    SCOPED_TRACE(fmt::format("killed {} frames into the opening", frames));
    // A new player in each round, so that a kill meets the first step with 70 coins and not what
    // an earlier round left behind.
    Player player{{.offline = true}};
    player.SetRemote("MvPiggyBankSettingsData", Document(-1));
    player.SolveLevel();
    player.WaitForWindow("FinalLevelDialog");
    player.WaitUntil("the open button", [&] {
      if (player.CanTap("PiggyBankTutorial/Dimmer")) player.Tap("PiggyBankTutorial/Dimmer");
      return player.CanTap(kBuy);
    });
    const int wallet = player.Pref("_hint").Int(100);
    player.Tap(kBuy);
    player.Do("wait", {{"frames", frames}});
    player.Kill();

    player.PlayOnward();
    // An exact sum catches both failures: the bare wallet would mean a lost payment, and 140 more
    // a repeated one. The two checks after it belong to the same promise, for a piggy bank still
    // holding its 70 coins could be opened again for the same money.
    EXPECT_EQ(player.Pref("_hint").Int(), wallet + 70);
    EXPECT_EQ(player.Pref("ldb_current_piggy_bank_coins").Int(), 20);
    EXPECT_EQ(Json::Parse(player.Pref("ldb_piggy_bank_progress_element").Text())["piggy_bank_progress_type"].Text(),
              "Bronze");
  }
}

// With the advertising banner along the bottom, the piggy bank's panel and the strip's rating row all showing, the
// level-complete window still fits every shape from the tallest phone to the tablet: nothing stands under the banner,
// the strip keeps clear of the next button, and the panel stays inside the frame.
struct PiggyBankAndStripShape : testing::TestWithParam<const char*> {};

TEST_P(PiggyBankAndStripShape, TheWindowTheStripAndTheBannerAllFit) {
  Player player{{.size = GetParam()}};
  player.SetRemote("MvBannerLevelStart", 0);
  player.SetRemote("MvPiggyBankSettingsData", Document(-1));
  // One variant with a probability of 1, so the draw for the strip cannot turn out otherwise and
  // the rating row is there at each size.
  player.SetRemote("MvFinalDialogBannerSettings", Json::Parse(R"({"rate_lvl_gratitude_coins": 20,
      "start_levels": {"rate_lvl": 0}, "final_dialog_banner_variants": [{"banner_type": "RateLvl",
      "probability": 1}]})"));
  player.SolveLevel();
  player.WaitForWindow("FinalLevelDialog");
  player.WaitUntil("the next button answers", [&] {
    if (player.CanTap("PiggyBankTutorial/Dimmer")) player.Tap("PiggyBankTutorial/Dimmer");
    return player.CanTap("Paper/Primary");
  });
  const std::optional<SeenNode> banner = player.Find("AdCard/Banner");
  const std::optional<SeenNode> strip = player.Find("RateLevel/Plate");
  const std::optional<SeenNode> panel = player.Find("AboveNextPanel/Panel");
  // Fatal, because the comparisons below read through the optionals, and because a layout without
  // one of the three would fit too easily to prove anything.
  ASSERT_TRUE(banner && strip && panel) << "The banner, the strip and the piggy bank's panel all show.";
  const SeenNode frame = *player.Find("FinalLevelDialog/Panel/Frame");
  const SeenNode next = *player.Find("Paper/Primary");
  // y grows downwards, so this compares the strip's foot with the banner's top; one unit of
  // overlap is let pass. The next line asks the same at the strip's other edge, against the foot
  // of the next button.
  EXPECT_LE(strip->y + strip->height, banner->y + 1);
  EXPECT_GE(strip->y, next.y + next.height);
  EXPECT_TRUE(panel->Within(frame));
  EXPECT_GE(frame.y, 0);
  for (const SeenNode& node : player.Tree()) {
    // The nodes under Rays are left out and may reach behind the banner; everything else in the
    // window's panel has to stay clear of it.
    if (node.path.starts_with("FinalLevelDialog/Panel/") && node.path.find("/Rays") == std::string::npos) {
      EXPECT_FALSE(node.Overlaps(*banner)) << node.path;
    }
  }
  player.ExpectNoClippedText();
}

INSTANTIATE_TEST_SUITE_P(EveryShape, PiggyBankAndStripShape, testing::Values("540x1260", "640x1136", "768x1024"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           // Copied into a std::string because == on two const char pointers would
                           // compare addresses and not text. Another size in the list needs its
                           // own branch here: it would fall through to Tablet, and gtest refuses
                           // two parameters with the same name.
                           const std::string size = info.param;
                           return size == "540x1260" ? "TallPhone" : size == "640x1136" ? "Phone" : "Tablet";
                         });

// A returning player's kitchen with a sale running, the wheel's badge and a full piggy bank counting down: the
// countdowns, the badge, "Full!" and the buttons keep apart and on the screen, and on the oven's page none of them
// lies over the wall clock.
struct KitchenCornerShape : testing::TestWithParam<const char*> {};

TEST_P(KitchenCornerShape, TheCountdownsTheBadgeAndTheFullTagKeepApart) {
  Player player{{.size = GetParam(), .offline = true}};
  player.SetRemote("MvPiggyBankSettingsData", Document(-1));
  player.SetRemote("MvFirstPromoLvl", 1);
  player.SetRemote("MvNextLevelPromoDialogLvl", Json::Parse(R"({"country": "*", "town": "*", "level": "*"})"));
  player.SetRemote("MvDailyBonusSettings", PlainWheel());
  // The sale is turned down, not taken, so that it runs on with its countdown.
  const auto refuseTheSale = [&] {
    // Called from inside the waiting conditions, since the sale may come up at a moment the test
    // cannot foretell. With no sale open it does nothing.
    if (!player.HasWindow("PromotionalDialog")) return;
    player.Tap("NotThanks");
    player.WaitUntil("the sale to go", [&] { return !player.HasWindow("PromotionalDialog"); });
  };
  // Two levels bring the piggy bank from 0 to 70 and then to its full 150, which is what starts
  // the countdown and puts up the tag this test is about.
  for (int level = 0; level < 2; ++level) {
    player.PlayOnwardUntil("a level", [&] {
      refuseTheSale();
      return player.State()["playing"].Bool() && player.Windows().empty();
    });
    player.SolveLevel();
    player.WaitForWindow("FinalLevelDialog");
    player.WaitUntil("the next button answers", [&] {
      if (player.CanTap("PiggyBankTutorial/Dimmer")) player.Tap("PiggyBankTutorial/Dimmer");
      return player.CanTap("Paper/Primary");
    });
    player.Tap("Paper/Primary");
  }
  player.PlayOnwardUntil("the next level", [&] {
    refuseTheSale();
    return player.State()["playing"].Bool() && player.Windows().empty();
  });
  player.Tap("KitchenButton");
  player.WaitForScreen("Kitchen");
  // The wheel's tutorial comes as the kitchen settles, and its wheel with it.
  player.Wait(2);
  player.PlayOnwardUntil("the kitchen to settle", [&] {
    if (player.CanTap("WheelFortuneDialog/Panel/Column/Close")) player.Tap("WheelFortuneDialog/Panel/Column/Close");
    return player.Windows().empty() && player.CanTap("PiggyBankButton");
  });
  player.Wait(2);
  const auto corner = [&] {
    std::vector<std::pair<std::string, SeenNode>> parts;
    for (const SeenNode& node : player.Tree()) {
      // Nodes without picture, text or rig merely hold others, and their boxes may be larger than
      // what the player sees; counting them would report overlaps where nothing visible meets.
      if (node.image.empty() && node.text.empty() && node.rig.empty()) continue;
      for (const char* part : {"/OfferTimer/", "/WheelSlot/", "/PiggyBankSlot/Full/", "/PiggyBankSlot/Timer/",
                               "/PiggyBankSlot/PiggyBankButton/", "/Coins/"}) {
        if (node.path.find(part) != std::string::npos) parts.emplace_back(part, node);
      }
    }
    return parts;
  };
  const std::vector<std::pair<std::string, SeenNode>> parts = corner();
  // Without this the test could pass by absence: a countdown or badge that failed to appear
  // overlaps nothing.
  for (const char* part : {"/OfferTimer/", "/WheelSlot/", "/PiggyBankSlot/Full/", "/PiggyBankSlot/Timer/"}) {
    EXPECT_TRUE(std::ranges::any_of(parts, [&](const auto& seen) { return seen.first == part; })) << part;
  }
  // Clear of the screen's edges by a few units, too.
  SeenNode screen = *player.Find("Kitchen/Scroller");
  // Eight units of the 640 by 1136 layout, scaled by the tighter side. A scroller of 768 by 1024
  // gives min(1.2, 0.90), so about 7.2; one of 540 by 1260 gives 0.84, so about 6.8. The margin is
  // taken off the left and right sides and not off the top or foot.
  const float margin = 8 * std::min(screen.width / 640, screen.height / 1136);
  screen = {.x = screen.x + margin, .y = screen.y, .width = screen.width - 2 * margin, .height = screen.height};
  for (const auto& [part, node] : parts) {
    EXPECT_TRUE(node.Within(screen)) << node.path << " from " << node.x << " to " << node.x + node.width;
    for (const auto& [other, otherNode] : parts) {
      // The piggy's "Full!" lies on its own button's foot, as a badge does.
      const bool onItsButton = part == "/PiggyBankSlot/Full/" && other == "/PiggyBankSlot/PiggyBankButton/";
      // Comparing the names takes each pair of different parts once and skips nodes of the same
      // part, which may well lie on each other. The exception above is written for one direction,
      // and that suffices: Full sorts before PiggyBankButton, so that is the order that gets here.
      if (part < other && !onItsButton) {
        EXPECT_FALSE(node.Overlaps(otherNode)) << node.path << " meets " << otherNode.path;
      }
    }
  }
  player.ExpectNoClippedText();

  player.Tap("ArrowLeft");
  player.Wait(1.5f);
  const std::optional<SeenNode> clock = player.Find("Content/Clock");
  ASSERT_TRUE(clock) << "The oven's page shows its wall clock.";
  // The parts are collected afresh, because the turn of the page may have moved them since the
  // first look.
  for (const auto& [part, node] : corner()) EXPECT_FALSE(node.Overlaps(*clock)) << node.path;
}

INSTANTIATE_TEST_SUITE_P(EveryShape, KitchenCornerShape, testing::Values("540x1260", "640x1136", "768x1024"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           const std::string size = info.param;
                           return size == "540x1260" ? "TallPhone" : size == "640x1136" ? "Phone" : "Tablet";
                         });

// From a narrow phone to a tablet, once the piggy bank can be opened its button stands beside the level-complete
// window's next button, both whole inside the paper and neither over the other.
struct PiggyBankButtonsShape : testing::TestWithParam<const char*> {};

TEST_P(PiggyBankButtonsShape, TheOpenButtonStandsBesideTheNextOne) {
  Player player{{.size = GetParam(), .offline = true}};
  player.SetRemote("MvPiggyBankSettingsData", Document(-1));
  player.SolveLevel();
  player.WaitForWindow("FinalLevelDialog");
  player.WaitUntil("the open button beside the next one", [&] {
    if (player.CanTap("PiggyBankTutorial/Dimmer")) player.Tap("PiggyBankTutorial/Dimmer");
    return player.CanTap(kBuy) && player.CanTap("Paper/Primary");
  });
  // Both buttons can be tapped before the window has come to rest, perhaps; the second of waiting
  // makes the places read below the final ones.
  player.Wait(1);
  const SeenNode paper = *player.Find("FinalLevelDialog/Panel/Frame/Paper");
  const SeenNode next = *player.Find("Paper/Primary");
  const SeenNode open = *player.Find("PiggyBankButton/Store");
  EXPECT_FALSE(next.Overlaps(open)) << "next at " << next.x << " wide " << next.width << ", open at " << open.x
                                    << " wide " << open.width;
  EXPECT_LT(next.CenterX(), open.CenterX());
  EXPECT_TRUE(next.Within(paper));
  EXPECT_TRUE(open.Within(paper));
}

INSTANTIATE_TEST_SUITE_P(EveryShape, PiggyBankButtonsShape, testing::Values("480x1120", "640x1136", "768x1024"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           const std::string size = info.param;
                           return size == "480x1120" ? "NarrowPhone" : size == "640x1136" ? "Phone" : "Tablet";
                         });

// Not a test but a look, for MORVANE_SHEET=folder: the tip's flight into the level-complete window's piggy bank, the
// kitchen's window of a piggy bank ready to open, and its opening, on a tall phone, a narrow one and a tablet, in
// English, German and Russian.
TEST(PiggyBankLook, DISABLED_PicturesTheTipTheReadyWindowAndItsOpening) {
  // Gtest passes over a DISABLED_ test unless told to run such tests as well. Run that way without
  // a folder, it skips itself and does not fail.
  const char* folder = std::getenv("MORVANE_SHEET");
  if (!folder) GTEST_SKIP() << "MORVANE_SHEET names the folder of the pictures.";
  for (const char* size : {"640x1136", "480x1120", "1536x2048"}) {
    for (const char* locale : {"en", "de", "ru"}) {
      Player player({.size = size, .locale = locale, .offline = true});
      player.SetRemote("MvPiggyBankSettingsData", Document(-1));
      // The step number keeps the pictures of one series apart and in order, as in
      // piggy_tip3_640x1136_en.png; size and locale keep the nine runs from writing over each
      // other.
      const auto shot = [&](std::string_view what, int step) {
        player.Screenshot(std::filesystem::path(folder) /
                          fmt::format("piggy_{}{}_{}_{}.png", what, step, size, locale));
      };
      player.SolveLevel();
      player.WaitForWindow("FinalLevelDialog");
      // Sixteen pictures a quarter of a second apart cover about four seconds, enough for the
      // tip's flight. The tutorial is tapped away as soon as it allows it, so that the later
      // pictures show the window without its dimmer.
      for (int step = 0; step < 16; ++step) {
        player.Wait(0.25f);
        if (player.CanTap("PiggyBankTutorial/Dimmer")) player.Tap("PiggyBankTutorial/Dimmer");
        shot("tip", step);
      }
      player.WaitUntil("the next button answers", [&] { return player.CanTap("Paper/Primary"); });
      player.Tap("Paper/Primary");
      player.PlayOnward();
      player.Tap("KitchenButton");
      player.WaitForScreen("Kitchen");
      player.PlayOnwardUntil("the kitchen to settle", [&] { return player.CanTap("PiggyBankButton"); });
      player.Tap("PiggyBankButton");
      player.WaitForWindow("PiggyBankDialog");
      player.Wait(1);
      shot("ready", 0);
      // Takes the first button of the window that can be tapped, whatever its name, and taps it by
      // its place. One tap opens the piggy bank, hence the break.
      for (const SeenNode& node : player.Tree()) {
        if (node.tappable && node.path.find("PiggyBankDialog/Panel/Frame/Paper/Buttons/") != std::string::npos) {
          player.TapAt(node.CenterX(), node.CenterY());
          break;
        }
      }
      for (int step = 0; step < 8; ++step) {
        player.Wait(0.3f);
        shot("opening", step);
      }
      player.Quit();
    }
  }
}

}  // namespace
}  // namespace morvane::test
