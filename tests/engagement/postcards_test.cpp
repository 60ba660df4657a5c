/*
 * Checks the postcards from their document to the book that shows them. The document becomes a
 * tree of collections, packages, pictures and four pieces a picture; gifts take free pieces of
 * stored packages, and opening pieces feeds the count of finished pictures and the saved forms.
 * The fixture sets a gift list and a collections document before each of its tests, and both can
 * be replaced midway. Further tests cover the daily reward's time and amount, the layout of the
 * book's list, and the two sprite caches, which need frames to run before a load or download
 * shows.
 */
#include <gmock/gmock.h>

#include <limits>

#include "economy/gifts/gift.h"
#include "engagement/postcards/collections.h"
#include "engagement/postcards/postcards_cache.h"
#include "engagement/postcards/postcards_dialog.h"
#include "engagement/postcards/postcards_gift.h"
#include "engagement/postcards/postcards_rules.h"
#include "engine/core/log.h"
#include "engine/gfx/texture.h"
#include "engine/io/files.h"
#include "engine/util/clock.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/storage.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/config/shell_remote_config.h"
#include "remote/documents/gift_documents.h"
#include "support/frames.h"
#include "support/fresh_stores.h"
#include "support/http_server.h"

namespace morvane::engagement::postcards {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Italy and South Africa, a package of no country, and a collection that no gift names.
constexpr std::string_view kDocument = R"({"collection_min_lvl": 3, "collection_tutorial_lvl": 5,
  "collections_url": "http://pictures/",
  "collections_list": [
    {"collection_id": "travel", "collection_elements": [
      {"package_id": "italy", "package_elements": ["i0", "i1", "i2", "i3"]},
      {"package_id": "south_africa", "package_elements": ["z0", "z1", "z2", "z3"]},
      {"package_id": "summer", "package_elements": ["s0", "s1", "s2", "s3"]},
      {"package_id": "winter", "package_elements": ["w0", "w1", "w2", "w3"]}]},
    {"collection_id": "chefs", "collection_elements": [
      {"package_id": "pasta", "package_elements": ["p0", "p1", "p2", "p3", "p4"]}]}],
  "collection_daily_multiplier": [{"multiplier": 3, "min_elements_start_range": 5},
                                  {"multiplier": 2, "min_elements_start_range": 1}]})";

// The single variant names travel, so gifts draw from that collection, and a piece that cannot be
// found is worth 10 coins.
constexpr std::string_view kGifts = R"({"collection_gift": {"extra_coins_instead_collection": 10,
  "variants": [{"random": false, "probability": 1, "collection_ids": ["travel"]}]},
  "placements_gift_list": {"standard": [{"probability": 1, "values": [{"type": "Coins", "amount": 5}]}]}})";

// 2 by 2 pixels of four bytes each make the 16 bytes. The tests store this PNG under .jpg names,
// and the caches load it all the same.
std::string Png() { return Picture{.width = 2, .height = 2, .pixels = std::vector<std::uint8_t>(16, 200)}.EncodePng(); }

class Postcards : public test::FreshStores {
 protected:
  // Both documents must be in place before a test first asks for the model, which is built from
  // them.
  Postcards() {
    remote::Config().MvGiftList.SetTestValue(kGifts);
    kCollections.Shell().SetTestValue(kDocument);
  }

  // Asked for anew at each call, because a replaced document brings a new tree. References taken
  // from the earlier tree should not be used after that.
  static std::shared_ptr<CollectionsModel> Model() { return CollectionsModel::Current(); }
  // The shared pointer is gone when this returns, so the reference holds only while the current
  // model is kept elsewhere.
  static Collections& All() { return Model()->GetCollections(); }
  // Both lookups are dereferenced unchecked: the collection and the package must be in the current
  // document.
  static Package& PackageOf(std::string_view collection, std::string_view id) {
    return *All().Find(collection)->FindPackage(id);
  }
  // Writes a file for each picture of the package, which makes it one that gifts can draw from. It
  // returns nothing because ASSERT_TRUE can only be used in a void function.
  static void Store(const Package& package) {
    for (const Element& element : package.Elements()) {
      ASSERT_TRUE(files::Write(PostcardsFolder() / (element.Name() + ".jpg"), Png()));
    }
  }
  // Read from the game settings and not from the tree, so it shows what opening pieces has written
  // there.
  static int Finished() { return frame::GameSettings::Instance().LocaleDataBase.CollectionPicturesAmount.Value(); }
  // Goes through the collections and not the piece alone, so the count and the opened event follow
  // as in the game.
  static void Open(PartElement& piece) { All().SetOpened(piece, true); }
};

