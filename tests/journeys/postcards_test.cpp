/*
 * Plays the town of South Africa's first gift and what follows from it, in a game driven through
 * Player. Tests put a profile together from stored prefs, one for each piece of a picture, then
 * let the game run and compare prefs, reports and the nodes on the screen. The same pieces are
 * followed on each way they can reach a player: a gift, a cloud save and a link. What they are
 * worth is checked through the book's daily reward, one coin for each finished picture. The last
 * two tests make pictures for the eye and stay out of ordinary runs.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <limits>
#include <set>

#include "economy/ads/ad_card.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/resources.h"
#include "engine/util/crypto.h"
#include "engine/util/strings.h"
#include "frame/storage/data_encrypt.h"
#include "support/player.h"

namespace morvane::test {
namespace {

using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// The last level of Kimberley, whose town gift is the first to hold pieces.
constexpr int kLastLevelOfKimberley = 22;

// South Africa's four pictures, by the game's own document.
std::vector<std::string> SouthAfrica() {
  // Read from the game's own config, so the keys built from these names follow the document when a
  // picture is renamed. A config that cannot be found throws here at value().
  const Json document = Json::Parse(resources::Read("config/MvCollections.json").value());
  for (const Json& package : document["collections_list"][0]["collection_elements"]) {
    if (package["package_id"].Text() == "south_africa") return package["package_elements"].Texts();
  }
  // An empty list would turn the loops over pictures into nothing; the first test therefore
  // asserts that there are four before it counts pieces.
  return {};
}

// Pieces count from 0 to 3 in the stored keys but from 1 in the reports: the piece stored under _0
// is reported as picture_piece 1.
std::string PieceKey(std::string_view picture, int piece) {
  return fmt::format("travel_south_africa_{}_{}", picture, piece);
}

class Postcards : public testing::Test {
 protected:
  // Puts the player on the town's last level with the first start already behind, so that a single
  // solved level brings the gift.
  void SetUp() override {
    player.SetPref("_firstLoading", false);
    player.SetPref("_currentLevelEn", kLastLevelOfKimberley);
  }

  // Adds up the stored values, each 1 for an open piece and 0 for a missing one, so the sum is a
  // count from 0 to 16. Reading the prefs and not the screen lets it be asked while a postcard is
  // still playing, or after a kill.
  int OpenedPieces() {
    int opened = 0;
    for (const std::string& picture : pictures) {
      for (int piece = 0; piece < 4; ++piece) opened += player.Pref(PieceKey(picture, piece)).Int();
    }
    return opened;
  }
  // The border is there from the start of the postcard, while its close button answers after the
  // pieces have landed. The time between the two is the flight.
  bool PostcardShows() { return player.Sees("Postcard/Frame/Border"); }
  // Plays the last level of the town until its gift has put its pieces in place.
  void WinTheTownsGift() {
    player.SolveLevel();
    player.PlayOnwardUntil("the postcard", [&] { return PostcardShows(); });
    player.WaitUntil("the pieces to land", [&] { return player.CanTap("Postcard/Close"); });
  }
  // Plays on first, because after a gift there may still be postcards and other windows between
  // the player and the kitchen's button.
  void GoToTheKitchen() {
    player.PlayOnward();
    player.Tap("KitchenButton");
    player.WaitForScreen("Kitchen");
  }

  const std::vector<std::string> pictures = SouthAfrica();
  Player player{{.offline = true}};
};

TEST_F(Postcards, TheFirstTownGiftWithPiecesFliesThemIntoThePostcardAndTheyStay) {
  ASSERT_THAT(pictures, SizeIs(4));
  WinTheTownsGift();
  // The gift holds two pieces, and both are stored by the time the first postcard has finished its
  // flight, although the second postcard is yet to come.
  EXPECT_EQ(OpenedPieces(), 2);
  EXPECT_FALSE(player.Sees("Postcard/Share")) << "An unfinished picture has nothing to share.";
  EXPECT_EQ(player.Text("Postcard/Title/Row/Text"), "South Africa");
  // One piece of four, while two were won: the pieces went to two different pictures, and each
  // picture gets a postcard of its own.
  EXPECT_EQ(player.Text("Postcard/Caption"), "Pieces: 1 of 4");
  player.ExpectNoClippedText();
  const std::vector<Json> pieces = player.Reports("collection_get_puzzle");
  ASSERT_THAT(pieces, SizeIs(2));
  for (const Json& piece : pieces) {
    EXPECT_EQ(piece["collection_name"].Text(), "travel");
    EXPECT_EQ(piece["package_name"].Text(), "south_africa");
    EXPECT_EQ(piece["picture_piece"].Int(), 1) << "Each picture's first piece before any second.";
  }
  // One report for the whole gift, against two for its pieces.
  EXPECT_THAT(player.Reports("change_collection_travel"), SizeIs(1));

  // Killed while the second postcard plays, the pieces are the player's all the same.
  player.Tap("Postcard/Close");
  // The wait also ends when no postcard is left, so a game that shows no second one goes on to the
  // kill and is judged by the pieces it kept.
  player.WaitUntil("the second picture", [&] { return player.CanTap("Postcard/Close") || !PostcardShows(); });
  player.Kill();
  player.PlayOnward();
  // A kill gives the game no chance to save on its way out, so the pieces must have been stored
  // when they were won and not when their postcard ended. The level counts as passed for the same
  // reason.
  EXPECT_EQ(OpenedPieces(), 2);
  EXPECT_EQ(player.LevelNumber(), kLastLevelOfKimberley + 1);
}

TEST_F(Postcards, TheFourthPieceFinishesAPostcardAndTheKitchenLeadsToTheBook) {
  // The kitchen's other tutorials wait, so that the postcards' has the screen.
  player.SetPref("_tutorialDialog:KitchenDailyLevelFirstGenerateTasks", false);
  player.SetPref("_tutorialDialog:KitchenWheelFortune", false);
  // Three of the four pieces are there beforehand, so that the gift's piece is the one that
  // finishes the picture.
  for (int piece = 0; piece < 3; ++piece) player.SetPref(PieceKey(pictures[0], piece), 1);
  WinTheTownsGift();
  EXPECT_EQ(player.Pref(PieceKey(pictures[0], 3)).Int(), 1);
  EXPECT_EQ(player.Pref("ldb_collection_pictures_amount").Int(), 1);
  // The share button is the sign of a finished picture; the test before this one checks that an
  // unfinished postcard lacks it.
  player.WaitUntil("the finished postcard", [&] { return player.CanTap("Postcard/Share"); });
  EXPECT_EQ(player.Text("Postcard/Info/Title"), "Table Mountain");
  EXPECT_THAT(player.Text("Postcard/Info/Body"), HasSubstr("tablecloth"));
  player.ExpectNoClippedText();
  EXPECT_THAT(player.Reports("collection_pic_description"), SizeIs(1));
  EXPECT_EQ(player.Reports("collection_picture_complete").back()["total_amount"].Int(), 1);
  player.Tap("Postcard/Share");
  player.WaitUntil("the shared card", [&] { return !player.Reports("collection_share_click").empty(); });

  // The kitchen lifts the postcards' button once, whichever way the game goes there first; a bot, as a player, then
  // presses it.
  player.PlayOnward();
  player.Tap("KitchenButton");
  player.WaitForScreen("Kitchen");
  // The fallback of 1 makes a tutorial that has stored nothing count as still to come. Asking for
  // the button alone would not do, since the tutorial itself lifts it and makes it answer.
  player.PlayOnwardUntil("the postcards' button", [&] {
    return player.Pref("_tutorialDialog:PostcardsButtonKitchen").Int(1) == 0 && player.CanTap("PostcardsButton");
  });
  EXPECT_THAT(player.Reports("collection_book_open"), Not(IsEmpty())) << "The tutorial's button opened the book.";
  player.Tap("PostcardsButton");
  // With a picture finished, the book's second tutorial shows its daily reward: lifted above the tutorial's own text,
  // the take button is there to see and to press.
  player.WaitUntil("the reward's tutorial", [&] { return player.CanTap("TutorialDialog/Panel/View/Buttons/Primary"); });
  // Each of the tutorial's own two parts is held against each of the three lifted ones, six pairs
  // in all. Both nodes are asserted first, as a missing one would leave nothing to compare.
  for (const char* own : {"Body", "Primary"}) {
    const std::optional<SeenNode> cover = player.Find(fmt::format("TutorialDialog/Panel/{}", own));
    ASSERT_TRUE(cover) << own;
    for (const char* lifted : {"Buttons", "Caption", "Counter"}) {
      const std::optional<SeenNode> target = player.Find(fmt::format("TutorialDialog/Panel/View/{}", lifted));
      ASSERT_TRUE(target) << lifted;
      EXPECT_FALSE(cover->Overlaps(*target)) << "The tutorial's " << own << " covers " << lifted;
    }
  }
  // Offline, the video button says why it waits, on the page and not over the book's foot.
  const std::optional<SeenNode> reason = player.Find("TutorialDialog/Panel/View/Buttons/Video/Reason");
  ASSERT_TRUE(reason);
  EXPECT_EQ(reason->text, "No connection");
  const SeenNode page = *player.Find("PostcardsDialog/Panel/Book/Contents");
  // Compares the foot of the line with the foot of the page, y growing downwards: the reason for
  // the waiting video must end on the page.
  EXPECT_LE(reason->y + reason->height, page.y + page.height);
  const int wallet = player.Pref("_hint").Int(100);
  // The tutorial's own button would close it too; the player takes the reward instead.
  player.Tap("TutorialDialog/Panel/View/Buttons/Primary");
  player.WaitUntil("the book to open", [&] { return player.CanTap("PostcardsDialog/Panel/Close"); });
  // One finished picture is worth one coin. The balance was read just before the tap, so the coins
  // of the levels and gifts before it play no part.
  EXPECT_EQ(player.Pref("_hint").Int(), wallet + 1) << "The lifted take button paid the day's reward.";
  EXPECT_EQ(player.Text("Counter/Amount/Text"), "1");
  // The countries reached, in the order of the journey from the top of the page down, whichever row view shows each.
  std::vector<SeenNode> titles;
  for (const SeenNode& node : player.Tree()) {
    if (node.path.find("/List/Content/Row") != std::string::npos && node.path.ends_with("/Title/Row/Text")) {
      titles.push_back(node);
    }
  }
  // The order of the nodes in the tree is that of the row views, which need not be the order on
  // the page. Sorting by y gives the order in which the player reads them.
  std::ranges::sort(titles, {}, &SeenNode::y);
  std::vector<std::string> order;
  for (const SeenNode& title : titles) order.push_back(title.text);
  EXPECT_THAT(order, testing::ElementsAre("Italy", "South Africa"));
  EXPECT_THAT(player.Reports("collection_book_open"), SizeIs(2)) << "Once from the tutorial, once now.";
  player.ExpectNoClippedText();
}

TEST_F(Postcards, TheDailyRewardPaysOnceADayAndAVideoTakeOnlyOnce) {
  // Videos want the network.
  player.launch.offline = false;
  // Three finished pictures make the reward 3 coins, an amount that tells a plain take from a
  // doubled one at a glance. The stored count below has to agree with the pieces.
  for (int piece = 0; piece < 4; ++piece) {
    player.SetPref(PieceKey(pictures[0], piece), 1);
    player.SetPref(PieceKey(pictures[1], piece), 1);
    player.SetPref(PieceKey(pictures[2], piece), 1);
  }
  player.SetPref("ldb_collection_pictures_amount", 3);
  // The four tutorials are marked as done, so that the button and the book answer at once and no
  // tutorial's lifted button takes the reward first.
  player.SetPref("_tutorialDialog:PostcardsButtonKitchen", false);
  player.SetPref("_tutorialDialog:PostcardsDialog", false);
  player.SetPref("_tutorialDialog:PostcardsDialogEverydayReward", false);
  player.SetPref("_tutorialDialog:PostcardsAvailableInKitchen", false);
  GoToTheKitchen();
  player.PlayOnwardUntil("the postcards' button", [&] { return player.CanTap("PostcardsButton"); });
  EXPECT_TRUE(player.Sees("PostcardsSlot/Badge/Attention")) << "The day's reward waits.";
  const auto open = [&] {
    player.Tap("PostcardsButton");
    player.WaitUntil("the book to open", [&] { return player.CanTap("PostcardsDialog/Panel/Close"); });
  };
  open();
  const int wallet = player.Pref("_hint").Int(100);
  player.Tap("Reward/Buttons/Primary");
  player.WaitUntil("the coins", [&] { return player.Pref("_hint").Int(100) != wallet; });
  // After the first take the balance stands at +3. The test keeps adding to the same starting
  // wallet: +9 after the video on the second day, +12 after the third.
  EXPECT_EQ(player.Pref("_hint").Int(), wallet + 3);
  player.Wait(1);
  EXPECT_FALSE(player.CanTap("Reward/Buttons/Primary")) << "Once a day.";
  EXPECT_TRUE(player.Sees("Reward/Countdown/Line/Time"));

  // Moves the game's clock by 86400 seconds, exactly one day, while the book stays open: the
  // countdown has to turn back into a reward without the book being opened again.
  player.Do("clock", {{"seconds", 86400}});
  player.WaitUntil("the next day's reward", [&] { return player.CanTap("Reward/Buttons/Video/Button"); });
  player.Tap("Reward/Buttons/Video/Button");
  player.WaitFor("AdCard/Card/Panel/Marker");
  player.Wait(economy::AdCard::kRewardedSeconds + 0.5f);
  player.Tap("AdCard/Card/Panel/Frame/Close");
  player.WaitUntil("the video's coins", [&] { return player.Pref("_hint").Int(100) != wallet + 3; });
  // The video doubles the day's 3 coins to 6.
  EXPECT_EQ(player.Pref("_hint").Int(), wallet + 3 + 6);

  // The third day is there for what the second may leave behind: if the doubling stayed on after
  // the video, this plain take would pay 6 and not 3.
  player.Do("clock", {{"seconds", 86400}});
  player.WaitUntil("the third day's reward", [&] { return player.CanTap("Reward/Buttons/Primary"); });
  player.Tap("Reward/Buttons/Primary");
  player.WaitUntil("the plain coins", [&] { return player.Pref("_hint").Int(100) != wallet + 9; });
  EXPECT_EQ(player.Pref("_hint").Int(), wallet + 9 + 3) << "A plain take after a video take pays the plain amount.";
  // Waits for all three reports before they are indexed. The ad_reward values are the words True
  // and False as text, not JSON booleans, and so they are compared as text.
  player.WaitUntil("the reports", [&] { return player.Reports("collection_daily_reward").size() == 3; });
  const std::vector<Json> takes = player.Reports("collection_daily_reward");
  EXPECT_EQ(takes[0]["ad_reward"].Text(), "False");
  EXPECT_EQ(takes[1]["ad_reward"].Text(), "True");
  EXPECT_EQ(takes[1]["amount"].Int(), 6);
  EXPECT_EQ(takes[2]["ad_reward"].Text(), "False");
  EXPECT_EQ(takes[2]["amount"].Int(), 3);
}

// A damaged count of finished pictures pays what the stored pieces finish: neither a debt nor a flight of coins
// beyond count.
TEST_F(Postcards, ADamagedCountOfFinishedPicturesPaysThePicturesThePiecesFinish) {
  // Two pictures are whole by their pieces, so 2 coins are due whatever the stored count claims.
  for (int piece = 0; piece < 4; ++piece) {
    player.SetPref(PieceKey(pictures[0], piece), 1);
    player.SetPref(PieceKey(pictures[1], piece), 1);
  }
  player.SetPref("_tutorialDialog:PostcardsButtonKitchen", false);
  player.SetPref("_tutorialDialog:PostcardsDialog", false);
  player.SetPref("_tutorialDialog:PostcardsDialogEverydayReward", false);
  player.SetPref("_tutorialDialog:PostcardsAvailableInKitchen", false);
  // One count below zero and the largest an int can hold: the first would take coins away if it
  // were paid out as it stands, the second would overflow the wallet.
  for (const int damaged : {-500, std::numeric_limits<int>::max()}) {
    SCOPED_TRACE(damaged);
    player.SetPref("ldb_collection_pictures_amount", damaged);
    // Both rounds use the same profile, and the first one takes the day's reward. Resetting the
    // delay makes the reward due again in the second round.
    player.SetPref("_key_delay_every_day_reward", 0);
    GoToTheKitchen();
    player.PlayOnwardUntil("the postcards' button", [&] { return player.CanTap("PostcardsButton"); });
    player.Tap("PostcardsButton");
    player.WaitUntil("the book to open", [&] { return player.CanTap("Reward/Buttons/Primary"); });
    const int wallet = player.Pref("_hint").Int(100);
    player.Tap("Reward/Buttons/Primary");
    player.WaitUntil("the coins", [&] { return player.Pref("_hint").Int(100) != wallet; });
    EXPECT_EQ(player.Pref("_hint").Int(), wallet + 2);
    player.Tap("PostcardsDialog/Panel/Close");
    // Ends this start of the game, so that the next round begins anew with its own damaged count.
    player.Quit();
  }
}

// The pictures travel with the cloud save: a second device of the same player that takes the cloud's progress has
// them, finished count and all.
TEST(PostcardsInTheCloud, ASecondDeviceTakesThePiecesWithTheProgress) {
  const std::vector<std::string> pictures = SouthAfrica();
  Player first({.offline = true});
  first.SetPref("_isSocialIn", 1);
  for (int piece = 0; piece < 4; ++piece) first.SetPref(PieceKey(pictures[0], piece), 1);
  // A whole picture and a single piece of another, to show that unfinished pictures travel too and
  // not just the finished ones.
  first.SetPref(PieceKey(pictures[1], 0), 1);
  first.SetPref("ldb_collection_pictures_amount", 1);
  first.SolveLevel();
  first.PlayOnward();
  // Looks into the save as the first device left it. The picture and piece numbers in it count
  // from 0: 0+3 is the last piece of the first picture and 1+0 the first of the second, joined by
  // a colon. A save that is missing reads as empty text and fails the check below without
  // throwing.
  const std::string cloud = files::Read(first.ServicesFolder() / "cloud" / "saves" / "dateStateGame").value_or("");
  EXPECT_THAT(cloud, HasSubstr(fmt::format("travel+south_africa+0+3:travel+south_africa+1+0")));
  first.Quit();

  // Given the first player's services folder, so both devices see the same cloud, while the pieces
  // are set on the first alone.
  Player second({.offline = true}, first.ServicesFolder());
  second.SetPref("_isSocialIn", 1);
  second.launch.clock = "2026-03-09T09:00:00";
  // The offer of the cloud's progress may come during play, so the waiting goes on playing: one
  // word is traced whenever the board is free of windows. The list is asked for emptiness before
  // its front is taken.
  second.PlayOnwardUntil("the choice of a saved game", [&] {
    if (second.HasWindow("GameStateDialog")) return true;
    if (second.State()["playing"].Bool() && second.Windows().empty() && !second.UnsolvedWords().empty()) {
      second.Trace(second.UnsolvedWords().front());
    }
    return false;
  });
  second.Wait(0.6f);
  second.Tap("KeepCloud");
  // The single piece of the second picture is waited for; by then the whole first picture and the
  // finished count have to be there as well.
  second.WaitUntil("the pieces", [&] { return second.Pref(PieceKey(pictures[1], 0)).Int() == 1; });
  for (int piece = 0; piece < 4; ++piece) EXPECT_EQ(second.Pref(PieceKey(pictures[0], piece)).Int(), 1) << piece;
  EXPECT_EQ(second.Pref("ldb_collection_pictures_amount").Int(), 1);
}

// Used twice in the test below, once as the game's setting and once to encrypt the grant. The two
// must agree, or the game could not read the link. The same holds for the salt, which is written
// in hex: its sixteen digits make eight bytes.
constexpr std::string_view kPassword = "k3Kh2cU7tra1danF7gx1";
constexpr std::string_view kSalt = "00112233aabbccff";

TEST_F(Postcards, ALinksCollectionsGrantOpensItsPiecesOnce) {
  player.SetSetting("deep_link_password", std::string(kPassword));
  player.SetSetting("deep_link_salt", std::string(kSalt));
  // The same id stands in the grant as player_unique_guid, which ties the link to this player.
  player.SetPref("_uniqueIdPlayer", "player-one");
  const std::string grant = R"({"player_unique_guid":"player-one","guid":"g-postcards","collections":[)"
                            R"({"collection_id":"travel","packages":[{"package":"south_africa","state":[1,2,3,4]}]}]})";
  // Encrypted first and percent-encoded after, because the encrypted text may hold characters that
  // have a meaning of their own in a link's query.
  player.launch.open = "https://morvane.invalid/grant?link=" + strings::PercentEncode(frame::DataEncrypt::Encrypt(
                                                                   grant, kPassword, crypto::FromHex(kSalt).value()));
  player.PlayOnward();
  // The four numbers in the grant's state open four pieces, and as the count below becomes 1, all
  // four belong to one picture.
  player.WaitUntil("the granted pieces", [&] { return OpenedPieces() == 4; });
  EXPECT_EQ(player.Pref("ldb_collection_pictures_amount").Int(), 1);
  // The link is still set in the launch options at the restart, so the game can meet the same
  // grant again. The two seconds after it give a second grant time to show itself before the count
  // is read.
  player.Restart();
  player.PlayOnward();
  player.Wait(2);
  EXPECT_EQ(player.Pref("ldb_collection_pictures_amount").Int(), 1) << "The same link grants once.";
  EXPECT_THAT(player.Reports("change_collection_travel"), SizeIs(1));
}

// Not a test but a look, for MORVANE_SHEET=folder: the won pieces in flight, a finished postcard, an unfinished one
// and the book with its daily reward's tutorial, on a tall phone, a narrow one and a tablet, in English, German and
// Russian.
TEST(PostcardsLook, DISABLED_PicturesTheWonPiecesTheFinishedPostcardAndTheBook) {
  const char* folder = std::getenv("MORVANE_SHEET");
  if (!folder) GTEST_SKIP() << "MORVANE_SHEET names the folder of the pictures.";
  const std::vector<std::string> pictures = SouthAfrica();
  for (const char* size : {"640x1136", "480x1120", "1536x2048"}) {
    // The second name of each pair is the ending of the pref that holds the level, as in
    // _currentLevelDe; each language keeps its own, so setting another's would leave the game at
    // its first level.
    for (const auto& [locale, language] : {std::pair{"en", "En"}, {"de", "De"}, {"ru", "Ru"}}) {
      Player player({.size = size, .locale = locale, .offline = true});
      player.SetPref("_firstLoading", false);
      player.SetPref(fmt::format("_currentLevel{}", language), kLastLevelOfKimberley);
      for (int piece = 0; piece < 3; ++piece) player.SetPref(PieceKey(pictures[0], piece), 1);
      // The tutorial of the daily reward is not in this list, as it is one of the things to be
      // pictured.
      for (const char* tutorial : {"PostcardsButtonKitchen", "PostcardsDialog", "PostcardsAvailableInKitchen",
                                   "KitchenWheelFortune", "KitchenDailyLevelFirstGenerateTasks"}) {
        player.SetPref(fmt::format("_tutorialDialog:{}", tutorial), false);
      }
      const auto shot = [&](std::string_view what) {
        player.Screenshot(std::filesystem::path(folder) / fmt::format("{}_{}_{}.png", what, size, locale));
      };
      player.SolveLevel();
      player.PlayOnwardUntil("the postcard", [&] { return player.Sees("Postcard/Frame/Border"); });
      // Short enough to catch the pieces in the air; the wait that follows lasts until they have
      // landed and the share button answers.
      player.Wait(0.35f);
      shot("flying");
      player.WaitUntil("the finished postcard", [&] { return player.CanTap("Postcard/Share"); });
      player.Wait(0.5f);
      shot("finished");
      player.Tap("Postcard/Share");
      player.WaitUntil("the shared card",
                       [&] { return files::Exists(player.ServicesFolder() / "shared" / "share.png"); });
      // Each player has its own services folder with a file of the same name in it, so the card is
      // copied out under a name with size and locale. Overwriting lets the pictures be made again
      // into the same folder, where copy_file would otherwise fail.
      std::filesystem::copy_file(player.ServicesFolder() / "shared" / "share.png",
                                 std::filesystem::path(folder) / fmt::format("shared_{}_{}.png", size, locale),
                                 std::filesystem::copy_options::overwrite_existing);
      player.Tap("Postcard/Close");
      player.WaitUntil("the second postcard", [&] { return player.CanTap("Postcard/Close"); });
      player.Wait(0.5f);
      shot("unfinished");
      player.Tap("Postcard/Close");
      player.PlayOnward();
      player.Tap("KitchenButton");
      player.WaitForScreen("Kitchen");
      player.WaitUntil("the postcards' button", [&] { return player.CanTap("PostcardsButton"); });
      player.Wait(1);
      shot("kitchen");
      player.Tap("PostcardsButton");
      player.WaitUntil("the reward's tutorial",
                       [&] { return player.CanTap("TutorialDialog/Panel/View/Buttons/Primary"); });
      player.Wait(1);
      shot("reward_tutorial");
      // Here the tutorial's own button is pressed, not the lifted take button, so the book is
      // pictured next with its reward still waiting.
      player.Tap("TutorialDialog/Panel/Primary");
      player.WaitUntil("the book", [&] { return player.CanTap("PostcardsDialog/Panel/Close"); });
      player.Wait(1);
      shot("book");
      player.Tap("Row1/Picture0");
      player.WaitUntil("the book's postcard", [&] { return player.CanTap("Postcard/Close"); });
      player.Wait(0.5f);
      shot("browsed");
      player.Quit();
    }
  }
}

// Not a test but a look, for MORVANE_SHEET=folder (and MORVANE_SIZE, MORVANE_LOCALE): a fresh profile played as
// the bot plays, until its first finished postcard, picturing the first pieces that fly, that postcard, the book and
// its daily reward on the way; it says at which level the picture was finished.
TEST(PostcardsLook, DISABLED_AFreshProfilePlaysToItsFirstFinishedPostcard) {
  const char* folder = std::getenv("MORVANE_SHEET");
  if (!folder) GTEST_SKIP() << "MORVANE_SHEET names the folder of the pictures.";
  const char* size = std::getenv("MORVANE_SIZE");
  const char* locale = std::getenv("MORVANE_LOCALE");
  Player player({.size = size ? size : "640x1136", .locale = locale ? locale : "en", .offline = true});
  const auto shot = [&](std::string_view what) {
    player.Screenshot(std::filesystem::path(folder) /
                      fmt::format("fresh_{}_{}_{}.png", what, player.launch.size, player.launch.locale));
  };
  std::set<std::string> taken;
  // The waiting condition below is asked again and again, and the same sight may be there many
  // times in a row or on several levels. The set lets the first time through and turns the rest
  // away before they cost a wait or a picture.
  const auto once = [&](std::string_view what, float settle) {
    if (!taken.insert(std::string(what)).second) return;
    player.Wait(settle);
    shot(what);
  };
  // In both, -1 means that it has not happened yet. Levels are counted from 0, so the message at
  // the end adds 1, and a thing that did not happen is told as level 0.
  int firstPieces = -1;
  int finished = -1;
  // Goes on to level 150 although the test asks for less than 100: a picture finished late still
  // gets its level told before the test fails, and a game that finishes none does not play for
  // ever.
  while (finished < 0 && player.LevelNumber() < 150) {
    player.SolveLevel();
    // The condition takes the pictures while the bot plays on. Its last line asks for unsolved
    // words too, so that the loop goes on when there is a new board to solve and not on the one
    // just finished.
    player.PlayOnwardUntil("the next level", [&] {
      // A postcard that shows but cannot be closed yet has its pieces in flight, which is the
      // moment this picture is for.
      if (player.Sees("Postcard/Frame/Border") && !player.CanTap("Postcard/Close")) {
        if (firstPieces < 0) firstPieces = player.LevelNumber();
        once("flying", 0.35f);
      }
      if (player.CanTap("Postcard/Share")) {
        finished = player.LevelNumber();
        once("finished", 0.5f);
      }
      if (player.Sees("TutorialDialog/Panel/View/Buttons")) once("reward_tutorial", 0.5f);
      if (player.CanTap("PostcardsDialog/Panel/Close")) once("book", 1);
      return player.State()["playing"].Bool() && player.Windows().empty() && !player.UnsolvedWords().empty();
    });
  }
  std::cerr << "First pieces at level " << firstPieces + 1 << ", first finished postcard at level " << finished + 1
            << "\n";
  EXPECT_GE(finished, 0);
  EXPECT_LT(finished, 100);
}

}  // namespace
}  // namespace morvane::test
