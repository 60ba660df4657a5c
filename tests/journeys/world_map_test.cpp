#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/gfx/texture.h"
#include "engine/io/files.h"
#include "support/player.h"
#include "support/temp_folder.h"

namespace morvane::test {
namespace {

// The last level of Naples, the last town of Italy; levels count from 0.
constexpr int kLastLevelOfItaly = 9;
constexpr int kInCapeTown = 23;

void SkipTheFirstStart(Player& player) { player.SetPref("_firstLoading", false); }

SeenNode Seen(Player& player, std::string_view name) {
  std::optional<SeenNode> node = player.Find(name);
  if (!node) throw std::runtime_error(fmt::format("{} is not to be seen", name));
  return *node;
}

// Finishing a country for the first time: the photo shoot with its souvenir, then the trip to the next country's first
// town, which starts there.
TEST(WorldMap, FinishingItalyCelebratesItAndTravelsOnToSouthAfrica) {
  Player player{{.offline = true}};
  SkipTheFirstStart(player);
  player.SetPref("_currentLevelEn", kLastLevelOfItaly);
  player.SolveLevel();
  player.PlayOnwardUntil("the photo shoot", [&] { return player.Screen() == "Photographer"; });
  player.Wait(1);
  EXPECT_EQ(player.Reports("paparazzi_screen").size(), 1u);
  player.Back();
  EXPECT_EQ(player.Screen(), "Photographer") << "The back key does nothing during the shoot.";

  // The souvenir tells its story when tapped.
  player.WaitFor("Rewards/Primary");
  player.Tap("Rewards/Souvenir");
  player.WaitForWindow("DescriptionRewardDialog");
  player.PlayOnwardUntil("the story to close", [&] { return player.Windows().empty(); });

  player.Tap("Rewards/Primary");
  player.WaitForScreen("Map");
  EXPECT_FALSE(player.CanTap("Map/Bar/Close")) << "A trip cannot be left.";
  player.WaitFor("Transports/Route");
  player.Tap("Skip");
  EXPECT_FALSE(player.Sees("Skip")) << "One tap is enough.";
  player.WaitForScreen("Game");
  player.Wait(1);
  EXPECT_EQ(player.Reports("skip_map_plane_animation", "profile").size(), 1u);
  player.PlayOnward();
  EXPECT_EQ(player.LevelNumber(), kLastLevelOfItaly + 1);
  EXPECT_EQ(player.Text("City/Plate/Town"), "Johannesburg");
}

// The player's own look at the map: it opens on the town in play, zooms by the wheel, springs back into its frame, and
// leads back to the level or on to the travel plan.
TEST(WorldMap, ThePlayerLooksAroundTheMapAndComesBack) {
  Player player{{.offline = true}};
  SkipTheFirstStart(player);
  player.PlayOnward();
  const int level = player.LevelNumber();
  player.Tap("City");
  player.WaitForScreen("Map");
  player.Wait(1);
  ASSERT_EQ(player.Reports("map_screen_user").size(), 1u);
  EXPECT_EQ(player.Reports("map_screen_user")[0]["from_town"].Text(), "town_venice");

  const SeenNode venice = Seen(player, "town_venice/Full/Point");
  player.Do("wheel", {{"x", 320}, {"y", 568}, {"by", -12}});
  player.Wait(1);
  EXPECT_FALSE(player.Sees("town_venice/Full/Point")) << "Zoomed out, the towns are dots.";
  EXPECT_TRUE(player.Sees("town_venice/Dot"));

  // Dragged off its frame, the map springs back to cover the screen.
  player.Do("down", {{"x", 320}, {"y", 400}});
  for (int step = 1; step <= 10; ++step) player.Do("move", {{"x", 320}, {"y", 400 + 40 * step}});
  player.Do("up", {{"x", 320}, {"y", 800}});
  player.Wait(1);
  const SeenNode land = Seen(player, "Content/Land");
  EXPECT_LE(land.y, 1) << "no gap is left at the top";
  EXPECT_GE(land.y + land.height, 1135) << "nor at the bottom";

  // Two fingers spread apart zoom in: the towns draw apart.
  const auto at = [&](const std::string& town) {
    std::optional<SeenNode> point = player.Find(town + "/Full/Point");
    return point ? *point : Seen(player, town + "/Dot");
  };
  const auto spread = [&] {
    const SeenNode a = at("town_venice");
    const SeenNode b = at("town_naples");
    return std::hypot(a.CenterX() - b.CenterX(), a.CenterY() - b.CenterY());
  };
  const double before = spread();
  // Between the two towns, so that both stay in sight.
  const float middleX = (at("town_venice").CenterX() + at("town_naples").CenterX()) / 2;
  const float middleY = (at("town_venice").CenterY() + at("town_naples").CenterY()) / 2;
  const auto fingers = [&](std::string_view what, float apart) {
    player.Do(what, {{"x", middleX - apart}, {"y", middleY - apart}, {"finger", 0}});
    player.Do(what, {{"x", middleX + apart}, {"y", middleY + apart}, {"finger", 1}});
  };
  fingers("down", 15);
  for (int step = 1; step <= 8; ++step) fingers("move", 15 + 10 * step);
  fingers("up", 95);
  player.Wait(1);
  EXPECT_GT(spread(), before * 1.5);

  player.Tap("CurrentTown");
  player.Wait(3);
  const SeenNode back = Seen(player, "town_venice/Full/Point");
  EXPECT_NEAR(back.CenterX(), venice.CenterX(), 2);
  EXPECT_NEAR(back.CenterY(), venice.CenterY(), 2);

  player.Tap("TravelPlan");
  player.WaitForScreen("Progress");
  // The keys wait for the doors to open.
  player.Wait(1);
  player.Back();
  player.WaitForScreen("Map");
  player.Wait(1);
  player.Back();
  player.WaitForScreen("Game");
  player.PlayOnward();
  EXPECT_EQ(player.LevelNumber(), level) << "Looking at the map changes nothing.";
}

// The share of a picture that is grass: green above red and blue, which neither the sea nor the sand is.
float GrassIn(const Picture& picture) {
  int grass = 0;
  for (size_t at = 0; at + 3 < picture.pixels.size(); at += 4) {
    const int red = picture.pixels[at];
    const int green = picture.pixels[at + 1];
    const int blue = picture.pixels[at + 2];
    if (green > red + 16 && green > blue + 16) ++grass;
  }
  return static_cast<float>(grass) / (picture.width * picture.height);
}

// Cape Town lies at the tip of Africa: on a tall phone the map opened centred on it showed open sea on half the screen.
// It opens with the land round the town, its pin and name whole on the screen and clear of the buttons.
TEST(WorldMap, TheFirstViewOfATownOnTheCoastShowsTheLandAroundIt) {
  Player player{{.size = "540x1260", .offline = true}};
  SkipTheFirstStart(player);
  player.SetPref("_currentLevelEn", kInCapeTown);
  player.PlayOnward();
  player.Tap("City");
  player.WaitForScreen("Map");
  player.Wait(1);
  const TempFolder folder;
  player.Screenshot(folder / "map.png");
  const std::optional<Picture> shot = Picture::Decode(files::Read(folder / "map.png").value_or(""));
  ASSERT_TRUE(shot);
  EXPECT_GT(GrassIn(*shot), 0.55f);

  const SeenNode name = Seen(player, "town_cape_town/Full/Name");
  EXPECT_EQ(name.text, "Cape Town");
  EXPECT_FALSE(name.clipped);
  EXPECT_GE(name.x, 0);
  EXPECT_LE(name.x + name.width, 540);
  const SeenNode bar = Seen(player, "Bar/Close");
  EXPECT_GT(name.y, bar.y + bar.height);
  EXPECT_LT(name.y + name.height, 1260);
  EXPECT_TRUE(player.CanTap("CurrentTown"));
}

bool Overlap(const SeenNode& a, float aWidth, const SeenNode& b) {
  const float aLeft = a.CenterX() - aWidth / 2;
  return aLeft < b.x + b.width && b.x < aLeft + aWidth && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The vehicle sets off from the pin of the town it leaves and lands on the pin of the next: there it covered the
// town's name. A name makes way for it.
TEST(WorldMap, TheVehicleOnItsWayCoversNoTownsName) {
  Player player{{.size = "540x1260", .offline = true}};
  SkipTheFirstStart(player);
  constexpr int kLastLevelOfKimberley = 22;
  player.SetPref("_currentLevelEn", kLastLevelOfKimberley);
  player.SolveLevel();
  player.PlayOnwardUntil("the trip", [&] { return player.Screen() == "Map"; });
  int seen = 0;
  while (player.Screen() == "Map") {
    const std::optional<SeenNode> vehicle = player.Find("Transports/Locomotive/Keep/Model");
    for (const char* town : {"town_kimberley", "town_cape_town"}) {
      const std::optional<SeenNode> name = player.Find(fmt::format("{}/Full/Name", town));
      if (!vehicle || !name) continue;
      ++seen;
      // The label's box is wider than its text; the middle half of it is text.
      EXPECT_FALSE(Overlap(*name, name->width / 2, *vehicle)) << town << " at " << player.State()["frame"].Int();
    }
    player.Wait(0.1f);
  }
  EXPECT_GT(seen, 20) << "Both towns are named while the vehicle is out.";
}

// The town's badge leads to the map only while the level is in play. Between the last word and the level-complete
// window it took the player off the screen that the window opens on: coming back, the window was lost or its button
// was dead.
TEST(WorldMap, TheBadgeLeadsNowhereBetweenTheLastWordAndTheLevelCompleteWindow) {
  Player player{{.offline = true}};
  SkipTheFirstStart(player);
  player.PlayOnward();
  const int level = player.LevelNumber();
  const SeenNode city = Seen(player, "City");
  player.SolveLevel();
  player.TapAt(city.CenterX(), city.CenterY());
  player.WaitForWindow("FinalLevelDialog");
  EXPECT_EQ(player.Screen(), "Game");
  player.PlayOnward();
  EXPECT_EQ(player.LevelNumber(), level + 1);
}

// A finished town can be played again from the travel plan, and the journey stays where it was.
TEST(WorldMap, TheTravelPlanReplaysAFinishedTown) {
  Player player{{.offline = true}};
  SkipTheFirstStart(player);
  constexpr int kInNaples = 7;
  player.SetPref("_currentLevelEn", kInNaples);
  player.PlayOnward();
  EXPECT_EQ(player.Text("City/Plate/Town"), "Naples");
  player.Tap("City");
  player.WaitForScreen("Map");
  player.Tap("TravelPlan");
  player.WaitForScreen("Progress");
  EXPECT_FALSE(player.CanTap("town_johannesburg")) << "South Africa is still ahead.";
  // The town open last breathes to show the way; the towns already done hold still.
  std::vector<float> naples, venice;
  for (int sample = 0; sample < 8; ++sample) {
    player.Wait(0.15f);
    naples.push_back(Seen(player, "town_naples").width);
    venice.push_back(Seen(player, "town_venice").width);
  }
  EXPECT_GT(std::ranges::max(naples), std::ranges::min(naples) * 1.01f);
  EXPECT_EQ(std::ranges::max(venice), std::ranges::min(venice));

  // Signing in from the invitation gives its coins once, and the player's picture takes its place.
  player.Wait(1);
  player.Tap("SocialIn");
  player.Wait(1);
  EXPECT_FALSE(player.Sees("SocialIn"));
  EXPECT_TRUE(player.Sees("town_naples/Face/Friends/Me/Photo"));
  EXPECT_TRUE(player.Pref("_inSocial").Bool());
  const std::vector<Json> auth = player.Reports("social_auth");
  ASSERT_EQ(auth.size(), 1u);
  EXPECT_EQ(auth[0]["from"].Text(), "select_levels");
  // A message tells of the coins, which fly to the counter as it closes.
  player.WaitForWindow("UniversalDialog");
  player.PlayOnwardUntil("the message to close", [&] { return player.Windows().empty(); });

  player.Tap("town_venice");
  player.WaitForScreen("Game");
  player.PlayOnward();
  EXPECT_EQ(player.Text("City/Plate/Town"), "Venice");
  EXPECT_EQ(player.Pref("_currentLevelEn").Int(), kInNaples);
}

// Once the journey is done, the player's picture, signed in, stands on the grand cruise.
TEST(WorldMap, TheTravelPlanPutsThePlayerOnTheGrandCruiseAtTheEnd) {
  Player player{{.offline = true}};
  SkipTheFirstStart(player);
  player.SetPref("_currentLevelEn", 2006);
  player.PlayOnward();
  player.Tap("City");
  player.WaitForScreen("Map");
  player.Tap("TravelPlan");
  player.WaitForScreen("Progress");
  player.Wait(1);
  player.Tap("SocialIn");
  player.Wait(1);
  ASSERT_TRUE(player.Sees("GrandCruise/Friends/Me/Photo"));
  EXPECT_TRUE(Seen(player, "GrandCruise/Friends/Me").Within(Seen(player, "GrandCruise")));
}

// After the last town of the last country, the grand tour offers three towns and plays on in the one chosen.
TEST(WorldMap, TheGrandTourOffersItsTownsAndPlaysOn) {
  Player player{{.offline = true}};
  SkipTheFirstStart(player);
  constexpr int kLastLevelOfTheJourney = 2004;
  player.SetPref("_currentLevelEn", kLastLevelOfTheJourney);
  player.SolveLevel();
  player.PlayOnwardUntil("the photo shoot", [&] { return player.Screen() == "Photographer"; });
  player.Tap("Rewards/Primary");
  player.Tap("Congratulations/Primary");
  player.WaitForWindow("ChoiceTownInGrandTourDialog");
  EXPECT_EQ(player.Text("ChoiceTownInGrandTourDialog/Panel/Frame/Ribbon/Title"), "Congratulations!");
  // Each town's name keeps clear of its flag.
  for (const char* town : {"Towns/Primary", "Towns/Town1", "Towns/Town2"}) {
    player.WaitFor(fmt::format("{}/Face/Flag", town));
    const SeenNode flag = Seen(player, fmt::format("{}/Face/Flag", town));
    const SeenNode name = Seen(player, fmt::format("{}/Face/Label", town));
    EXPECT_FALSE(flag.Overlaps(name)) << town;
  }
  const std::string chosen = player.Text("Towns/Town1");
  player.Tap("Towns/Town1");
  player.WaitForScreen("Game");
  player.PlayOnward();
  EXPECT_EQ(player.LevelNumber(), kLastLevelOfTheJourney + 1);
  EXPECT_EQ(player.Text("City/Plate/Town"), chosen);
  const std::vector<Json> choices = player.Reports("grand_tour_choose_city");
  ASSERT_EQ(choices.size(), 1u);
  EXPECT_EQ(choices[0]["choise"].Text(), chosen);

  // The tour's first level ends as any other, its window showing the chosen town under its country's flag.
  const std::string flag = Seen(player, "City/Plate/Flag").skin;
  player.SolveLevel();
  player.WaitForWindow("FinalLevelDialog");
  EXPECT_EQ(player.Text("FinalLevelDialog/Panel/Frame/Paper/TownProgress/TownRow/Town"), chosen);
  EXPECT_EQ(Seen(player, "FinalLevelDialog/Panel/Frame/Paper/TownProgress/TownRow/Flag").skin, flag);
  EXPECT_EQ(player.Text("FinalLevelDialog/Panel/Frame/Paper/Primary"), "Level 2007") << "The next level, as counted.";
  player.PlayOnward();
  EXPECT_EQ(player.LevelNumber(), kLastLevelOfTheJourney + 2);
  EXPECT_EQ(player.Text("City/Plate/Town"), chosen);
}

// The game closes cleanly in the middle of the photo shoot, and in the middle of a trip.
TEST(WorldMap, ClosingTheGameMidwayIsClean) {
  for (const int level : {kLastLevelOfItaly, 4}) {
    Player player{{.offline = true}};
    SkipTheFirstStart(player);
    player.SetPref("_currentLevelEn", level);
    player.SolveLevel();
    player.PlayOnwardUntil("the next screen",
                           [&] { return player.Screen() == "Photographer" || player.Screen() == "Map"; });
    player.Wait(2.5);
    player.Quit();
  }
}

}  // namespace
}  // namespace morvane::test