TEST(CollectionsDocument, RefusesWhatItCannotHoldAndKeepsTheRestAsWritten) {
  struct Case {
    std::string_view text;
    bool accepted;
  };
  // In order: the smallest document accepted, a list at the top level, a collection without
  // packages, a collection id used twice, a level that is no whole number, and a picture name that
  // is no string.
  const Case cases[] = {
      {R"({"collections_list": [{"collection_id": "a", "collection_elements": [{"package_id": "p"}]}]})", true},
      {R"([])", false},
      {R"({"collections_list": [{"collection_id": "a", "collection_elements": []}]})", false},
      {R"({"collections_list": [{"collection_id": "a", "collection_elements": [{"package_id": "p"}]},
                                {"collection_id": "a", "collection_elements": [{"package_id": "q"}]}]})",
       false},
      {R"({"collection_min_lvl": 2.5})", false},
      {R"({"collections_list": [{"collection_id": "a", "collection_elements": [{"package_elements": [1]}]}]})", false},
  };
  for (const Case& entry : cases) {
    // Fresh data for each case, so nothing parsed before can affect the next one.
    MvCollectionsData data;
    bool accepted = true;
    try {
      data.Parse(Json::Parse(entry.text));
    } catch (const remote::ParseRemoteDataException&) {
      accepted = false;
    }
    EXPECT_EQ(accepted, entry.accepted) << entry.text;
  }

  MvCollectionsData data;
  data.Parse(Json::Parse(kDocument));
  const CollectionPackageData& pasta = data.Collections.at(1).Packages.at(0);
  EXPECT_THAT(pasta.Names, ElementsAre("p0", "p1", "p2", "p3")) << "Only the first four names are pictures.";
  MvCollectionsData few;
  few.Parse(Json::Parse(R"({"collections_list": [{"collection_id": "a", "collection_elements": [
      {"package_id": "p", "package_elements": ["x"]}]}]})"));
  // A package has four names in any case: missing ones are filled with empty strings, as p4 above
  // was cut off.
  EXPECT_THAT(few.Collections[0].Packages[0].Names, ElementsAre("x", "", "", ""));
}

TEST(CollectionsDocument, TheDailyMultiplierIsThatOfTheHighestRowReached) {
  MvCollectionsData data;
  data.Parse(Json::Parse(kDocument));
  // The rows start at 1 (times 2) and at 5 (times 3): 4 still falls in the first and 5 reaches the
  // second. An amount of 0 reaches no row.
  const std::pair<int, int> cases[] = {{0, 2}, {1, 2}, {4, 2}, {5, 3}, {100, 3}};
  for (const auto& [amount, multiplier] : cases) EXPECT_EQ(data.GetMultiplier(amount), multiplier) << amount;
  MvCollectionsData higher;
  higher.Parse(Json::Parse(R"({"collection_daily_multiplier": [{"multiplier": 4, "min_elements_start_range": 1},
                                                                  {"multiplier": 6, "min_elements_start_range": 3}]})"));
  // The lowest row here pays 4, so the 2 for an amount below it is a fixed fallback and not the
  // first row's value. Data without rows gives the same 2.
  EXPECT_EQ(higher.GetMultiplier(0), 2);
  EXPECT_EQ(higher.GetMultiplier(3), 6);
  EXPECT_EQ(MvCollectionsData().GetMultiplier(7), 2);
}

TEST_F(Postcards, TheTreeNamesItsKeysAndKindsFromTheDocument) {
  const Package& italy = PackageOf("travel", "italy");
  // The kind follows from the place: a country's package in travel is Main, another package in
  // travel is Bonus, and a package of another collection is Special.
  EXPECT_EQ(italy.Type(), PackageTypes::Main);
  EXPECT_EQ(italy.Index(), 0);
  EXPECT_EQ(PackageOf("travel", "south_africa").Index(), 1);
  EXPECT_EQ(PackageOf("travel", "summer").Type(), PackageTypes::Bonus);
  // -1 stands for a package of no country that has not been begun; opening its first piece gives
  // it a number.
  EXPECT_EQ(PackageOf("travel", "summer").Index(), -1);
  EXPECT_EQ(PackageOf("chefs", "pasta").Type(), PackageTypes::Special);
  const Element& picture = italy.Elements()[2];
  EXPECT_EQ(picture.Url(), "http://pictures/i2.jpg");
  // The text keys use the picture's position, while the save key below uses its name. Reordering
  // pictures in a document thus moves their texts but not the saved pieces.
  EXPECT_EQ(picture.KeyInfoTitle(), "italy_element_2_travel_info_title");
  EXPECT_EQ(picture.KeyInfoBody(), "italy_element_2_travel_info_body");
  EXPECT_EQ(picture.Piece(1).KeySave(), "travel_italy_i2_1");
}

