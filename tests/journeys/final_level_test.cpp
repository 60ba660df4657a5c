#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "engine/gfx/texture.h"
#include "engine/io/files.h"
#include "support/player.h"
#include "support/temp_folder.h"

namespace morvane::test {
namespace {

// The sauce inside the crust, as a share of the whole pizza's radius.
constexpr float kInsideTheCrust = 0.7f;

class FinalLevel : public testing::Test {
 protected:
  void SetUp() override {
    player.SolveLevel();
    player.WaitForWindow("FinalLevelDialog");
  }

  Player player{{.offline = true}};
};

TEST_F(FinalLevel, TheFirstLevelIsPraisedAndItsNextButtonStartsTheSecond) {
  EXPECT_EQ(player.Text("Ribbon/Title"), "Level passed!");
  EXPECT_EQ(player.Text("TownRow/Town"), "Venice");
  player.WaitUntil("the bar has moved on", [&] { return player.Text("Progress/Amount") == "1/5"; });
  EXPECT_EQ(player.Text("Paper/Primary"), "Level 2");
  EXPECT_TRUE(player.Sees("TownProgress/Gift"));
  EXPECT_FALSE(player.Sees("TownProgress/Souvenir")) << "Only a country's last town ends in its souvenir.";
  player.ExpectNoClippedText();

  player.Tap("Paper/Primary");
  player.WaitUntil("the window has gone", [&] { return player.Windows().empty(); });
  player.PlayOnward();
  EXPECT_EQ(player.LevelNumber(), 1);
}

TEST_F(FinalLevel, ShowsTheLevelsOwnCookedPizzaAndGivesItBackToThePlate) {
  player.WaitFor("TownRow/Town");
  const std::optional<SeenNode> dough = player.Find("Salver/Pizza/PizzaView/Dough");
  ASSERT_TRUE(dough.has_value()) << "The level's pizza must be in the window.";
  EXPECT_EQ(dough->image, "pizza_cooked/dough");
  EXPECT_FALSE(player.Sees("Platter/Pizza/PizzaView/Dough")) << "The pizza must not be on the plate as well.";

  player.WaitUntil("the next button answers", [&] { return player.CanTap("Paper/Primary"); });
  player.Tap("Paper/Primary");
  player.PlayOnward();
  ASSERT_EQ(player.LevelNumber(), 1);
  player.WaitFor("Platter/Pizza/PizzaView/Dough");
  EXPECT_EQ(player.Find("Platter/Pizza/PizzaView/Dough")->image, "pizza/dough");
  EXPECT_FALSE(player.Sees("Salver/Pizza/PizzaView"));
}

TEST_F(FinalLevel, NeitherTheBackKeyNorASecondTapActsTwice) {
  player.WaitUntil("the next button answers", [&] { return player.CanTap("Paper/Primary"); });
  for (int press = 0; press < 3; ++press) player.Back();
  player.Wait(1);
  EXPECT_TRUE(player.HasWindow("FinalLevelDialog")) << "The back key must not close it.";

  const SeenNode next = *player.Find("Paper/Primary");
  player.TapAt(next.CenterX(), next.CenterY());
  player.TapAt(next.CenterX(), next.CenterY());
  player.Back();
  player.PlayOnward();
  EXPECT_EQ(player.LevelNumber(), 1) << "Two taps must not skip a level.";
}

// The shares of the inner pizza, inside its crust, that show red sauce and that show golden yellow.
struct PizzaColours {
  float red = 0;
  float golden = 0;
};

PizzaColours ColoursIn(const Picture& picture, const SeenNode& dough) {
  const float radius = dough.width * 0.5f * kInsideTheCrust;
  int inside = 0;
  int red = 0;
  int golden = 0;
  for (int y = static_cast<int>(dough.CenterY() - radius); y < dough.CenterY() + radius; ++y) {
    for (int x = static_cast<int>(dough.CenterX() - radius); x < dough.CenterX() + radius; ++x) {
      if (std::hypot(x - dough.CenterX(), y - dough.CenterY()) > radius) continue;
      const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)) * 4;
      const int r = picture.pixels[at];
      const int g = picture.pixels[at + 1];
      const int b = picture.pixels[at + 2];
      ++inside;
      if (r > 150 && g < 110 && b < 110) ++red;
      if (r > 200 && g > 140 && b < 120 && r - b > 110) ++golden;
    }
  }
  return {static_cast<float>(red) / static_cast<float>(inside),
          static_cast<float>(golden) / static_cast<float>(inside)};
}

