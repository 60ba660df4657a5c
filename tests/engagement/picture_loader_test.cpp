/*
 * Runs the picture loaders against a small HTTP server and a data folder on disk, and checks when
 * an asking ends in a request, a file or a sprite. GetSprite answers from memory or from a file in
 * the loader's folder; when it finds neither, it returns nothing and starts a download that a
 * later asking can pick up. Tests of downloads therefore ask, call Settle so the download can end,
 * and then look at the requests and files or ask again. Tests that write the file themselves need
 * no server. The last test does the same for a whole list of pictures.
 */
#include "engagement/pictures/picture_loader.h"

#include <gmock/gmock.h>

#include "engine/gfx/texture.h"
#include "support/frames.h"
#include "support/fresh_stores.h"
#include "support/http_server.h"

namespace morvane::engagement {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The pixel count must fit the size: 4 by 2 pixels of four bytes each make the 32 bytes. One shade
// fills them all, so two different shades give two pictures that can be told apart.
std::string Png(std::uint8_t shade) {
  Picture picture{.width = 4, .height = 2, .pixels = std::vector<std::uint8_t>(32, shade)};
  return picture.EncodePng();
}

class CountryPictures : public test::FreshStores {
 protected:
  // Downloads end on worker threads and over several frames, so a result is not there right after
  // the asking.
  static void Settle() { test::RunFramesWithWorkers(60); }
  // The same name ends the request's path and names the stored file, so a test can serve or write
  // a picture under it.
  PictureSetting Named(std::string_view name) const { return {server.Url("/pics"), name}; }
  // Folders are listed too, by the last part of their path; the clean-up test counts on that.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const files::Path& file : files::List(loader.ParentFolder())) names.push_back(file.filename().string());
    return names;
  }

  test::HttpServer server;
  // Declared after the server and so destroyed before it.
  PictureLoader loader{"Tablecloths"};
};

TEST_F(CountryPictures, AMissingPictureIsFetchedAtEachAskingAndServedFromItsFileOnceThere) {
  server.Serve("/pics/za.png", Png(90));
  EXPECT_FALSE(loader.GetSprite(CountryType::SouthAfrica, Named("za.png")));
  // No frame has run since the first asking, so there is still no file to find and this one sends
  // a request of its own.
  EXPECT_FALSE(loader.GetSprite(CountryType::SouthAfrica, Named("za.png")));
  Settle();
  EXPECT_THAT(server.Requests(), ElementsAre("/pics/za.png", "/pics/za.png")) << "no memory of downloads under way";
  const std::optional<Sprite> sprite = loader.GetSprite(CountryType::SouthAfrica, Named("za.png"));
  ASSERT_TRUE(sprite);
  // The sprite is named after its file without the extension.
  EXPECT_EQ((*sprite)->name, "za");
  EXPECT_EQ(loader.GetSprite(CountryType::SouthAfrica, Named("za.png")), sprite) << "from memory";
  EXPECT_THAT(server.Requests(), SizeIs(2));
}

TEST_F(CountryPictures, ANewNameReplacesTheOldPictureOnlyOnceItsFileIsThere) {
  // Written straight into the folder, so the first asking finds the file and needs no download.
  ASSERT_TRUE(files::Write(loader.ParentFolder() / "za.png", Png(90)));
  const std::optional<Sprite> old = loader.GetSprite(CountryType::SouthAfrica, Named("za.png"));
  ASSERT_TRUE(old);

  server.Serve("/pics/za_winter.png", Png(200));
  // The old picture is not handed out under the new name, although it is still loaded for the
  // country.
  EXPECT_FALSE(loader.GetSprite(CountryType::SouthAfrica, Named("za_winter.png")));
  EXPECT_TRUE(loader.IsLoaded(CountryType::SouthAfrica)) << "the old one stays until the new one can take over";
  Settle();
  const std::optional<Sprite> fresh = loader.GetSprite(CountryType::SouthAfrica, Named("za_winter.png"));
  ASSERT_TRUE(fresh);
  EXPECT_EQ((*fresh)->name, "za_winter");
  EXPECT_NE(fresh, old);
}

TEST_F(CountryPictures, AFailureWritesNothingAndAStoredFileThatDoesNotDecodeIsDeleted) {
  server.Serve("/pics/th.png", "gone", 404);
  EXPECT_FALSE(loader.GetSprite(CountryType::Thailand, Named("th.png")));
  Settle();
  EXPECT_THAT(Files(), IsEmpty());

  // This time the status is a success and only the content is wrong, so the bytes have to be
  // checked before they are stored.
  server.Serve("/pics/th.png", "<html>not a picture</html>");
  EXPECT_FALSE(loader.GetSprite(CountryType::Thailand, Named("th.png")));
  Settle();
  EXPECT_THAT(Files(), IsEmpty()) << "a page in place of the picture is not stored";

  // Writing the file directly goes round the check made on downloads.
  ASSERT_TRUE(files::Write(loader.ParentFolder() / "th.png", "<html>stored before</html>"));
  EXPECT_FALSE(loader.GetSprite(CountryType::Thailand, Named("th.png")));
  // No frames run in between: the file has to be deleted within GetSprite itself.
  EXPECT_THAT(Files(), IsEmpty()) << "and one stored is deleted once it does not decode, to be fetched again";
  EXPECT_FALSE(loader.IsLoaded(CountryType::Thailand));
}