TEST_F(Postcards, ANameThatWouldLeaveThePicturesFolderIsAPictureThatNeverComes) {
  kCollections.Shell().SetTestValue(R"({"collections_url": "http://pictures/", "collections_list": [
      {"collection_id": "travel", "collection_elements": [
        {"package_id": "italy", "package_elements": ["../../preferences", "a/b", "", "fine"]}]}]})");
  Package& italy = PackageOf("travel", "italy");
  // A real picture in the data folder, where a name that climbs out of the pictures folder might
  // find one.
  ASSERT_TRUE(files::Write(files::DataFolder() / "preferences.jpg", Png()));
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(italy.Elements()[i].File()) << i;
    EXPECT_FALSE(italy.Elements()[i].PictureExists()) << i;
    EXPECT_EQ(italy.Elements()[i].Url(), "") << i;
  }
  EXPECT_TRUE(italy.Elements()[3].File());
  // Refused names drop out of the list, so no download is tried for them.
  EXPECT_THAT(Model()->ToUrls(0), ElementsAre("http://pictures/fine.jpg"));
}

TEST_F(Postcards, OpeningAPieceCountsAPictureOnceAtItsLastPieceWhateverCameBefore) {
  Element& picture = PackageOf("travel", "italy").Elements()[0];
  int opened = 0;
  Object listener;
  PartElement::OpenedEvent().Subscribe(listener, [&opened] { ++opened; });
  Open(picture.Piece(3));
  EXPECT_EQ(Finished(), 1) << "The last piece alone finishes a picture.";
  Open(picture.Piece(3));
  EXPECT_EQ(opened, 1) << "Opening an opened piece again is no news.";
  for (int i = 0; i < 3; ++i) Open(picture.Piece(i));
  EXPECT_EQ(Finished(), 1);
  // One event for piece 3 and one for each of the other three; the second opening of piece 3 added
  // none.
  EXPECT_EQ(opened, 4);
  EXPECT_TRUE(picture.IsAllOpened());
  // Closing a piece lowers the picture's own amount from 4 to 3 but takes nothing from the stored
  // count.
  All().SetOpened(picture.Piece(1), false);
  EXPECT_EQ(picture.AmountOpened(), 3);
  EXPECT_EQ(Finished(), 1) << "The count only grows.";
}

TEST_F(Postcards, PackagesOfNoCountryAreSortedInTheOrderTheyWereBegun) {
  Open(PackageOf("travel", "winter").Elements()[1].Piece(0));
  Open(PackageOf("travel", "summer").Elements()[0].Piece(2));
  Open(PackageOf("travel", "italy").Elements()[0].Piece(0));
  // Numbers run downwards from -2 in the order of beginning, since -1 means not begun. Winter was
  // begun first and goes before summer, although the document lists summer first.
  EXPECT_EQ(PackageOf("travel", "winter").Index(), -2);
  EXPECT_EQ(PackageOf("travel", "summer").Index(), -3);
  EXPECT_EQ(PackageOf("travel", "italy").Index(), 0);
  // A new tree reads them back, and hands out the next one after them.
  kCollections.Shell().SetTestValue(std::string(kDocument) + " ");
  // Found through PackageOf again, because the extra space made a new document and with it a new
  // tree. The number must therefore come from storage.
  EXPECT_EQ(PackageOf("travel", "summer").Index(), -3);
  Collection& travel = *All().Travel();
  for (const Package& package : travel.Packages()) Store(package);
  EXPECT_THAT(ListedPackages(travel, -1),
              ElementsAre(&PackageOf("travel", "italy"), &PackageOf("travel", "south_africa"),
                          &PackageOf("travel", "winter"), &PackageOf("travel", "summer")));
  // With 0, South Africa at index 1 is left out; with -1 above, both countries were listed. The
  // packages of no country follow the countries either way.
  EXPECT_THAT(ListedPackages(travel, 0), ElementsAre(&PackageOf("travel", "italy"), &PackageOf("travel", "winter"),
                                                     &PackageOf("travel", "summer")));
}