// The cooked pizza used to melt its cheese into one golden disc over the sauce, and a pale sauce was as yellow as
// the rays behind it: the window showed a yellow disc on yellow rays. Whatever the recipe, sauce shows red between the
// melted cheese.
TEST(FinalLevelPizza, TheCookedPizzaShowsItsSauceBetweenTheCheese) {
  for (const int level : {0, 4}) {
    SCOPED_TRACE(level);
    Player player{{.offline = true}};
    player.SetPref("_firstLoading", false);
    player.SetPref("_currentLevelEn", level);
    player.SolveLevel();
    player.WaitForWindow("FinalLevelDialog");
    player.WaitFor("TownRow/Town");
    player.Wait(1);
    const std::optional<SeenNode> dough = player.Find("Salver/Pizza/PizzaView/Dough");
    ASSERT_TRUE(dough.has_value());
    const TempFolder folder;
    player.Screenshot(folder / "final.png");
    const std::optional<Picture> shot = Picture::Decode(files::Read(folder / "final.png").value_or(""));
    ASSERT_TRUE(shot);
    const PizzaColours colours = ColoursIn(*shot, *dough);
    EXPECT_GT(colours.red, 0.12f);
    EXPECT_LT(colours.golden, 0.2f);
    player.Quit();
  }
}

// In Naples, the last town of Italy, the bar ends in the country's souvenir, which lights up with the town's last
// level.
TEST(FinalLevelSouvenir, TheCountrysLastTownEndsInItsSouvenir) {
  for (const int level : {5, 9}) {
    SCOPED_TRACE(level);
    Player player{{.offline = true}};
    player.SetPref("_firstLoading", false);
    player.SetPref("_currentLevelEn", level);
    player.SolveLevel();
    player.WaitForWindow("FinalLevelDialog");
    // The last level's country gift comes once the bar is full.
    player.WaitUntil("the bar's end",
                     [&] { return player.CanTap("Paper/Primary") || player.CanTap("GiftBox/Take/Primary"); });
    const std::optional<SeenNode> souvenir = player.Find("TownProgress/Souvenir/Reward");
    ASSERT_TRUE(souvenir.has_value());
    EXPECT_EQ(souvenir->image, "souvenirs/wine");
    EXPECT_FALSE(player.Sees("TownProgress/Gift")) << "The country's gift comes in place of the town's.";
    EXPECT_EQ(player.Sees("TownProgress/Souvenir/Rays"), level == 9) << "Only the town's last level wins it.";
    player.ExpectNoClippedText();
  }
}

