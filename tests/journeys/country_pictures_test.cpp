/*
 * Follows the pictures of a country through the game: fetched a level ahead into the data folder,
 * shown on the welcome and the tablecloth, and won one by one as decorations. Most journeys start
 * on the level before a new country, solve it and play on until the welcome's tap area shows. What
 * the screen tree reports is compared with the files on disk, the saved preferences and the
 * analytics reports. Remote documents and preferences are set before play begins, so that the
 * first start already sees them. The last journeys cover a document with bad paths and the New
 * Year dress.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <limits>

#include "engine/gfx/texture.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/resources.h"
#include "support/player.h"

namespace morvane::test {
namespace {

using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// On the scale of `LevelNumber()` and of the `_currentLevelEn` preference, so South Africa's first
// level is 10.
constexpr int kLastLevelOfItaly = 9;
// These end the file names, as in `south_africa_badge.png`. The pennant comes first here and is
// also the first decoration won, at index 0.
constexpr const char* kDecorations[] = {"pennant", "badge", "heart", "star", "flag", "rosette"};

// The game's own country document, with the decorations from level `startLevel` on.
Json Decoration(int startLevel) {
  // The number is swapped in the document's text, from the end of the key to the next comma, and
  // the rest stays as the game has it. This needs the key written exactly as below, with one space
  // after the colon, and a comma after its value.
  std::string edited = resources::Read("config/MvCountryDecoration.json").value();
  const std::string key = "\"decoration_elements_start_lvl\": ";
  const size_t at = edited.find(key);
  const size_t end = edited.find(',', at);
  edited.replace(at + key.size(), end - at - key.size(), std::to_string(startLevel));
  return Json::Parse(edited);
}

// Gives a copy of the first node in tree order whose path ends so, or nothing. A suffix that fits
// several nodes gives only the first, so callers that care must check the full path.
std::optional<SeenNode> FindEndingWith(Player& player, std::string_view end) {
  for (const SeenNode& node : player.Tree()) {
    if (node.path.ends_with(end)) return node;
  }
  return std::nullopt;
}

class CountryPictures : public testing::Test {
 protected:
  void SetUp() override {
    // Set before any play, so that the game starts as for a returning player on Italy's last
    // level.
    player.SetPref("_firstLoading", false);
    player.SetPref("_currentLevelEn", kLastLevelOfItaly);
  }

  bool WelcomeShows() { return player.Sees("WelcomeScreen/Tap"); }
  std::filesystem::path Data(std::string_view folder, std::string_view name) const {
    return player.DataFolder() / folder / name;
  }

  Player player{{.offline = true}};
};

// Italy's last level fetches the next country's pictures; its first level then welcomes the player until a tap, and
// lies on its cloth; a restart shows no second welcome; a decoration's letter fills the frame, which the new country
// began empty.
TEST_F(CountryPictures, SouthAfricaIsFetchedAheadWelcomesOnceAndFillsItsFrame) {
  // 9 + 2 = 11 in the document takes in the level that `LevelNumber()` calls 10, as the decoration
  // won there shows: the document counts levels from one.
  player.SetRemote("MvCountryDecoration", Decoration(kLastLevelOfItaly + 2));
  // A leftover from Italy. Without it, the 0 expected after the welcome would prove no reset.
  player.SetPref("ldb_decoration_element_index_activate", 4);
  player.PlayOnward();
  ASSERT_EQ(player.LevelNumber(), kLastLevelOfItaly);
  // The fetch runs while the level is played, so it gets two seconds before the files are looked
  // for.
  player.Wait(2);
  EXPECT_TRUE(std::filesystem::exists(Data("Tablecloths", "south_africa.png")));
  EXPECT_TRUE(std::filesystem::exists(Data("WelcomeScreens", "south_africa.png")));
  for (const char* decoration : kDecorations) {
    EXPECT_TRUE(std::filesystem::exists(Data("ElementsTablecloth", fmt::format("south_africa_{}.png", decoration))))
        << decoration;
  }
  EXPECT_EQ(player.Reports("decor_tablecloth_replace_attempt").back()["country"].Text(), "italy");

  player.SolveLevel();
  player.PlayOnwardUntil("the welcome to South Africa", [&] { return WelcomeShows(); });
  EXPECT_EQ(player.LevelNumber(), kLastLevelOfItaly + 1);
  player.WaitUntil("the welcome's report", [&] { return !player.Reports("welcome_country_dialog_show").empty(); });
  EXPECT_EQ(player.Text("WelcomeScreen/Band/Welcome"),
            "Welcome to South Africa! New words are waiting for you in its kitchens.");
  const std::optional<SeenNode> chef = FindEndingWith(player, "WelcomeScreen/Band/Chef");
  ASSERT_TRUE(chef);
  EXPECT_EQ(chef->skin, "south_africa");
  EXPECT_EQ(chef->clip, "idle");
  player.ExpectNoClippedText();
  // Four seconds without a touch: the welcome must neither close by itself nor let play start
  // behind it, and the tutor's report must have come by then.
  player.Wait(4);
  EXPECT_TRUE(WelcomeShows()) << "the level waits for the tap";
  EXPECT_FALSE(player.State()["playing"].Bool());
  EXPECT_THAT(player.Reports("welcome_country_dialog_show_tutor"), Not(IsEmpty()));

  player.Tap("WelcomeScreen/Tap");
  player.WaitUntil("the welcome to go", [&] { return !WelcomeShows(); });
  player.PlayOnward();
  EXPECT_THAT(player.Reports("welcome_country_dialog_click_play"), SizeIs(1));
  EXPECT_EQ(FindEndingWith(player, "Backdrop/Tablecloth")->image, "south_africa");
  EXPECT_EQ(player.Reports("decor_tablecloth_replace_attempt").back()["name_tablecloth"].Text(), "south_africa");
  EXPECT_EQ(player.Pref("ldb_decoration_element_index_activate").Int(), 0) << "a new country, an empty frame";
  EXPECT_FALSE(FindEndingWith(player, "Decorations/Place0/Icon"));

  player.Restart();
  player.PlayOnward();
  EXPECT_EQ(player.LevelNumber(), kLastLevelOfItaly + 1);
  EXPECT_FALSE(WelcomeShows());
  // Reports are kept across a restart, so a second welcome would make this 2.
  EXPECT_THAT(player.Reports("welcome_country_dialog_show"), SizeIs(1));

  // Every third word carries a decoration, the first word among them.
  player.WaitUntil("a decoration's letter", [&] {
    if (!player.Reports("decor_elements_get_flag").empty()) return true;
    const std::vector<std::string> words = player.UnsolvedWords();
    if (words.empty()) throw std::runtime_error("the level ended without a decoration");
    player.Trace(words.front());
    player.Wait(0.5f);
    return false;
  });
  const Json won = player.Reports("decor_elements_get_flag").front();
  EXPECT_EQ(won["country"].Text(), "south_africa");
  EXPECT_EQ(won["type_level"].Text(), "Usual");
  EXPECT_EQ(won["index_element"].Int(), 0);
  EXPECT_EQ(won["level"].Int(), kLastLevelOfItaly + 1);
  // The report comes before the picture is in its place, so the flight into the frame gets three
  // seconds.
  player.Wait(3);
  const std::optional<SeenNode> slot = FindEndingWith(player, "Decorations/Place0/Icon");
  ASSERT_TRUE(slot);
  EXPECT_EQ(slot->image, "south_africa_pennant.png");
  // The index names the next place to fill: 0 after the welcome, 1 now that the pennant is in.
  EXPECT_EQ(player.Pref("ldb_decoration_element_index_activate").Int(), 1);
}

// A damaged count of the words before the next decoration starts afresh, and the new country's level carries them.
TEST_F(CountryPictures, ADamagedCountOfWordsBeforeADecorationStartsAfresh) {
  player.SetRemote("MvCountryDecoration", Decoration(kLastLevelOfItaly + 2));
  // The lowest `int` there is. Counting on from it could not reach the range checked below within
  // a level, so the check passes only if the game replaces the value.
  player.SetPref("ldb_decoration_word_interval", std::numeric_limits<int>::min());
  player.PlayOnward();
  player.Wait(2);
  player.SolveLevel();
  player.PlayOnwardUntil("the welcome to South Africa", [&] { return WelcomeShows(); });
  player.Tap("WelcomeScreen/Tap");
  player.PlayOnward();
  EXPECT_EQ(player.LevelNumber(), kLastLevelOfItaly + 1);
  const int count = player.Pref("ldb_decoration_word_interval").Int();
  // With a decoration on every third word, 0, 1 and 2 are the only sound counts.
  EXPECT_TRUE(count >= 0 && count <= 2) << count;
  player.WaitUntil("a decoration's letter", [&] {
    if (!player.Reports("decor_elements_get_flag").empty()) return true;
    const std::vector<std::string> words = player.UnsolvedWords();
    if (words.empty()) throw std::runtime_error("the level ended without a decoration");
    player.Trace(words.front());
    player.Wait(0.5f);
    return false;
  });
}

// The chef used to greet every country in the one pose. Each country has its own: he waves in Thailand and stands
// proud in Turkey, as he holds his flag up in South Africa.
TEST(WelcomeChef, GreetsEachCountryInAPoseOfItsOwn) {
  // Each pair is a country's first level and its chef's clip. Play starts one level earlier, so
  // for Thailand 39 is saved and solving it leads to 40.
  for (const auto& [first, clip] : {std::pair{40, "wave"}, {90, "proud"}}) {
    SCOPED_TRACE(clip);
    Player player{{.offline = true}};
    player.SetPref("_firstLoading", false);
    player.SetPref("_currentLevelEn", first - 1);
    player.SetRemote("MvCountryDecoration", Decoration(1));
    player.SolveLevel();
    player.PlayOnwardUntil("the welcome", [&] { return player.Sees("WelcomeScreen/Tap"); });
    const std::optional<SeenNode> chef = FindEndingWith(player, "WelcomeScreen/Band/Chef");
    ASSERT_TRUE(chef);
    EXPECT_EQ(chef->clip, clip);
    player.Quit();
  }
}

// Turkey's flags hung across its sky covered a balloon on a phone and another, and the sun, on a tablet, where the
// picture rises. Behind each flag there is only sky, and at most the sun's faint glow: nothing much redder than blue,
// as the balloons and the sun's disc are.
TEST(WelcomeDecorations, TurkeysBalloonsAndSunStandClearOfTheFlagsOnAPhoneAndATablet) {
  // How far red may exceed blue, on the picture's colour scale. Red 190 over blue 150 is just
  // allowed, and 191 counts as warm.
  constexpr int kWarmer = 40;
  for (const char* size : {"640x1136", "1536x2048"}) {
    SCOPED_TRACE(size);
    Player player{{.size = size, .offline = true}};
    player.SetPref("_firstLoading", false);
    player.SetPref("_currentLevelEn", 89);
    player.SetRemote("MvCountryDecoration", Decoration(1));
    player.SolveLevel();
    player.PlayOnwardUntil("the welcome", [&] { return player.Sees("WelcomeScreen/Tap"); });
    const std::optional<SeenNode> background = FindEndingWith(player, "WelcomeScreen/Background");
    ASSERT_TRUE(background);
    // The file the game fetched for itself, so the pixels judged are those of the picture on the
    // screen.
    const std::optional<Picture> picture =
        Picture::Decode(files::Read(player.DataFolder() / "WelcomeScreens" / "turkey.png").value_or(""));
    ASSERT_TRUE(picture);
    // Picture pixels for one unit of the screen. A picture 2048 wide shown 1024 wide gives 2, so a
    // point 100 units right of the background's left edge is pixel column 200. The same scale
    // serves the height, which holds while the picture is not stretched.
    const float scale = static_cast<float>(picture->width) / background->width;
    for (int i = 0; i < 4; ++i) {
      const std::optional<SeenNode> flag = FindEndingWith(player, fmt::format("WelcomeScreen/Element{}", i));
      ASSERT_TRUE(flag);
      int warm = 0;
      // Walks the flag's whole rectangle a unit at a time, its see-through corners included, so
      // the test is stricter than the flag's outline.
      for (float y = flag->y; y < flag->y + flag->height; ++y) {
        for (float x = flag->x; x < flag->x + flag->width; ++x) {
          const int px = static_cast<int>((x - background->x) * scale);
          const int py = static_cast<int>((y - background->y) * scale);
          // A flag may reach past the picture's edge, where there is no pixel to judge.
          if (px < 0 || py < 0 || px >= picture->width || py >= picture->height) continue;
          // Rows follow one another, four values to a pixel, with red first and blue third. In a
          // picture 640 wide, column 3 of row 2 starts at (2 * 640 + 3) * 4 = 5132, and its blue
          // is at 5134.
          const size_t at =
              (static_cast<size_t>(py) * static_cast<size_t>(picture->width) + static_cast<size_t>(px)) * 4;
          if (picture->pixels[at] > picture->pixels[at + 2] + kWarmer) ++warm;
        }
      }
      EXPECT_EQ(warm, 0) << "behind flag " << i;
    }
    player.Quit();
  }
}

// A document that names a path outside the pictures' folders writes nothing there, and the game plays on.
TEST_F(CountryPictures, ADocumentNamingAPathOutsideItsFolderWritesNothingAndTheGamePlaysOn) {
  // The names try different ways out of a folder: steps up, an absolute path, a bare `..`, an
  // empty name and a subfolder. With `std::filesystem`, joining an absolute path discards the
  // folder before it. `ok.png` is a plain name among them.
  Json document = Json::Parse(R"({
    "decoration_elements_start_lvl": 1,
    "base_url": "https://content.morvane.invalid/tablecloths",
    "base_url_elements": "https://content.morvane.invalid/decorations",
    "base_url_welcome_country_backgrounds": "https://content.morvane.invalid/welcome",
    "countries_params": {
      "south_africa": {
        "decoration_tablecloth": "../preferences.db",
        "decoration_word_interval": 1,
        "decoration_elements": [{"name": "/etc/passwd"}, {"name": ".."}, {"name": ""}, {"name": "../../x.png"},
                                {"name": "a/b.png"}, {"name": "ok.png"}],
        "welcome_screen": {"background_name": "../../../welcome.png", "bottom_color": "#007A4D"}
      }
    }
  })");
  player.SetRemote("MvCountryDecoration", document);
  player.SolveLevel();
  // All three are needed: the level number alone can change before play has begun or while a
  // window still covers the board.
  player.PlayOnwardUntil("South Africa's first level", [&] {
    return player.LevelNumber() == kLastLevelOfItaly + 1 && player.State()["playing"].Bool() &&
           player.Windows().empty();
  });
  // The document's welcome names a refused background, so the level is expected to start without
  // one.
  EXPECT_FALSE(WelcomeShows());
  player.SolveLevel();
  player.PlayOnward();
  EXPECT_EQ(player.LevelNumber(), kLastLevelOfItaly + 2);

  std::vector<std::string> written;
  // The walk goes through every subfolder, but not above the data folder, so the parent is checked
  // separately below.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(player.DataFolder())) {
    written.push_back(entry.path().lexically_relative(player.DataFolder()).string());
  }
  for (const std::string& path : written) {
    EXPECT_FALSE(path.ends_with("x.png") || path.ends_with("welcome.png") || path.ends_with("passwd")) << path;
  }
  // Two steps up from `ElementsTablecloth` end here, beside the data folder.
  EXPECT_FALSE(std::filesystem::exists(player.DataFolder().parent_path() / "x.png"));
  EXPECT_FALSE(std::filesystem::exists(player.DataFolder().parent_path() / "welcome.png"));
  // The name that would be left if only the slash were taken out of `../preferences.db`.
  EXPECT_FALSE(std::filesystem::exists(player.DataFolder() / "Tablecloths" / "..preferences.db"));
  // One step up from `Tablecloths`, `../preferences.db` is this very file, which must still be
  // there.
  EXPECT_TRUE(std::filesystem::exists(player.DataFolder() / "preferences.db"));
}

// The season's dress: on 20 December 2022 in the kitchen and on the chef, and gone a second after the last day.
TEST(NewYear, TheKitchenAndTheChefWearTheSeasonOnlyWithinItsDates) {
  struct Case {
    const char* clock;
    bool inSeason;
  };
  for (const Case& c : {Case{"2022-12-20T12:00:00", true}, Case{"2023-01-09T00:00:01", false}}) {
    SCOPED_TRACE(c.clock);
    Player player{{.clock = c.clock, .offline = true}};
    player.SetPref("_firstLoading", false);
    // Italy's last level again, since solving it brings the welcome, where the chef is seen.
    player.SetPref("_currentLevelEn", kLastLevelOfItaly);
    player.PlayOnward();
    EXPECT_EQ(FindEndingWith(player, "OnCloth/NewYear/Garland").has_value(), c.inSeason);
    player.Tap("KitchenButton");
    player.WaitForScreen("Kitchen");
    player.Wait(1);
    const std::optional<SeenNode> garland = FindEndingWith(player, "NewYear/Garland");
    EXPECT_EQ(garland.has_value(), c.inSeason);
    // The suffix searched for would also fit the garland on the game screen's cloth, so the full
    // path must show that this one hangs in the kitchen.
    if (garland) EXPECT_THAT(garland->path, testing::HasSubstr("Kitchen"));
    player.SolveLevel();
    player.PlayOnwardUntil("the welcome", [&] { return player.Sees("WelcomeScreen/Tap"); });
    const std::optional<SeenNode> chef = FindEndingWith(player, "WelcomeScreen/Band/Chef");
    ASSERT_TRUE(chef);
    EXPECT_EQ(chef->clip, c.inSeason ? "idle_new_year" : "idle");
  }
}

}  // namespace
}  // namespace morvane::test