TEST_F(Postcards, TheSavedFormHoldsEachPicturesFirstPiecesInARowAndComesBackWhole) {
  Element& first = PackageOf("travel", "italy").Elements()[0];
  Element& second = PackageOf("travel", "south_africa").Elements()[3];
  Open(first.Piece(0));
  Open(first.Piece(2));
  for (int i = 0; i < 4; ++i) Open(second.Piece(i));
  Open(PackageOf("travel", "summer").Elements()[1].Piece(1));
  // Starts at a value no count can have, so the test sees that ToGameState writes it.
  int amount = -1;
  const std::string saved = All().ToGameState(amount);
  // Each entry reads collection, package, picture, last piece of the unbroken row from piece 0.
  // Pieces 0 and 2 of the first picture give a row that ends at 0, and four open pieces end at 3.
  // Summer has only piece 1 open, so it has no row and no entry.
  EXPECT_EQ(saved, "travel+italy+0+0:travel+south_africa+3+3");
  EXPECT_EQ(amount, 2);

  All().RemoveAllState();
  EXPECT_FALSE(All().IsAnyVisible());
  EXPECT_EQ(Finished(), 0);
  // Added to the good entries are an unknown package, a picture number out of range, an entry
  // without its parts, and a piece that is no number. Each is skipped without spoiling the others.
  All().UpdateState(amount, saved + ":travel+nowhere+0+3:travel+italy+9+3:junk:travel+italy+1+x");
  EXPECT_TRUE(first.Piece(0).IsOpened());
  EXPECT_FALSE(first.Piece(2).IsOpened()) << "A piece after a closed one is not part of the form.";
  EXPECT_TRUE(second.IsAllOpened());
  EXPECT_EQ(Finished(), 1) << "A restored picture counts again.";
  int again = 0;
  EXPECT_EQ(All().ToGameState(again), saved);

  // The text still holds two entries, but an amount of 0 means there are none, so all pieces end
  // up closed.
  All().UpdateState(0, saved);
  EXPECT_FALSE(All().IsAnyVisible());
  EXPECT_EQ(All().ToGameState(again), "");
  EXPECT_EQ(again, 0);
}

TEST_F(Postcards, ALinksFormOfACollectionOpensThePiecesItNumbers) {
  Package& italy = PackageOf("travel", "italy");
  // Pieces are numbered through the package from 1, four to a picture: 1 is piece 0 of picture 0,
  // and 16 is piece 3 of picture 3. Both 0 and 17 lie outside and are ignored, as is the unknown
  // package.
  All().SetDynamicLinkCollection(Json::Parse(
      R"({"collection_id": "travel", "packages": [{"package": "italy", "state": [1, 16, 17, 0]},
                                                  {"package": "nowhere", "state": [1]}]})"));
  EXPECT_TRUE(italy.Elements()[0].Piece(0).IsOpened());
  EXPECT_TRUE(italy.Elements()[3].Piece(3).IsOpened());
  EXPECT_EQ(italy.Elements()[0].AmountOpened() + italy.Elements()[3].AmountOpened(), 2);
  // Piece 3 is a picture's last piece, so number 16 alone finishes picture 3.
  EXPECT_EQ(Finished(), 1);
  // Written back, the form holds just the numbers that were opened and leaves out packages with
  // none.
  EXPECT_EQ(All().Travel()->ToString(),
            R"({"collection_id":"travel","packages":[{"package":"italy","state":[1,16]}]})");
  EXPECT_EQ(All().Find("chefs")->ToString(), R"({"collection_id":"chefs","packages":[]})");
  // An unknown collection must pass without an exception; there is nothing else to check.
  All().SetDynamicLinkCollection(Json::Parse(R"({"collection_id": "nowhere", "packages": []})"));
}

