/*
 * Buys, watches and scrolls its way through the store and the offers under the level-complete
 * window, and checks what the player is credited, what is reported and how the pictures lie on the
 * screen. The helpers at the top carry most tests: reach the second level, open the store, drag
 * its list down until something is found, and tap the bought box away. Credits are checked as a
 * difference from a balance read just before. The layout tests run once per screen size; they
 * collect what the tree draws at each stop of the list and compare the rectangles. Where a check
 * could pass because nothing was found, a count or an assertion on the collected nodes stands
 * beside it.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "economy/ads/ad_card.h"
#include "support/player.h"

namespace morvane::test {
namespace {

using testing::SizeIs;

// The coins are stored under this key, whatever its name suggests; the hints that the store sells
// are under "HintLetterData".
constexpr std::string_view kBalance = "_hint";
constexpr std::string_view kStore = "StoreDialog";
constexpr std::string_view kCoinCounter = "TopBar/Coins";
constexpr std::string_view kNext = "FinalLevelDialog/Panel/Frame/Paper/Primary";

// On the game screen of the second level, with the store one tap away.
void ReachTheSecondLevel(Player& player) {
  player.SetRemote("MvStartSessionOpenLetters", 0);
  player.SolveLevel();
  player.PlayOnward();
  // A failed ASSERT leaves just this helper, and the calling test runs on; the failure is still
  // recorded.
  ASSERT_EQ(player.LevelNumber(), 1);
}

void OpenTheStore(Player& player) {
  player.Tap(kCoinCounter);
  player.WaitForWindow(kStore);
  // The window is there before its content has settled. Callers read the tree or start to drag
  // right after this, so they need the list at rest.
  player.Wait(1.2f);
}

void CloseTheStore(Player& player) {
  player.Tap("StoreDialog/Panel/Frame/Close");
  // Waits until the window has gone, so that the caller may tap the coin counter again at once.
  player.WaitUntil("the store to close", [&] { return !player.HasWindow(kStore); });
}

// The store lays its list out again from the top. As the scrolling helpers go only downwards, this
// is the way to reach an item above the present place.
void OpenTheStoreAfresh(Player& player) {
  CloseTheStore(player);
  OpenTheStore(player);
}

// Scrolls the store's list down by `drags` short, slow drags that end at rest, so that it does not fling past what
// is looked for, until `enough` holds; `each` comes after every drag.
void DragTheItemsUp(
    Player& player, int drags, const std::function<bool()>& enough, const std::function<void()>& each = [] {}) {
  // This is the frame of the list, not its moving content, so one reading serves for all the
  // drags.
  const std::optional<SeenNode> items = player.Find("StoreDialog/Panel/Frame/Paper/Items");
  ASSERT_TRUE(items.has_value());
  constexpr float kDrag = 220;
  // The condition is asked before each drag: nothing moves if it holds at the start. Running out
  // of drags is not reported, so the caller's next step has to notice it.
  for (int drag = 0; drag < drags && !enough(); ++drag) {
    // The drag lies evenly about the middle of the list, from 110 below its centre to 110 above,
    // so it stays inside as long as the list is taller than 220.
    const float x = items->CenterX(), from = items->CenterY() + kDrag / 2;
    player.Do("down", {{"x", x}, {"y", from}});
    // Ten equal moves of 22: the first ends at from - 22, the tenth at from - 220, which is where
    // the finger is lifted.
    for (int step = 1; step <= 10; ++step) player.Do("move", {{"x", x}, {"y", from - kDrag * step / 10}});
    // The finger rests before it lifts, so the list has no speed left to fling with. The wait
    // after lifting lets it settle before `each` looks at it.
    player.Wait(0.3f);
    player.Do("up", {{"x", x}, {"y", from - kDrag}});
    player.Wait(0.5f);
    each();
  }
}

// Scrolls the store down until the node can be tapped.
void ScrollTo(Player& player, std::string_view name) {
  // CanTap and not mere presence is the goal, since an item at the edge may be in the tree and
  // still be out of reach. Sixteen drags are the limit, and an item higher up than the present
  // place is not found.
  DragTheItemsUp(player, 16, [&] { return player.CanTap(name); });
}

// Scrolls the store down by steps to its foot, checking the labels in sight at each.
void ExpectEveryLabelToFitOnTheWayDown(Player& player) {
  // The top is checked first, because `each` runs only after a drag. The condition is false
  // throughout, so all sixteen drags are made, even if the foot is reached earlier.
  player.ExpectNoClippedText();
  DragTheItemsUp(player, 16, [] { return false; }, [&] { player.ExpectNoClippedText(); });
}

// Taps through the bought box once its goods are out.
void CollectTheBox(Player& player) {
  player.WaitUntil("the goods to come out", [&] { return player.CanTap("BoughtBox/TapToCollect"); });
  player.Tap("BoughtBox/TapToCollect");
  // The box's background stands for its whole scene: once it has gone, the next tap reaches the
  // screen below.
  player.WaitUntil("the goods to fly off", [&] { return !player.Sees("BoughtBox/Background"); });
}

TEST(StoreJourney, InEveryLanguageEveryLabelOfEverySectionFitsOnANarrowPhone) {
  // Each language gets a game of its own, and the trace adds the language to any failure message,
  // which would otherwise look alike for all seven.
  for (const char* locale : {"en", "de", "fr", "es", "pt", "ru", "it"}) {
    SCOPED_TRACE(locale);
    Player player{{.size = "540x1260", .locale = locale, .offline = true}};
    ReachTheSecondLevel(player);
    OpenTheStore(player);
    ExpectEveryLabelToFitOnTheWayDown(player);
    // No scrolling is needed here: the way down has just ended at the foot of the list, where this
    // button stands.
    player.Tap("MoreOffersItem/View/MoreOffers");
    player.WaitUntil("the big bundles", [&] { return player.Sees("heading_big"); });
    ExpectEveryLabelToFitOnTheWayDown(player);
  }
}

TEST(StoreJourney, FromTheCoinCounterTheStoreLaysOutItsSectionsExpandsOnceAndCloses) {
  Player player{{.offline = true}};
  ReachTheSecondLevel(player);
  OpenTheStore(player);
  EXPECT_TRUE(player.Sees("shop_coins_pile"));
  EXPECT_FALSE(player.Sees("shop_no_ads")) << "Further down: out of sight, it is switched off.";
  EXPECT_FALSE(player.Sees("shop_epic_bundle")) << "The expanded section waits for its button.";
  ASSERT_THAT(player.Reports("open_shop_dialog"), SizeIs(1));
  EXPECT_EQ(player.Reports("open_shop_dialog")[0]["no_ads"].Text(), "False");
  player.ExpectNoClippedText();

  // From here the expanded section is followed through: the button opens it, the temporary section
  // and the button itself go, and one click is reported.
  ScrollTo(player, "MoreOffersItem/View/MoreOffers");
  player.Tap("MoreOffersItem/View/MoreOffers");
  player.WaitUntil("the big bundles", [&] { return player.Sees("heading_big"); });
  player.Wait(1);
  EXPECT_FALSE(player.Sees("shop_starter_bundle")) << "The temporary section made way.";
  EXPECT_FALSE(player.Sees("MoreOffersItem"));
  EXPECT_THAT(player.Reports("shop_click_more"), SizeIs(1));
  CloseTheStore(player);

  // Laid out again from the document, with its button back.
  OpenTheStore(player);
  ScrollTo(player, "MoreOffersItem/View/MoreOffers");
  EXPECT_TRUE(player.CanTap("MoreOffersItem/View/MoreOffers"));
  EXPECT_FALSE(player.Sees("heading_big"));
  CloseTheStore(player);
  player.Wait(0.5f);
  EXPECT_TRUE(player.State()["playing"].Bool()) << "Back in the level.";

  // The kitchen's counter opens it too.
  player.Tap("KitchenButton");
  player.WaitForScreen("Kitchen");
  // The kitchen's counter has no unique name: the game screen has a node ending in "/Coins" too,
  // under "Panel/Game", which is left out. The search is therefore made over the tree, first to
  // wait for such a node and then to tap it by its full path.
  player.WaitUntil("the kitchen's coin counter", [&] {
    for (const SeenNode& node : player.Tree()) {
      if (node.tappable && node.path.ends_with("/Coins") && !node.path.starts_with("Panel/Game")) return true;
    }
    return false;
  });
  for (const SeenNode& node : player.Tree()) {
    if (node.tappable && node.path.ends_with("/Coins") && !node.path.starts_with("Panel/Game")) {
      player.Tap(node.path);
      break;
    }
  }
  player.WaitForWindow(kStore);
  player.Wait(1.2f);
  CloseTheStore(player);
  // Two openings from the game screen and one from the kitchen.
  EXPECT_THAT(player.Reports("open_shop_dialog"), SizeIs(3));
}

TEST(StoreJourney, AProductIsCreditedAtOnceAndAOneTimeOfferGoesForGood) {
  Player player{{.offline = true}};
  ReachTheSecondLevel(player);
  const int coins = player.Pref(kBalance).Int();
  OpenTheStore(player);
  // The price button itself is the goal, not the item, so that the tap that follows is sure to
  // land on it.
  ScrollTo(player, "shop_starter_bundle/View/Buy/Price");
  player.Tap("shop_starter_bundle/View/Buy/Price");
  player.WaitUntil("the store to make way for the box", [&] { return !player.HasWindow(kStore); });
  // Checked as soon as the store has gone and before the box is collected, so the credit cannot
  // hang on the player's last tap.
  EXPECT_EQ(player.Pref(kBalance).Int(), coins + 1000) << "Credited before the box is even shown.";
  EXPECT_EQ(player.Pref("HintLetterData").Int(), 3);
  player.Wait(2);
  const auto finished = player.Reports("coins_buy_finish");
  ASSERT_THAT(finished, SizeIs(1));
  EXPECT_EQ(finished[0]["from"].Text(), "store");
  // The report carries the balance from before the credit, although by now the larger one is
  // stored.
  EXPECT_EQ(finished[0]["coins_before_purchase"].Int(), coins);
  EXPECT_THAT(player.Reports("coins_buy_start"), SizeIs(1));
  CollectTheBox(player);

  OpenTheStore(player);
  ScrollTo(player, "shop_no_ads_bundle/View/Buy/Price");
  EXPECT_FALSE(player.Sees("shop_starter_bundle"));
  // The list is opened again from its top, because the search for the bundle may have gone past
  // the next item, and ScrollTo does not go back up.
  OpenTheStoreAfresh(player);
  ScrollTo(player, "shop_no_ads/View/Buy/Price");
  player.Tap("shop_no_ads/View/Buy/Price");
  player.WaitUntil("the store to close", [&] { return !player.HasWindow(kStore); });
  // The back key reaches the bought box first, and does what a tap does.
  player.WaitUntil("the goods to come out", [&] { return player.CanTap("BoughtBox/TapToCollect"); });
  player.Back();
  player.WaitUntil("the goods to fly off", [&] { return !player.Sees("BoughtBox/Background"); });
  EXPECT_EQ(player.Screen(), "Game") << "The key went nowhere else.";
  OpenTheStore(player);
  // The look comes before the scroll, so the top of the list is checked first and then the stretch
  // down to the button of further offers.
  for (int look = 0; look < 4; ++look) {
    EXPECT_FALSE(player.Sees("shop_no_ads_bundle")) << "Gone with advertising.";
    EXPECT_FALSE(player.Sees("heading_no_ads")) << "Its heading would head nothing.";
    ScrollTo(player, "MoreOffersItem/View/MoreOffers");
  }
}

TEST(StoreJourney, BuyingTheAdvertisementsAwayTakesTheBannerOffTheGameScreenAtOnce) {
  // Online, unlike most of these games, since a banner has to be showing before it can be taken
  // away.
  Player player;
  player.SetRemote("MvBannerLevelStart", 0);
  ReachTheSecondLevel(player);
  // Without this wait the check after the purchase could pass simply because no banner had come
  // yet.
  player.WaitFor("AdCard/Banner");
  OpenTheStore(player);
  ScrollTo(player, "shop_no_ads/View/Buy/Price");
  player.Tap("shop_no_ads/View/Buy/Price");
  player.WaitUntil("the store to close", [&] { return !player.HasWindow(kStore); });
  // Checked with the bought box still uncollected: the banner goes with the purchase, not with the
  // tap that ends the scene.
  EXPECT_FALSE(player.Sees("AdCard/Banner")) << "Paid for, and still drawn.";
  CollectTheBox(player);
  // Gives a banner time to return to the game screen, which a check made at once would miss.
  player.Wait(6);
  EXPECT_EQ(player.Screen(), "Game");
  EXPECT_FALSE(player.Sees("AdCard/Banner")) << "Back on the same screen.";
}

// The monkey leaves the store open at times; the bot, going on, buys nothing and watches nothing there, but closes it,
// offline where no purchase goes through as well as online.
TEST(StoreJourney, TheBotFindingTheStoreOpenClosesItAndPlaysOn) {
  for (const bool offline : {true, false}) {
    SCOPED_TRACE(offline ? "offline" : "online");
    Player player{{.offline = offline}};
    ReachTheSecondLevel(player);
    const int coins = player.Pref(kBalance).Int();
    OpenTheStore(player);
    // Called with the store open on purpose: dealing with that window is part of going on.
    player.PlayOnward();
    EXPECT_FALSE(player.HasWindow(kStore));
    EXPECT_EQ(player.Pref(kBalance).Int(), coins) << "Nothing bought.";
  }
}

TEST(StoreJourney, AHintThatCostsMoreThanThePlayerHasOpensTheStoreAndChargesNothing) {
  Player player{{.offline = true}};
  player.SetRemote("MvHintStartLvl", 1);
  // More than the player owns after one level, so the button cannot pay for the hint and leads to
  // the store.
  player.SetRemote("MvHintCost", 500);
  // Marks the hint's tutorial as already shown, so that it does not come between the tap and the
  // store.
  player.SetPref("_tutorialDialog:Hint", false);
  ReachTheSecondLevel(player);
  const int coins = player.Pref(kBalance).Int();
  player.Tap("HintButton");
  player.WaitForWindow(kStore);
  EXPECT_EQ(player.Pref(kBalance).Int(), coins);
  // A hint that was not given is not reported as a click either.
  EXPECT_TRUE(player.Reports("click_hint").empty());
}

// Online, so that videos can be watched.
TEST(StoreJourney, AVideoItemCountsItsVideosOverARestartAndItsDailyLimitRefills) {
  Player player;
  ReachTheSecondLevel(player);
  // Watches one video to its end and closes it. The length comes from the game's own constant,
  // with half a second on top, so the reward is due when the cross is tapped and the test follows
  // if the length changes.
  const auto watch = [&] {
    player.Tap("shop_hints_video/View/Watch/Video/Button");
    player.WaitFor("AdCard/Card/Panel/Marker");
    player.Wait(economy::AdCard::kRewardedSeconds + 0.5f);
    player.Tap("AdCard/Card/Panel/Frame/Close");
    player.Wait(1);
  };
  OpenTheStore(player);
  ScrollTo(player, "shop_hints_video/View/Watch/Video/Button");
  watch();
  EXPECT_EQ(player.Text("shop_hints_video/View/Watch/Count/Progress"), "1/3");
  // The fallback of -1 coming back means that nothing was stored under this key so far.
  EXPECT_EQ(player.Pref("HintLetterData").Int(-1), -1) << "Nothing yet.";

  player.Restart();
  player.PlayOnward();
  OpenTheStore(player);
  ScrollTo(player, "shop_hints_video/View/Watch/Video/Button");
  EXPECT_EQ(player.Text("shop_hints_video/View/Watch/Count/Progress"), "1/3") << "Kept over the restart.";
  // Videos two and three: the count goes from 1/3 to 3/3, which hands over the two hints and
  // closes the store.
  watch();
  watch();
  player.WaitUntil("the store to close", [&] { return !player.HasWindow(kStore); });
  EXPECT_EQ(player.Pref("HintLetterData").Int(), 2);
  player.Wait(2);
  const auto watched = player.Reports("shop_watch_rewarded");
  ASSERT_THAT(watched, SizeIs(3));
  // Every video is reported, and the third, which completed the count, names the reward.
  EXPECT_EQ(watched[2]["result"].Text(), "get_reward");
  CollectTheBox(player);

  OpenTheStore(player);
  // The countdown takes the place of the number of times left once the day's single reward has
  // been used.
  ScrollTo(player, "shop_hints_video/View/Watch/Limit/Countdown/Time");
  EXPECT_TRUE(player.Sees("shop_hints_video/View/Watch/Limit/Countdown/Time")) << "Once a day.";
  EXPECT_FALSE(player.Sees("shop_hints_video/View/Watch/Limit/TimesLeft"));
  CloseTheStore(player);
  // The argument is in seconds: 24 * 60 * 60 is 86,400, one day, after which the limit has to be
  // open again.
  player.Restart(24 * 60 * 60);
  player.PlayOnward();
  OpenTheStore(player);
  ScrollTo(player, "shop_hints_video/View/Watch/Video/Button");
  EXPECT_EQ(player.Text("shop_hints_video/View/Watch/Limit/TimesLeft/Count"), "1") << "Refilled the next day.";
}

// The strip under the level-complete window, with a document that leaves one thing to draw.
TEST(StoreJourney, TheRatingRowPaysItsFirstAnswerOnceAndReportsTheLastOne) {
  Player player{{.offline = true}};
  // The document has one variant with probability 1, so chance plays no part, and starts it at
  // level 0, which is the first.
  player.SetRemote("MvFinalDialogBannerSettings", Json::Parse(R"({"rate_lvl_gratitude_coins": 20,
      "start_levels": {"rate_lvl": 0}, "final_dialog_banner_variants": [{"banner_type": "RateLvl", "probability": 1}]})"));
  player.SolveLevel();
  player.WaitForWindow("FinalLevelDialog");
  player.WaitUntil("the rating row", [&] { return player.CanTap("RateLevel/Plate/RateGood"); });
  // Read with the window already up, so that the difference below is the pay for the answer alone.
  const int coins = player.Pref(kBalance).Int();
  player.Tap("RateLevel/Plate/RateGood");
  player.Wait(0.5f);
  EXPECT_EQ(player.Pref(kBalance).Int(), coins + 20);
  player.Tap("RateLevel/Plate/RateBad");
  player.Wait(0.5f);
  EXPECT_EQ(player.Pref(kBalance).Int(), coins + 20) << "Only the first answer pays.";
  player.WaitUntil("the next button", [&] { return player.CanTap(kNext); });
  player.Tap(kNext);
  player.WaitUntil("the window to go", [&] { return !player.HasWindow("FinalLevelDialog"); });
  player.Wait(2);
  ASSERT_THAT(player.Reports("rate_level_dialog_show"), SizeIs(1));
  const auto clicks = player.Reports("rate_level_dialog_click");
  // Two taps make one report, and it carries the last answer, even though the first one was paid.
  ASSERT_THAT(clicks, SizeIs(1));
  EXPECT_EQ(clicks[0]["type"].Text(), "bad");
  EXPECT_EQ(clicks[0]["level"].Text(), "0");
}

// The offer banner shows once its picture is on disk, which the first window starts to fetch.
TEST(StoreJourney, AnOfferBannerIsBoughtThroughTheOneEntryAndReported) {
  Player player{{.offline = true}};
  player.SetRemote("MvFinalDialogBannerSettings", Json::Parse(R"({
      "banners_base_url": "https://content.morvane.invalid/banners", "start_levels": {"native_banner": 0},
      "final_dialog_banner_variants": [{"banner_id": "coins_chest", "banner_type": "NativeBanner", "probability": 1,
        "is_display_button": true, "payment": {"type": "IAP", "payment_id": "com.quenfold.games.android.test.chest",
        "price": "$2.99", "price_int": 3, "profit_percent": 40},
        "banner_content": [{"type": "Coins", "amount": 1500}], "banner_names": {"en": "coins_chest_en.png"}}]})"));
  // A start at level 100 keeps the ordinary banner out of the first levels, so that only the offer
  // can show in these windows.
  player.SetRemote("MvBannerLevelStart", 100);
  player.SolveLevel();
  player.WaitForWindow("FinalLevelDialog");
  player.WaitUntil("the next button", [&] { return player.CanTap(kNext); });
  EXPECT_FALSE(player.Sees("NativeBanner/Banner")) << "Its picture was not on disk yet.";
  player.Tap(kNext);
  player.WaitUntil("the window to go", [&] { return !player.HasWindow("FinalLevelDialog"); });
  // The second level is solved to bring up a second final window, by which time the picture asked
  // for by the first can be on disk.
  player.SolveLevel();
  player.WaitForWindow("FinalLevelDialog");
  player.WaitUntil("the banner", [&] { return player.CanTap("NativeBanner/Banner/Offer/Buy/Price"); });
  ASSERT_THAT(player.Reports("final_dialog_native_banner_show"), SizeIs(1));
  const int coins = player.Pref(kBalance).Int();
  player.Tap("NativeBanner/Banner/Offer/Buy/Price");
  player.Wait(2);
  // The 1500 coins are the amount in the document's banner_content.
  EXPECT_EQ(player.Pref(kBalance).Int(), coins + 1500);
  const auto got = player.Reports("final_dialog_native_banner_get");
  ASSERT_THAT(got, SizeIs(1));
  EXPECT_EQ(got[0]["bannerId"].Text(), "coins_chest");
  EXPECT_EQ(got[0]["type"].Text(), "IAP");
  ASSERT_THAT(player.Reports("coins_buy_finish"), SizeIs(1));
  // Store and banner send the same coins_buy_finish report; this field tells where the purchase
  // began, and is "store" for one made there.
  EXPECT_EQ(player.Reports("coins_buy_finish")[0]["from"].Text(), "final_dialog_banner");
  CollectTheBox(player);
}

// Online, for the video: a rewarded banner credits all that it shows flying, not only its coins.
TEST(StoreJourney, ARewardedBannerCreditsItsWholeBox) {
  Player player;
  player.SetRemote("MvStartSessionOpenLetters", 0);
  player.SetRemote("MvFinalDialogBannerSettings", Json::Parse(R"({
      "banners_base_url": "https://content.morvane.invalid/banners", "start_levels": {"native_banner": 0},
      "final_dialog_banner_variants": [{"banner_id": "hints_for_a_video", "banner_type": "NativeBanner",
        "probability": 1, "is_display_button": true, "payment": {"type": "Rewarded"},
        "banner_content": [{"type": "Coins", "amount": 30}, {"type": "Hint", "amount": 2}],
        "banner_names": {"en": "hints_for_a_video_en.png"}}]})"));
  player.SetRemote("MvBannerLevelStart", 100);
  player.SolveLevel();
  player.WaitForWindow("FinalLevelDialog");
  player.WaitUntil("the next button", [&] { return player.CanTap(kNext); });
  player.Tap(kNext);
  player.WaitUntil("the window to go", [&] { return !player.HasWindow("FinalLevelDialog"); });
  player.SolveLevel();
  player.WaitForWindow("FinalLevelDialog");
  // The payment type decides the button: "Rewarded" gives Watch/Video/Button, where the bought
  // offer above has Buy/Price.
  player.WaitUntil("the banner", [&] { return player.CanTap("NativeBanner/Banner/Offer/Watch/Video/Button"); });
  const int coins = player.Pref(kBalance).Int();
  player.Tap("NativeBanner/Banner/Offer/Watch/Video/Button");
  player.WaitFor("AdCard/Card/Panel/Marker");
  player.Wait(economy::AdCard::kRewardedSeconds + 0.5f);
  player.Tap("AdCard/Card/Panel/Frame/Close");
  // The balance was read before the video, so 30 coins and 2 hints can be checked after the box
  // has gone.
  CollectTheBox(player);
  EXPECT_EQ(player.Pref(kBalance).Int(), coins + 30);
  EXPECT_EQ(player.Pref("HintLetterData").Int(), 2);
  player.Wait(2);
  const auto got = player.Reports("final_dialog_native_banner_get");
  ASSERT_THAT(got, SizeIs(1));
  EXPECT_EQ(got[0]["type"].Text(), "Rewarded");
}

// From a tall phone to a tablet, the booster counters stand in a row of their own above the store's list: no item,
// its picture or its sticker, passes under them as the list scrolls.
struct StoreCountersShape : testing::TestWithParam<const char*> {};

TEST_P(StoreCountersShape, TheCountersNeverStandOverAnItem) {
  Player player{{.size = GetParam(), .offline = true}};
  ReachTheSecondLevel(player);
  OpenTheStore(player);
  const SeenNode list = *player.Find("StoreDialog/Panel/Frame/Paper/Items");
  // Gathers items and counters afresh at each call, since the list has moved in between.
  const auto expectClear = [&] {
    std::vector<SeenNode> items, counters;
    for (const SeenNode& node : player.Tree()) {
      // A container has a rectangle but draws nothing; counting it would report overlaps that
      // nobody can see.
      const bool draws = !node.image.empty() || !node.text.empty();
      if (draws && node.path.find("StoreDialog/Panel/Frame/Paper/Items/") != std::string::npos && node.Overlaps(list)) {
        // The list shows only what lies within it.
        SeenNode shown = node;
        // The position is cut first, because the width and height are worked out from it. For a
        // list from 100 down and an item at 90 with a height of 50, the shown part starts at 100
        // and is 140 - 100 = 40 high.
        shown.x = std::max(node.x, list.x);
        shown.y = std::max(node.y, list.y);
        shown.width = std::min(node.x + node.width, list.x + list.width) - shown.x;
        shown.height = std::min(node.y + node.height, list.y + list.height) - shown.y;
        items.push_back(shown);
      }
      if (draws && node.path.starts_with("Vfx/Boosters/View/Counter")) counters.push_back(node);
    }
    // With either collection empty the loops below would check nothing and pass.
    ASSERT_FALSE(items.empty());
    ASSERT_FALSE(counters.empty()) << "The counters show with the store.";
    for (const SeenNode& counter : counters) {
      EXPECT_TRUE(counter.Within(*player.Find("StoreDialog/Panel/Frame"))) << counter.path;
      for (const SeenNode& item : items) EXPECT_FALSE(item.Overlaps(counter)) << item.path << " under " << counter.path;
    }
  };
  // The first look is made here, as the drags call it only afterwards: four looks in all.
  expectClear();
  DragTheItemsUp(player, 3, [] { return false; }, expectClear);
}

INSTANTIATE_TEST_SUITE_P(EveryShape, StoreCountersShape, testing::Values("540x1260", "640x1136", "768x1024"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           // Maps the size to the test's name. A size added to the values needs a
                           // case here as well: it would otherwise also be called "Tablet", and
                           // GoogleTest refuses two parameters of one name.
                           const std::string size = info.param;
                           return size == "540x1260" ? "TallPhone" : size == "640x1136" ? "Phone" : "Tablet";
                         });

// From a tall phone to a tablet, the goods of a bundle come out of the chest into a row that keeps clear of the
// booster counters beside them, and stay on the screen.
struct BoughtBoxShape : testing::TestWithParam<const char*> {};

TEST_P(BoughtBoxShape, ItsGoodsStandClearOfTheBoosterCounters) {
  Player player{{.size = GetParam(), .offline = true}};
  ReachTheSecondLevel(player);
  OpenTheStore(player);
  ScrollTo(player, "shop_starter_bundle/View/Buy/Price");
  player.Tap("shop_starter_bundle/View/Buy/Price");
  player.WaitUntil("the goods to come out", [&] { return player.CanTap("BoughtBox/TapToCollect"); });
  // The background fills the screen, so its rectangle serves as the bounds that the goods must
  // keep to.
  const SeenNode screen = *player.Find("BoughtBox/Background");
  std::vector<SeenNode> goods, counters;
  for (const SeenNode& node : player.Tree()) {
    const bool draws = !node.image.empty() || !node.text.empty();
    // The glow is left out, so that what is measured is a good's icon and its amount.
    if (draws && node.path.find("BoughtBox/Goods/Good/") != std::string::npos && !node.path.ends_with("/Glow")) {
      goods.push_back(node);
    }
    if (draws && node.path.starts_with("Vfx/Boosters/View/Counter")) counters.push_back(node);
  }
  // Four goods with two nodes each make eight. An exact count also catches a good that draws
  // nothing.
  ASSERT_EQ(goods.size(), 8u) << "The bundle's four goods, each an icon and an amount.";
  ASSERT_FALSE(counters.empty());
  for (const SeenNode& good : goods) {
    EXPECT_TRUE(good.Within(screen)) << good.path;
    for (const SeenNode& counter : counters) {
      EXPECT_FALSE(good.Overlaps(counter)) << good.path << " at " << good.x << ", " << good.y << " meets "
                                           << counter.path << " at " << counter.x << ", " << counter.y;
    }
  }
  player.ExpectNoClippedText();
}

// A box of coins alone has nothing for the booster counters to take in, so they keep off its scene.
TEST_P(BoughtBoxShape, ABoxOfCoinsAloneLeavesTheBoosterCountersAway) {
  Player player{{.size = GetParam(), .offline = true}};
  ReachTheSecondLevel(player);
  OpenTheStore(player);
  std::string price;
  // Takes the first price in the order of the tree, without knowing its name, on the understanding
  // that the store starts with coins. The assertion on coinsOnly below tests that.
  for (const SeenNode& node : player.Tree()) {
    if (node.tappable && node.path.ends_with("/View/Buy/Price")) {
      price = node.path;
      break;
    }
  }
  ASSERT_FALSE(price.empty());
  player.Tap(price);
  player.WaitUntil("the goods to come out", [&] { return player.CanTap("BoughtBox/TapToCollect"); });
  int goods = 0;
  // Starts true and turns false for good at the first icon that is not a coin. With no goods at
  // all it would stay true, hence the check that some were counted.
  bool coinsOnly = true;
  bool counters = false;
  for (const SeenNode& node : player.Tree()) {
    if (node.path.ends_with("BoughtBox/Goods/Good/Icon")) {
      ++goods;
      coinsOnly = coinsOnly && node.image.find("coin") != std::string::npos;
    }
    // Only a counter that draws a picture counts; one that is present but switched off may stay in
    // the tree.
    counters = counters || (!node.image.empty() && node.path.starts_with("Vfx/Boosters/View/Counter"));
  }
  ASSERT_GT(goods, 0);
  ASSERT_TRUE(coinsOnly) << price << " is taken for a box of coins.";
  EXPECT_FALSE(counters);
  CollectTheBox(player);
}

INSTANTIATE_TEST_SUITE_P(EveryShape, BoughtBoxShape, testing::Values("540x1260", "640x1136", "768x1024"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           const std::string size = info.param;
                           return size == "540x1260" ? "TallPhone" : size == "640x1136" ? "Phone" : "Tablet";
                         });

// From a tall phone to a tablet, and in the longer languages, each bundle's goods stand in their well with their icons
// in rows at one height, and no amount or word runs into another good, its picture or the discount's sticker.
struct StoreBundleShape : testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(StoreBundleShape, EachGoodKeepsToItsPlaceInTheWell) {
  const auto [size, locale] = GetParam();
  Player player{{.size = size, .locale = locale, .offline = true}};
  ReachTheSecondLevel(player);
  OpenTheStore(player);
  // Kept outside the lambda, so that it gathers the different bundles met over all the stops; a
  // bundle seen at several stops counts once.
  std::set<std::string> seen;
  // Sorts the drawn nodes by bundle in one pass and compares them in a second, because a bundle's
  // well, sticker and goods may come in any order in the tree.
  const auto expectApart = [&] {
    const SeenNode list = *player.Find("StoreDialog/Panel/Frame/Paper/Items");
    std::map<std::string, std::vector<SeenNode>> bundles;
    std::map<std::string, SeenNode> wells, stickers;
    for (const SeenNode& node : player.Tree()) {
      if (node.image.empty() && node.text.empty()) continue;
      // Nodes cut by the edge of the list are passed over, since their rectangles run on outside
      // it. The overlap of successive drags gives them another chance to be seen whole.
      if (!node.Within(list)) continue;
      const size_t goods = node.path.find("/View/Goods");
      if (goods == std::string::npos) {
        const size_t sticker = node.path.find("/View/Discount/Ribbon");
        if (sticker != std::string::npos) stickers[node.path.substr(0, sticker)] = node;
        continue;
      }
      // What stands before "/View" names the bundle: a path ending in
      // "shop_starter_bundle/View/Goods/Good/Icon" is filed under the part that ends in
      // "shop_starter_bundle". Wells and stickers are cut the same way, so the three maps share
      // their keys.
      const std::string bundle = node.path.substr(0, goods);
      if (node.path.ends_with("/View/Goods")) {
        wells[bundle] = node;
      } else if (node.path.ends_with("/Good/Icon") || node.path.ends_with("/Good/Amount")) {
        bundles[bundle].push_back(node);
      }
    }
    for (const auto& [bundle, parts] : bundles) {
      // Goods can lie within the list while their well is partly outside; with nothing to measure
      // them against they are left for another stop.
      if (!wells.contains(bundle)) continue;
      seen.insert(bundle);
      for (const SeenNode& part : parts) {
        EXPECT_TRUE(part.Within(wells[bundle])) << part.path << " leaves its well";
        if (stickers.contains(bundle)) EXPECT_FALSE(part.Overlaps(stickers[bundle])) << part.path;
      }
      for (size_t i = 0; i < parts.size(); ++i) {
        // Starting after i takes each pair once and no node with itself.
        for (size_t j = i + 1; j < parts.size(); ++j) {
          const bool bothIcons = parts[i].path.ends_with("/Icon") && parts[j].path.ends_with("/Icon");
          // An icon and its own amount, one above the other, touch at most.
          const bool itsOwn = parts[i].path == parts[j].path.substr(0, parts[j].path.rfind('/')) + "/Icon" ||
                              parts[j].path == parts[i].path.substr(0, parts[i].path.rfind('/')) + "/Icon";
          // Two icons with the same path also come out as itsOwn, since cutting off "/Icon" and
          // putting it back changes nothing. The second condition brings them back into the check.
          // Two amounts are not affected: neither path ends in "/Icon".
          if (!itsOwn || bothIcons) {
            EXPECT_FALSE(parts[i].Overlaps(parts[j])) << parts[i].path << " meets " << parts[j].path;
          }
          // Icons side by side in a row stand at one height.
          if (bothIcons && std::abs(parts[i].CenterY() - parts[j].CenterY()) < parts[i].height / 2) {
            EXPECT_NEAR(parts[i].CenterY(), parts[j].CenterY(), 1.5f) << parts[i].path << " and " << parts[j].path;
          }
        }
      }
    }
  };
  expectApart();
  DragTheItemsUp(player, 16, [] { return false; }, expectApart);
  // Shows that the comparisons above had something to work on: three different bundles were seen
  // with their wells whole.
  EXPECT_GE(seen.size(), 3u) << "The store shows its bundles.";
  player.ExpectNoClippedText();
}

INSTANTIATE_TEST_SUITE_P(EveryShape, StoreBundleShape,
                         testing::Values(std::pair{"540x1260", "ru"}, std::pair{"640x1136", "en"},
                                         std::pair{"768x1024", "de"}),
                         [](const testing::TestParamInfo<std::pair<const char*, const char*>>& info) {
                           // The name joins shape and language, as in "TallPhone_ru". Each shape
                           // is paired with one language, which gives three runs and not nine.
                           const std::string size = info.param.first;
                           return std::string(size == "540x1260"   ? "TallPhone"
                                              : size == "640x1136" ? "Phone"
                                                                   : "Tablet") +
                                  "_" + info.param.second;
                         });

// From a tall phone to a tablet, offline, what an item puts on its card keeps to the card's face: the discount's
// sticker, and the reason that no video can be had, which keeps clear of the video's button and its count too.
struct StoreItemShape : testing::TestWithParam<const char*> {};

TEST_P(StoreItemShape, TheStickerAndTheVideosReasonKeepToTheirCard) {
  Player player{{.size = GetParam(), .locale = "de", .offline = true}};
  ReachTheSecondLevel(player);
  OpenTheStore(player);
  // Filled at every stop with the items that had a sticker or a reason, for the counts at the end.
  std::set<std::string> stickers, reasons;
  const auto expectOnTheirCards = [&] {
    const SeenNode list = *player.Find("StoreDialog/Panel/Frame/Paper/Items");
    std::map<std::string, SeenNode> cards;
    std::map<std::string, std::vector<SeenNode>> parts, buttons;
    for (const SeenNode& node : player.Tree()) {
      const size_t view = node.path.find("/View/");
      // An item's parts are taken only where they lie wholly in the list, so a card cut by its
      // edge is not blamed for what scrolling hides.
      if (view == std::string::npos || !node.Within(list)) continue;
      const std::string item = node.path.substr(0, view);
      if (node.path.ends_with("/View/Card")) cards[item] = node;
      if (node.path.ends_with("/View/Discount/Ribbon")) parts[item].push_back(node), stickers.insert(item);
      // The node of the reason counts only while it holds text, because an empty one says nothing
      // to the player. The comma puts both actions under the one condition.
      if (node.path.ends_with("/Video/Reason") && !node.text.empty()) parts[item].push_back(node), reasons.insert(item);
      if (node.path.ends_with("/Video/Button") || node.path.ends_with("/Count/Progress")) buttons[item].push_back(node);
    }
    for (const auto& [item, its] : parts) {
      // Without its card in full view an item has no face to measure against, so it waits for
      // another stop.
      if (!cards.contains(item)) continue;
      // The card's picture has a margin of shadow round its face: 6 of its 500 units at the sides and 10 at the foot.
      SeenNode face = cards[item];
      // The margins scale with the card. At a width of 250 a unit is 0.5: the face starts 3
      // further right and is 6 narrower, starts 2 lower and is 7 less high, which leaves 5 free at
      // the foot.
      const float unit = face.width / 500;
      face.x += 6 * unit;
      face.width -= 12 * unit;
      face.y += 4 * unit;
      face.height -= 14 * unit;
      for (const SeenNode& part : its) {
        EXPECT_TRUE(part.Within(face)) << part.path << " at " << part.x << ", " << part.y << " size " << part.width
                                       << "x" << part.height << " leaves its card";
        // An item with no video button or count gets an empty list here, so the loop does nothing
        // for it.
        for (const SeenNode& button : buttons[item]) EXPECT_FALSE(part.Overlaps(button)) << part.path;
      }
    }
  };
  expectOnTheirCards();
  DragTheItemsUp(player, 16, [] { return false; }, expectOnTheirCards);
  // These minimums keep the test from passing with no sticker or reason found; the second one
  // depends on the game being offline.
  EXPECT_GE(stickers.size(), 3u) << "The store's discounts show.";
  EXPECT_GE(reasons.size(), 2u) << "Offline, the video items say why.";
}

INSTANTIATE_TEST_SUITE_P(EveryShape, StoreItemShape, testing::Values("480x1120", "640x1136", "768x1024"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           const std::string size = info.param;
                           return size == "480x1120" ? "NarrowPhone" : size == "640x1136" ? "Phone" : "Tablet";
                         });

// Not a test but a look, for MORVANE_SHEET=folder: the store offline at its top and scrolled down, on a tall phone,
// a narrow one and a tablet, in English, German and Russian.
TEST(StoreLook, DISABLED_PicturesTheStoreOffline) {
  const char* folder = std::getenv("MORVANE_SHEET");
  // Comes before the first use of the folder, because a path cannot be built from a null pointer.
  if (!folder) GTEST_SKIP() << "MORVANE_SHEET names the folder of the pictures.";
  for (const char* size : {"640x1136", "480x1120", "1536x2048"}) {
    for (const char* locale : {"en", "de", "ru"}) {
      Player player({.size = size, .locale = locale, .offline = true});
      const auto shot = [&](int step) {
        // Step 0 on the first size in English gives "store0_640x1136_en.png"; step, size and
        // language together keep the names apart.
        player.Screenshot(std::filesystem::path(folder) / fmt::format("store{}_{}_{}.png", step, size, locale));
      };
      ReachTheSecondLevel(player);
      OpenTheStore(player);
      shot(0);
      // Four further stops of two drags each, so every store gives five pictures, 45 over the
      // three sizes and three languages.
      for (int step = 1; step <= 4; ++step) {
        DragTheItemsUp(player, 2, [] { return false; });
        shot(step);
      }
      player.Quit();
    }
  }
}

}  // namespace
}  // namespace morvane::test
