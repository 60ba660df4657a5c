/*
 * Runs the baker program through the shell on small projects in a temporary folder and checks the
 * files it writes or the complaint it makes. A test puts sources under assets, bakes, and reads
 * the results under out. Each test has its own project, but within a test the output of one bake
 * is still there for the next, which shows how changed and deleted sources reach it.
 */
#include "engine/gfx/atlas_page.h"
#include "engine/gfx/texture.h"
#include "engine/io/json.h"
#include "support/temp_folder.h"

namespace morvane {
namespace {

using testing::HasSubstr;

// Runs the baker on a small project of its own.
class BakerTest : public testing::Test {
 protected:
  BakerTest() {
    // These files hold a dash each, which is enough for the drawings here, as none of them
    // contains text.
    for (const char* file :
         {".package-lock.json", "fallback.ttf", "@expo-google-fonts/nunito/900Black/Nunito_900Black.ttf",
          "@expo-google-fonts/nunito/800ExtraBold/Nunito_800ExtraBold.ttf"}) {
      files::Write(project / "node_modules" / file, "-");
    }
  }

  void Put(const std::string& asset, std::string_view bytes) { files::Write(project / "assets" / asset, bytes); }

  // Two units wide and one high.
  void PutArt(const std::string& name, std::string_view body) {
    Put("art/" + name + ".svg",
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="1">{}</svg>)", body));
  }

  // The baker's complaint, if it fails.
  std::string Bake() {
    // The command first enters the project, so the output, the font's path, the cache and the
    // errors file all lie inside it and go with the folder.
    const std::string command =
        fmt::format("cd '{}' && XDG_CACHE_HOME=$PWD/cache '{}' out node_modules/fallback.ttf 2> errors",
                    project.Path().string(), (files::ExecutableFolder() / "morvane-bake").string());
    // The prefix keeps a failure without any message apart from success, which is the empty
    // string.
    return std::system(command.c_str()) == 0 ? "" : "failed: " + files::Read(project / "errors").value_or("");
  }

  // The red, green and blue of one pixel in the top row of the sprite "scene/whole".
  std::string PixelAt(int x) {
    const auto place =
        Json::Parse(files::Read(project / "out/art/scene.json").value())["sprites"]["whole"]["pixels"].Ints();
    const Picture page = ReadAtlasPage(project / "out/art/scene.0.page").value();
    // The place gives the sprite's left and top on the page, and a pixel takes four bytes. For a
    // sprite at 3, 2 on a page 64 wide, pixel 1 starts at byte (2 * 64 + 3 + 1) * 4 = 528.
    const std::uint8_t* pixel = &page.pixels.at((place.at(1) * page.width + place.at(0) + x) * 4);
    return fmt::format("{:02x}{:02x}{:02x}", pixel[0], pixel[1], pixel[2]);
  }

  test::TempFolder project;
};

TEST_F(BakerTest, UsedPicturesKeepTheirOwnIdsAndChangesReachTheirUsers) {
  // Both pictures call their gradient "a". If the ids got mixed when one is drawn inside the
  // other, a part would take the wrong colour.
  const auto painted = [](std::string_view color) {
    return fmt::format(R"svg(<linearGradient id="a"><stop stop-color="{}"/></linearGradient>
                             <rect width="2" height="1" fill="url(#a)"/>)svg",
                       color);
  };
  PutArt("props/patch", painted("blue"));
  PutArt("scene/whole", painted("red") + R"(<use href="art:props/patch" x="1"/>)");
  Put("rigs/old.json", "{}");
  ASSERT_EQ(Bake(), "");
  // Pixel 0 shows the picture's own red; pixel 3 lies in its right half, which the patch covers
  // after its shift by one unit.
  EXPECT_EQ(PixelAt(0) + PixelAt(3), "ff00000000ff");
  EXPECT_TRUE(files::Exists(project / "out/rigs/old.json"));

  // The picture that uses the patch is not written again, so the new colour gets there only if the
  // baker follows the use. The output of the deleted folder must go as well.
  PutArt("props/patch", painted("yellow"));
  files::Delete(project / "assets/rigs");
  ASSERT_EQ(Bake(), "");
  EXPECT_EQ(PixelAt(0) + PixelAt(3), "ff0000ffff00");
  EXPECT_FALSE(files::Exists(project / "out/rigs/old.json"));