TEST_F(Postcards, AGiftTakesOnePieceOfEachPictureBeforeTheNextOfAny) {
  Store(PackageOf("travel", "italy"));
  // Six pieces from four pictures: each gives one, and two of them give a second.
  const std::vector<PartElement*> first =
      Model()->GetPartElements("standard", std::vector(6, UsePartElementType::BusyWithoutLock), {});
  ASSERT_THAT(first, SizeIs(6));
  std::map<const Element*, int> perPicture;
  for (const PartElement* piece : first) {
    EXPECT_EQ(&piece->GetElement().GetPackage(), &PackageOf("travel", "italy")) << "Only stored packages give.";
    EXPECT_EQ(piece->Use, UsePartElementType::BusyWithoutLock);
    ++perPicture[&piece->GetElement()];
  }
  EXPECT_THAT(perPicture, SizeIs(4));
  EXPECT_THAT(std::set(first.begin(), first.end()), SizeIs(6)) << "No piece twice.";
  // Opened first and then set free, so in the next round these pieces are passed over for being
  // open and not for being held.
  for (PartElement* piece : first) {
    Open(*piece);
    piece->Use = UsePartElementType::Free;
  }
  const std::vector<PartElement*> second =
      Model()->GetPartElements("standard", std::vector(2, UsePartElementType::BusyLock), {});
  ASSERT_THAT(second, SizeIs(2));
  for (const PartElement* piece : second) EXPECT_GE(piece->Index(), 1) << "Every picture is begun by now.";
  const std::vector<PartElement*> all = PackageOf("travel", "italy").PartElements();
  // Of the package's 16 pieces, 6 are open and 2 are held, which leaves 8 for the next request of
  // 20.
  const auto free = std::ranges::count_if(
      all, [](const PartElement* piece) { return !piece->IsOpened() && piece->Use == UsePartElementType::Free; });
  const std::vector<PartElement*> rest =
      Model()->GetPartElements("standard", std::vector(20, UsePartElementType::BusyLock), {});
  EXPECT_EQ(static_cast<long>(rest.size()), free) << "Fewer than asked once the free pieces run out.";
  for (const PartElement* piece : second) EXPECT_THAT(rest, testing::Not(testing::Contains(piece))) << "Held.";
  // Pasta has no stored pictures, so asking for its collection by name finds nothing.
  EXPECT_THAT(Model()->GetPartElements("standard", {UsePartElementType::BusyLock}, "chefs"), IsEmpty());
}

TEST_F(Postcards, ATownsGiftTakesTheCurrentCountryFirstAndThenTheOthers) {
  Store(PackageOf("travel", "italy"));
  Store(PackageOf("travel", "summer"));
  // Stored as well, so if its pieces are missing below, that is due to the order of the countries
  // and not to missing files.
  Store(PackageOf("travel", "south_africa"));
  const std::vector<PartElement*> pieces =
      Model()->GetPartElements("city_final_dialog", std::vector(18, UsePartElementType::BusyWithoutLock), {});
  ASSERT_THAT(pieces, SizeIs(18)) << "Italy's sixteen, then the package of no country; South Africa is ahead.";
  for (size_t i = 0; i < 16; ++i) EXPECT_EQ(pieces[i]->GetElement().GetPackage().Id(), "italy") << i;
  for (size_t i = 16; i < 18; ++i) EXPECT_EQ(pieces[i]->GetElement().GetPackage().Id(), "summer") << i;
}

TEST_F(Postcards, PiecesAGiftCannotFindArePaidInCoinsOfTheirLock) {
  Package& italy = PackageOf("travel", "italy");
  Store(italy);
  std::vector<PartElement*> all = italy.PartElements();
  // Leaves two of the sixteen pieces free for a gift that asks for three.
  for (size_t i = 0; i < 14; ++i) Open(*all[i]);
  economy::Gift gift{.GiftValues = {{.GiftValueType = economy::GiftValueType::Collection, .Amount = 1, .Locked = true},
                                    {.GiftValueType = economy::GiftValueType::Collection, .Amount = 2}}};
  economy::BoxProduct freeBox;
  economy::BoxProduct lockedBox;
  // The unlocked value is served first although it comes second, and takes both free pieces. The
  // locked one gets none and is rewritten as 10 locked coins, in the gift and in the locked box
  // alike.
  GiftPieces pieces = PreparePieces("standard", gift, freeBox, lockedBox);
  ASSERT_THAT(pieces.pieces, SizeIs(2));
  EXPECT_TRUE(italy.IsAllOpened()) << "The unlocked value took both, and opened them at once.";
  ASSERT_THAT(gift.GiftValues, SizeIs(2));
  EXPECT_EQ(gift.GiftValues[0].GiftValueType, economy::GiftValueType::Collection);
  EXPECT_EQ(gift.GiftValues[0].Amount, 2);
  EXPECT_EQ(gift.GiftValues[1],
            (economy::GiftValue{.GiftValueType = economy::GiftValueType::Coins, .Amount = 10, .Locked = true}));
  ASSERT_THAT(lockedBox.Values, SizeIs(1));
  EXPECT_EQ(lockedBox.Values[0].Amount, 10);
  // Ends the hold on the pieces, the opened ones included; until then no other gift can take them.
  ReleasePieces(pieces);
  for (PartElement* piece : all) EXPECT_EQ(piece->Use, UsePartElementType::Free);
}