bool Overlap(const SeenNode& a, const SeenNode& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The last level of Johannesburg ends in the town's gift box: its prizes stand clear of the booster counters beside
// it, and once they are collected the counters leave the level-complete window that stays.
TEST(FinalLevelTownGift, ThePrizesKeepClearOfTheCountersWhichLeaveWithTheGift) {
  for (const char* size : {"640x1136", "768x1024"}) {
    SCOPED_TRACE(size);
    Player player{{.size = size, .offline = true}};
    player.SetPref("_firstLoading", false);
    player.SetPref("_currentLevelEn", 15);
    player.SolveLevel();
    player.PlayOnwardUntil("the prizes", [&] { return player.CanTap("GiftBox/Take/Primary"); });
    std::vector<SeenNode> prizes, counters;
    for (const SeenNode& node : player.Tree()) {
      if (node.path.ends_with("Prizes/Prize")) prizes.push_back(node);
      if (node.path.starts_with("Vfx/Boosters/View/Counter") && node.path.ends_with("/Plate")) counters.push_back(node);
    }
    ASSERT_FALSE(prizes.empty());
    ASSERT_EQ(counters.size(), 5u) << "Hints, lightnings, pointers, the wheel's free spins and the trains.";
    for (const SeenNode& prize : prizes) {
      for (const SeenNode& counter : counters) EXPECT_FALSE(Overlap(prize, counter)) << counter.path;
    }
    player.ExpectNoClippedText();

    player.Tap("GiftBox/Take/Primary");
    player.WaitUntil("the counters to leave", [&] { return !player.Sees("Vfx/Boosters/View"); });
    EXPECT_TRUE(player.HasWindow("FinalLevelDialog"));
  }
}

// Taps the next button's place and presses Escape in every frame from the last word on, so that some land while the
// window comes in and some while it goes.
TEST(FinalLevelHammered, NothingActsTwiceOrSticks) {
  constexpr std::string_view kNext = "FinalLevelDialog/Panel/Frame/Paper/Primary";
  Player scout{{.offline = true}};
  scout.SolveLevel();
  scout.WaitUntil("the next button answers", [&] { return scout.CanTap(kNext); });
  const SeenNode next = *scout.Find(kNext);

  Player player{{.offline = true}};
  player.SolveLevel();
  for (int frame = 0; frame < 200; ++frame) {
    player.TapAt(next.CenterX(), next.CenterY());
    player.Back();
  }
  player.PlayOnward();
  EXPECT_EQ(player.LevelNumber(), 1);
  EXPECT_THAT(player.Windows(), testing::IsEmpty());
}

// Where the town's gift waits at the end of the bar, the skill points' flight and the bar hold the next button; a tap
// on the window runs them faster, and the gift box then opens at its own pace.
TEST(FinalLevelHurry, ATapOnTheWindowRunsTheFlightsThatHoldItsButton) {
  std::map<std::string, float> took;
  for (const std::string where : {"", "Paper/TownProgress", "Background"}) {
    SCOPED_TRACE(where);
    Player player{{.offline = true}};
    player.SetPref("_firstLoading", false);
    player.SetPref("_currentLevelEn", 4);
    player.SolveLevel();
    player.WaitForWindow("FinalLevelDialog");
    player.WaitUntil("the window takes taps", [&] { return player.CanTap("FinalLevelDialog/Panel/Frame"); });
    if (where == "Background") player.TapAt(320, 1100);
    if (!where.empty() && where != "Background") {
      const SeenNode node = *player.Find(where);
      player.TapAt(node.CenterX(), node.CenterY());
    }
    if (where.empty()) {
      player.Wait(1);
      // The level's skill points stand clear of the screen's edge as they count down.
      const std::optional<SeenNode> counter = player.Find("SkillPoints/Counter");
      ASSERT_TRUE(counter.has_value());
      EXPECT_LE(counter->x + counter->width, 640 - 12);
    }
    float seconds = 0;
    while (!player.Sees("Gift/GiftBox") && seconds < 15) {
      player.Wait(0.1f);
      seconds += 0.1f;
    }
    took[where] = seconds;
    if (!where.empty()) EXPECT_LT(seconds, took[""] / 2);
    ASSERT_TRUE(player.Sees("Gift/GiftBox"));
    // The box's buttons stand where the next button was, which comes back once the gift is taken.
    player.WaitUntil("the box's button", [&] { return player.CanTap("GiftBox/Take/Primary"); });
    EXPECT_FALSE(player.Sees("FinalLevelDialog/Panel/Frame/Paper/Primary"));
    player.Tap("GiftBox/Take/Primary");
    player.PlayOnward();
    EXPECT_EQ(player.LevelNumber(), 5);
  }
}

// From a narrow phone to a tablet, the level's skill points show inside the paper all the while they are seen, as
// they come, count down and go: clear of its frame, the pizza's round and the town's row.
struct FinalLevelSkillPointsShape : testing::TestWithParam<const char*> {};

TEST_P(FinalLevelSkillPointsShape, TheCounterStaysInsideThePaper) {
  Player player{{.size = GetParam(), .offline = true}};
  player.SetPref("_firstLoading", false);
  player.SetPref("_currentLevelEn", 30);
  player.SolveLevel();
  player.WaitForWindow("FinalLevelDialog");
  int seen = 0;
  for (int step = 0; step < 60; ++step) {
    player.Wait(0.05f);
    const std::optional<SeenNode> counter = player.Find("SkillPoints/Counter");
    if (!counter) continue;
    ++seen;
    EXPECT_TRUE(counter->Within(*player.Find("FinalLevelDialog/Panel/Frame/Paper")))
        << "at " << counter->x << ", " << counter->y << " after " << step;
    EXPECT_FALSE(counter->Overlaps(*player.Find("TownRow")));
    // The pizza is round: the counter's nearest corner stays outside its dough.
    const SeenNode dough = *player.Find("Salver/Pizza/PizzaView/Dough");
    const float dx = std::max(0.f, counter->x - dough.CenterX()), dy = std::max(0.f, counter->y - dough.CenterY());
    EXPECT_GT(std::hypot(dx, dy), dough.width / 2);
  }
  EXPECT_GT(seen, 5) << "The level's skill points show as the window opens.";
}

INSTANTIATE_TEST_SUITE_P(EveryShape, FinalLevelSkillPointsShape,
                         testing::Values("480x1120", "640x1136", "768x1024", "1536x2048"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           const std::string size = info.param;
                           return size == "480x1120"   ? "NarrowPhone"
                                  : size == "640x1136" ? "Phone"
                                  : size == "768x1024" ? "Tablet"
                                                       : "LargeTablet";
                         });

// Not a test but a look, for MORVANE_SHEET=folder: the window as it comes in, in its first second and at rest, at
// the first town, with the piggy bank's panel and under the advertising banner, on a tall phone, a narrow one and a
// tablet, in English, German and Russian.
TEST(FinalLevelLook, DISABLED_PicturesTheWindowAsItComesInAndAtRest) {
  const char* folder = std::getenv("MORVANE_SHEET");
  if (!folder) GTEST_SKIP() << "MORVANE_SHEET names the folder of the pictures.";
  for (const char* size : {"640x1136", "480x1120", "1536x2048"}) {
    for (const auto& [locale, language] : {std::pair{"en", "En"}, {"de", "De"}, {"ru", "Ru"}}) {
      for (const int level : {2, 30, 44}) {
        Player player({.size = size, .locale = locale, .offline = level != 44});
        player.SetPref("_firstLoading", false);
        player.SetPref(fmt::format("_currentLevel{}", language), level);
        const auto shot = [&](std::string_view what) {
          player.Screenshot(std::filesystem::path(folder) /
                            fmt::format("final{}_{}_{}_{}.png", level, what, size, locale));
        };
        player.SolveLevel();
        player.WaitForWindow("FinalLevelDialog");
        player.Wait(0.4f);
        shot("a");
        player.Wait(0.5f);
        shot("b");
        player.Wait(2.5f);
        shot("c");
        player.Quit();
      }
    }
  }
}

}  // namespace
}  // namespace morvane::test