  // Now the two pictures use each other, which must end in a complaint and not in an endless
  // round.
  PutArt("props/patch", R"(<use href="art:scene/whole"/>)");
  EXPECT_THAT(Bake(), HasSubstr("uses itself"));
}

TEST_F(BakerTest, ContentDrawingsBecomePngAndPostcardsJpeg) {
  const std::string orange =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="6"><rect width="8" height="6" fill="#F08020"/></svg>)";
  Put("content/postcards/card.svg", orange);
  Put("content/welcome/card.svg", orange);
  ASSERT_EQ(Bake(), "");
  EXPECT_FALSE(files::Exists(project / "out/content/postcards/card.png"));
  EXPECT_FALSE(files::Exists(project / "out/content/welcome/card.jpg"));
  const std::string jpeg = files::Read(project / "out/content/postcards/card.jpg").value_or("");
  const std::string png = files::Read(project / "out/content/welcome/card.png").value_or("");
  // The formats are told by their opening bytes and not just by the file's extension.
  EXPECT_TRUE(jpeg.starts_with("\xFF\xD8\xFF"));
  EXPECT_TRUE(png.starts_with("\x89PNG"));
  for (const std::string& bytes : {jpeg, png}) {
    const std::optional<Picture> picture = Picture::Decode(bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 8);
    EXPECT_EQ(picture->height, 6);
    // Row 3, column 4 of a picture 8 wide. JPEG loses a little colour, hence the tolerance of 4,
    // but the pixel must be fully opaque.
    const std::uint8_t* middle = &picture->pixels[(3 * 8 + 4) * 4];
    EXPECT_NEAR(middle[0], 0xF0, 4);
    EXPECT_NEAR(middle[1], 0x80, 4);
    EXPECT_NEAR(middle[2], 0x20, 4);
    EXPECT_EQ(middle[3], 0xFF);
  }
}

// Folders that show together share their pages, so that their pictures are drawn in one call; the others keep pages
// of their own, and a set that names no folder of pictures, or a folder's name, stops the build.
TEST_F(BakerTest, FoldersPutTogetherShareTheirPagesAndKeepTheirOwnNames) {
  const std::string red = R"(<rect width="2" height="1" fill="red"/>)";
  PutArt("left/a", red);
  PutArt("right/b", red);
  PutArt("right/c", red);
  PutArt("apart/d", red);
  Put("art/pages.json", R"({"both": ["left", "right"]})");
  ASSERT_EQ(Bake(), "");
  const auto index = [&](std::string_view folder) {
    return Json::Parse(files::Read(project / fmt::format("out/art/{}.json", folder)).value_or(""));
  };
  for (const char* folder : {"left", "right"}) {
    const Json pages = index(folder)["pages"];
    ASSERT_EQ(pages.Size(), 1u) << folder;
    EXPECT_EQ(pages[0]["file"].Text(), "art/both.0.page") << folder;
  }
  // The folders share a page but not an index: each lists its own sprites. Even equal drawings get
  // places of their own, as the next check but one shows.
  EXPECT_EQ(index("left")["sprites"].Members().size(), 1u);
  EXPECT_EQ(index("right")["sprites"].Members().size(), 2u);
  EXPECT_NE(index("left")["sprites"]["a"]["pixels"].Ints(), index("right")["sprites"]["b"]["pixels"].Ints());
  EXPECT_EQ(index("apart")["pages"][0]["file"].Text(), "art/apart.0.page");
  EXPECT_TRUE(ReadAtlasPage(project / "out/art/both.0.page"));
  EXPECT_FALSE(files::Exists(project / "out/art/left.0.page"));

  Put("art/pages.json", R"({"both": ["left", "nowhere"]})");
  EXPECT_THAT(Bake(), HasSubstr("no folder nowhere"));
  Put("art/pages.json", R"({"apart": ["left"]})");
  EXPECT_THAT(Bake(), HasSubstr("apart is a folder's name"));
}

TEST_F(BakerTest, TextsAreRegroupedByLanguageAndMustAgree) {
  const auto text = [](std::string_view italian) {
    // The formatting does not look into what it inserts, so the placeholders in the inserted texts
    // survive. The argument adds the Italian entry, comma included, or nothing.
    return fmt::format(R"("hi": {{"En": "{0}", "De": "{0}", "Fr": "{0}", "Es": "{0}", "Pt": "{0}", "Ru": "{0}"{1}}})",
                       "{0}: {1}", italian);
  };
  // The Italian text swaps the placeholders, which is allowed as long as both are there.
  const std::string good = text(R"(, "It": "{1} a {0}")");
  const std::pair<std::string, const char*> faults[] = {
      {text(""), "hi: It: a text is missing"},
      {text(R"(, "It": "{0}")"), "hi: It: the placeholders"},
      {good + ',' + good, "hi already stands"},
  };
  for (const auto& [members, complaint] : faults) {
    Put("text/a.json", '{' + members + '}');
    EXPECT_THAT(Bake(), HasSubstr(complaint));
  }
  Put("text/a.json", '{' + good + '}');
  ASSERT_EQ(Bake(), "");
  // The source lists the languages under each key; the output has one file for a language, with
  // its texts by key.
  EXPECT_EQ(files::Read(project / "out/text/It.json"), R"({"hi":"{1} a {0}"})");
}

}  // namespace
}  // namespace morvane