// A gift list whose coins in place of a piece, or whose amounts, lie beyond what the game can pay is refused
// whole, and the one before it pays on: the wallet never goes below nothing, and no count runs over.
TEST_F(Postcards, AGiftListThatWouldPayBelowNothingOrBeyondAnyCountIsRefusedAndTheLastOnePays) {
  // Builds a gift list from the coins paid for a missing piece and the values of its one gift.
  // Doubled braces are how fmt writes a single one.
  const auto list = [](std::string_view extra, std::string_view values) {
    return fmt::format(R"({{"collection_gift": {{"extra_coins_instead_collection": {},
      "variants": [{{"random": false, "probability": 1, "collection_ids": ["travel"]}}]}},
      "placements_gift_list": {{"standard": [{{"probability": 1, "values": [{}]}}]}}}})",
                       extra, values);
  };
  const std::string_view coins = R"({"type": "Coins", "amount": 5})";
  // Some cases fail only in combination: 300000000 pieces at 10 coins make 3000000000, more than
  // an int holds, and 600 and 600 are refused together although a single 1000 is accepted below.
  const std::string refused[] = {
      list("-1000", coins),
      list("2147483647", coins),
      list("10", R"({"type": "Collection", "amount": 300000000})"),
      list("10", R"({"type": "Collection", "amount": 2147483647})"),
      list("10", R"({"type": "Collection", "amount": 600}, {"type": "Collection", "amount": 600})"),
      list("10", R"({"type": "Coins", "amount": 2147483647})"),
      list("10", R"({"type": "Hint", "unlimit_min": 2147483647})"),
  };
  for (const std::string& text : refused) {
    EXPECT_THROW(remote::Config().MvGiftList.SetTestValue(text), remote::ParseRemoteDataException) << text;
  }
  EXPECT_NO_THROW(remote::Config().MvGiftList.SetTestValue(list("1000", R"({"type": "Collection", "amount": 1000})")));
  // Puts the price of 10 coins back after the accepted list set it to 1000, so three missing
  // pieces make the 30 expected at the end.
  remote::Config().MvGiftList.SetTestValue(kGifts);

  // Nothing is stored, so all three pieces are missing and are paid at the standing list's 10 coins each.
  economy::Gift gift{.GiftValues = {{.GiftValueType = economy::GiftValueType::Collection, .Amount = 3}}};
  economy::BoxProduct freeBox;
  economy::BoxProduct lockedBox;
  const int wallet = frame::GameSettings::Instance().LocaleData.CoinsData.Amount();
  GiftPieces pieces = PreparePieces("standard", gift, freeBox, lockedBox);
  EXPECT_THAT(pieces.pieces, IsEmpty());
  // The value is not locked, so its coins reach the wallet within PreparePieces.
  EXPECT_EQ(frame::GameSettings::Instance().LocaleData.CoinsData.Amount(), wallet + 30);
}

TEST_F(Postcards, LockedPiecesOpenOnlyOnceTheGiftIsPaidFor) {
  Store(PackageOf("travel", "italy"));
  economy::Gift gift{
      .GiftValues = {{.GiftValueType = economy::GiftValueType::Collection, .Amount = 1, .Locked = true}}};
  economy::BoxProduct freeBox;
  economy::BoxProduct lockedBox;
  GiftPieces pieces = PreparePieces("standard", gift, freeBox, lockedBox);
  ASSERT_THAT(pieces.pieces, SizeIs(1));
  // A locked piece is chosen and held at this point but stays closed, where an unlocked one would
  // already be open.
  EXPECT_FALSE(pieces.pieces[0]->IsOpened());
  OpenLockedPieces(pieces);
  EXPECT_TRUE(pieces.pieces[0]->IsOpened());
}