TEST_F(CountryPictures, ANameThatLeavesTheFolderOrIsEmptyIsNoPictureAndNothingIsWrittenAnywhere) {
  ASSERT_TRUE(files::Write(files::DataFolder() / "preferences.db", "precious"));
  const std::vector<files::Path> before = files::List(files::DataFolder());
  // A step upwards, an absolute path, no name, the parent folder itself, and a name with a
  // separator, which is refused even though it would stay below the folder.
  for (const std::string_view name : {"../preferences.db", "/tmp/cloth.png", "", "..", "a/b.png"}) {
    EXPECT_FALSE(loader.GetSprite(CountryType::Turkey, Named(name))) << name;
  }
  Settle();
  EXPECT_THAT(server.Requests(), IsEmpty());
  EXPECT_EQ(files::List(files::DataFolder()), before);
  EXPECT_EQ(files::Read(files::DataFolder() / "preferences.db"), "precious");
}

TEST_F(CountryPictures, TheBuiltInClothIsWrittenOnceAsPngAndNeverOverAPictureThatIsThere) {
  const Sprite cloth("table/cloth");
  loader.SaveToDiskDefaultSprite(cloth, "it.png");
  const std::optional<std::string> written = files::Read(loader.ParentFolder() / "it.png");
  ASSERT_TRUE(written);
  const std::optional<Picture> decoded = Picture::Decode(*written);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, cloth.ReadPixels().width);

  // Other content than the built-in cloth, so an overwrite would show in the comparison of bytes.
  ASSERT_TRUE(files::Write(loader.ParentFolder() / "it.png", Png(10)));
  loader.SaveToDiskDefaultSprite(cloth, "it.png");
  EXPECT_EQ(files::Read(loader.ParentFolder() / "it.png"), Png(10));
}

TEST_F(CountryPictures, TheCleanUpKeepsExactlyTheNamedFilesAndMakesNoFolder) {
  // Nothing has been written yet, so the folder does not exist and the clean-up must cope with
  // that.
  loader.ClearNotUseCache({"za.png"});
  EXPECT_FALSE(files::Exists(loader.ParentFolder()));

  // ZA.png differs from the kept name in case alone and still has to go.
  for (const char* name : {"za.png", "ZA.png", "old.png"}) ASSERT_TRUE(files::Write(loader.ParentFolder() / name, "x"));
  // The inner folder is not named in the list, yet it stays: the clean-up removes files.
  ASSERT_TRUE(files::Write(loader.ParentFolder() / "inner" / "kept.png", "x"));
  loader.ClearNotUseCache({"za.png"});
  EXPECT_THAT(Files(), ElementsAre("inner", "za.png"));
}

// The grand tour goes from country to country in any order: keeping the country in play lets go of all the others, not
// only of the one before it.
TEST_F(CountryPictures, KeepingOneCountryLetsGoOfEveryOther) {
  const CountryType countries[] = {CountryType::Italy, CountryType::Thailand, CountryType::SouthAfrica};
  for (const CountryType country : countries) {
    const std::string name = fmt::format("{}.png", static_cast<int>(country));
    ASSERT_TRUE(files::Write(loader.ParentFolder() / name, Png(90)));
    ASSERT_TRUE(loader.GetSprite(country, Named(name)));
  }
  loader.UnloadAllBut(CountryType::SouthAfrica);
  EXPECT_TRUE(loader.IsLoaded(CountryType::SouthAfrica));
  EXPECT_FALSE(loader.IsLoaded(CountryType::Italy));
  EXPECT_FALSE(loader.IsLoaded(CountryType::Thailand));
}

TEST_F(CountryPictures, ACountrysDecorationsComeAsOneListOnlyOnceAllTheirFilesAreThere) {
  std::vector<ElementSetting> elements;
  for (int i = 0; i < 6; ++i) {
    // The sixth picture is left unserved, so its download fails while the other five arrive.
    const std::string name = fmt::format("za_{}.png", i);
    if (i != 5) server.Serve("/pics/" + name, Png(static_cast<std::uint8_t>(i * 30)));
    elements.push_back({{server.Url("/pics"), name}});
  }
  // Hides the fixture's loader of the same name for the rest of this test.
  CustomGameLoader loader;
  EXPECT_FALSE(CustomGameLoader::IsExists(elements));
  loader.LoadSpriteFromServer(elements);
  Settle();
  EXPECT_THAT(server.Requests(), SizeIs(6)) << "one after another, the failed one too";
  EXPECT_FALSE(CustomGameLoader::IsExists(elements));
  // LoadSprite gives what is there, here five of six, so a caller that wants the full list has to
  // ask IsExists first.
  EXPECT_THAT(CustomGameLoader::LoadSprite(elements), SizeIs(5));

  server.Serve("/pics/za_5.png", Png(1));
  loader.LoadSpriteFromServer(elements);
  Settle();
  EXPECT_TRUE(CustomGameLoader::IsExists(elements));
  const CustomGameLoader::Sprites sprites = CustomGameLoader::LoadSprite(elements);
  ASSERT_THAT(sprites, SizeIs(6));
  // Unlike the sprites of PictureLoader, these keep the extension in their names.
  EXPECT_EQ(sprites[2]->name, "za_2.png");
  // They show side by side, so they are drawn from one texture.
  for (const Sprite& sprite : sprites) EXPECT_EQ(sprite->texture, sprites[0]->texture);
  // Picture 2 was made with shade 2 * 30 = 60. Reading it back gives its own pixels and not those
  // of its neighbours in the shared texture.
  EXPECT_EQ(sprites[2].ReadPixels().pixels, Picture::Decode(Png(60))->pixels);
}

}  // namespace
}  // namespace morvane::engagement