TEST(DailyReward, ComesBackAtTheChangeHourOfTheNextDay) {
  struct Case {
    DateTime take;
    int hour;
    DateTime next;
  };
  // A take at 23:59 with hour 0 comes back a minute later. One at 0:30 with hour 4 waits for 4
  // o'clock on the next day, not for the one still ahead on the same day. The default DateTime
  // stands for no take yet.
  const Case cases[] = {
      {DateTime(2026, 3, 2, 23, 59), 0, DateTime(2026, 3, 3, 0)},
      {DateTime(2026, 3, 2, 0, 30), 4, DateTime(2026, 3, 3, 4)},
      {DateTime(2026, 3, 2, 2, 0), 4, DateTime(2026, 3, 3, 4)},
      {DateTime(), 0, DateTime().AddDays(1)},
  };
  for (const Case& entry : cases) EXPECT_EQ(NextRewardTime(entry.take, entry.hour), entry.next) << entry.hour;
  MvCollectionsData data;
  data.Parse(Json::Parse(R"({"collection_daily_multiplier": [{"multiplier": 2, "min_elements_start_range": 1},
                                                               {"multiplier": 3, "min_elements_start_range": 5}]})"));
  const DailyRewardAmounts three = RewardFor(3, data);
  // An amount of 3 lies in the row from 1 to 4, so the video pays 3 * 2 = 6.
  EXPECT_EQ(three.plain, 3);
  EXPECT_EQ(three.multiplier, 2);
  EXPECT_EQ(three.video, 6);
  // The largest int falls in the row that multiplies by 3 and would overflow, so the result stops
  // at the largest int.
  EXPECT_EQ(RewardFor(std::numeric_limits<int>::max(), data).video, std::numeric_limits<int>::max())
      << "A count that a damaged store gives pays no more than a count holds.";
}

TEST_F(Postcards, ARewardTakenWhileTheClockWasFarAheadComesBackTheNextDay) {
  const DateTime now = Clock::Now();
  const int hour = remote::Config().MvChangeDayHour.Value();
  EXPECT_EQ(KnownLastTake(now.AddHours(23), now), now.AddHours(23)) << "Within a day the clock may be forgiven.";
  // Storage keeps the take as ticks; this one lies far more than a day ahead.
  frame::Storage::SetLong(DelayEveryDayRewardView::KeyDelayEveryDayReward, DateTime(9999, 12, 31, 23).Ticks());
  // Must exist before the call below so that it catches the warning.
  const log::Capture log;
  // The impossible take is replaced by the present time, so the wait is that of a reward taken
  // now.
  EXPECT_EQ(DelayEveryDayRewardView::GetNextEveryDateTime(), NextRewardTime(now, hour));
  EXPECT_EQ(log.warnings.size(), 1u);
  // A day and the change hour after now is never before the change hour of the next day, whatever
  // time the test runs. The reward is available only if the corrected take was kept; taking the
  // new present time again would start another wait.
  Clock::Set(now.AddDays(1).AddHours(hour));
  EXPECT_TRUE(DelayEveryDayRewardView::IsAvailable());
}

TEST(BookList, OpensAtTheLastPackageShownWonAndLaysRowsOutFromTheTop) {
  const ListGeometry list{.top = 10, .bottom = 20, .height = 100, .spacing = 5};
  EXPECT_EQ(list.ContentHeight(0), 30);
  // Margins of 10 and 20, three rows of 100, and two gaps of 5 between them.
  EXPECT_EQ(list.ContentHeight(3), 30 + 300 + 10);
  EXPECT_EQ(list.StartOffset(-1), 0);
  EXPECT_EQ(list.StartOffset(0), 0);
  EXPECT_EQ(list.StartOffset(2), 20 + 200 + 5);
  EXPECT_EQ(list.FirstRow(0), 0);
  // Rows start every 105 after the top margin of 10, so row 3 starts at 325. An offset 20 into it
  // still gives row 2, while 80 into it, past the half, gives row 3.
  EXPECT_EQ(list.FirstRow(10 + 105 * 3 + 20), 2) << "Within the first half of a row, the one above it shows too.";
  EXPECT_EQ(list.FirstRow(10 + 105 * 3 + 80), 3);
}

TEST_F(Postcards, TheGamesCacheKeepsTheMostRecentPicturesAndFetchesTheMissingOnes) {
  test::HttpServer server;
  server.Serve("/pics/i0.jpg", Png());
  server.Serve("/pics/i1.jpg", Png());
  PostcardsCacheSprites cache(0);
  // The first asking finds nothing and starts the download; the picture is there for an asking
  // after the frames have run.
  EXPECT_FALSE(cache.GetSprite("i0", server.Url("/pics/i0.jpg")));
  test::RunFramesWithWorkers(60);
  ASSERT_TRUE(files::Exists(PostcardsFolder() / "i0.jpg"));
  EXPECT_TRUE(cache.GetSprite("i0", server.Url("/pics/i0.jpg")));
  // With no address, the sprite has to come from what is already here.
  EXPECT_TRUE(cache.GetSprite("i0", ""));
  ASSERT_TRUE(files::Write(PostcardsFolder() / "i1.jpg", Png()));
  EXPECT_TRUE(cache.GetSprite("i1", ""));
  // Loading i1 pushed out i0, the one used longer ago.
  EXPECT_EQ(cache.SpritesInMemory(), 1u) << "A cache of 0 keeps one.";
}

TEST_F(Postcards, TheFirstPreparationClearsStalePicturesAndLaterOnesDeleteNothing) {
  test::HttpServer server;
  server.Serve("/pics/i0.jpg", Png());
  ASSERT_TRUE(files::Write(PostcardsFolder() / "old.jpg", Png()));
  ASSERT_TRUE(files::Write(PostcardsFolder() / "Keep" / "inside.jpg", Png()));
  PostcardsCacheSprites cache(4);
  // The list names i0 alone, so old.jpg is stale and goes, while i0 is missing and is fetched.
  cache.Prepare({server.Url("/pics/i0.jpg")});
  test::RunFramesWithWorkers(60);
  EXPECT_FALSE(files::Exists(PostcardsFolder() / "old.jpg"));
  EXPECT_TRUE(files::Exists(PostcardsFolder() / "Keep" / "inside.jpg")) << "Folders are not visited.";
  EXPECT_TRUE(files::Exists(PostcardsFolder() / "i0.jpg"));
  ASSERT_TRUE(files::Write(PostcardsFolder() / "old.jpg", Png()));
  cache.Prepare({server.Url("/pics/i0.jpg")});
  // Gives a deletion time to happen, so that finding the file afterwards means something.
  test::RunFramesWithWorkers(10);
  EXPECT_TRUE(files::Exists(PostcardsFolder() / "old.jpg"));
}

TEST_F(Postcards, TheBooksCacheCallsTheLastReceiverAndKeepsWhatVisibleCellsHold) {
  for (const char* name : {"a", "b", "c"})
    ASSERT_TRUE(files::Write(PostcardsFolder() / fmt::format("{}.jpg", name), Png()));
  PostcardsDialogCacheSprites cache(1);
  std::vector<std::string> heard;
  // Makes a receiver that notes its call and sets Block on the entry, which is how a visible cell
  // holds on to its picture.
  const auto hear = [&heard](std::string what, bool hold) {
    return [&heard, what, hold](const PostcardsDialogCacheSprites::Entry& entry) {
      heard.push_back(what);
      entry->Block = hold;
    };
  };
  cache.GetSprite(hear("first a", false), "a");
  // Asked before any frame has run, so the first receiver for a is still waiting and gets
  // replaced.
  cache.GetSprite(hear("second a", false), "a");
  cache.GetSprite(hear("b", true), "b");
  test::RunFramesWithWorkers(30);
  EXPECT_THAT(heard, ElementsAre("second a", "b")) << "Only the last receiver of a name is called.";
  // Both pictures were loaded, but the size is 1: a was not held and went, while b stays because
  // its receiver set Block.
  EXPECT_EQ(cache.Entries(), 1u) << "Past its size the cache lets go of what no cell holds.";
  cache.GetSprite(hear("b at once", true), "b");
  // No frames ran since the asking, so a picture in memory is handed over within GetSprite itself.
  EXPECT_THAT(heard, SizeIs(3));

  cache.GetSprite(hear("c", false), "c");
  cache.CancelGetSprite("c");
  test::RunFramesWithWorkers(30);
  EXPECT_THAT(heard, SizeIs(3)) << "A cell scrolled away is not called.";

  cache.Destroy();
  // The file for a exists, so only the Destroy before it can keep this receiver from being called.
  cache.GetSprite(hear("a after", false), "a");
  test::RunFramesWithWorkers(30);
  EXPECT_THAT(heard, SizeIs(3)) << "Nothing loads once the book is gone.";
}

}  // namespace
}  // namespace morvane::engagement::postcards
