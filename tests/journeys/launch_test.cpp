/*
 * Checks how the game starts, ends and refuses to start. The first three tests act through Player
 * and read the screen or stored preferences, some after a restart or kill, so they see what one
 * run leaves to the next. The last two drive DriverProcess directly and judge its exit code, its
 * log and its replies.
 */
#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "support/driver_process.h"
#include "support/player.h"

namespace morvane::test {
namespace {

using testing::HasSubstr;

TEST(Launching, TheLoadingScreenSpeaksThePlayersLanguageAndOnlyWaitsWhenOnline) {
  Player player({.size = "540x1260", .locale = "ru"});
  player.SetPref("_firstLoading", false);
  player.Wait(1.4f);
  EXPECT_EQ(player.Text("Loading/Title"), "Разогреваем печь…");
  EXPECT_EQ(player.Find("Logo")->image, "loading_variants/logo_ru");
  EXPECT_EQ(player.Text("Loading/Bar"), "12%");

  player.launch.offline = true;
  player.Restart();
  player.Do("wait", {{"frames", 3}});
  EXPECT_EQ(player.Text("Loading/Bar"), "100%");
}

TEST(Launching, TheFirstLaunchReachesALevelWhoseSolvingSurvivesAKill) {
  Player player;
  player.PlayOnwardUntil("the game screen", [&] { return player.Screen() == "Game"; });
  EXPECT_EQ(player.LevelNumber(), 0);
  EXPECT_FALSE(player.Sees("Loading"));
  // The fallback of -1 keeps a preference that was never stored from passing as a stored 0.
  EXPECT_EQ(player.Pref("_firstLoading").Int(-1), 0);
  EXPECT_EQ(player.Pref("_maxPayMentIndex").Int(-1), 0);

  player.SolveLevel();
  player.Wait(5);
  player.Kill();
  player.PlayOnward();
  EXPECT_EQ(player.LevelNumber(), 1);
}

TEST(Launching, ASessionIsStoredByQuittingAndByAPauseBeforeAKill) {
  Player player;
  player.Wait(3.5f);
  player.Restart();
  player.Wait(2.5f);
  player.Do("pause");
  player.Kill();
  // One entry for each run, in whole seconds with the fraction dropped: 3.5 gives 3 and 2.5 gives
  // 2. The kill follows the pause, so the 2 must have been stored by then.
  EXPECT_EQ(player.Pref("_sessionsDateKey").Text(), "3;2");
}

TEST(Launching, ABadOptionOrFolderGetsOneLineAndAFailure) {
  // Stays alive through the loop, since the last case needs its data folder to be in use.
  Player running;
  running.Wait(0.1f);
  const TempFolder folder;
  files::Write(folder / "papers/letter.txt", "Dear Nonna");
  const std::string fresh = folder / "fresh";

  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--data", fresh, "--size", "640"}, "--size"},
      {{"--data", fresh, "--clock", "noon"}, "--clock"},
      {{"--data", fresh, "--anchovies"}, "--anchovies"},
      {{"--data", folder / "papers"}, "holds other things"},
      {{"--data", folder / "papers/letter.txt"}, "cannot use the data folder"},
      {{"--data", running.DataFolder()}, "another running game"},
  };
  for (auto [arguments, complaint] : cases) {
    // The log starts afresh for each case, or the line count below would include earlier
    // complaints.
    files::Delete(folder / "log");
    arguments.insert(arguments.end(), {"--services", folder / "services"});
    EXPECT_EQ(DriverProcess(arguments, folder / "log").Finish(), 1) << complaint;
    const std::string log = files::Read(folder / "log").value();
    EXPECT_THAT(log, HasSubstr(complaint));
    EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
  }
  // Still just the letter: the refused start added nothing to a folder that it does not own.
  EXPECT_EQ(files::List(folder / "papers").size(), 1u);
}

TEST(Launching, TheDriverAnswersNonsenseWithAnErrorAndGoesOn) {
  const TempFolder folder;
  DriverProcess game({"--data", folder / "data", "--services", folder / "services"}, folder / "log");
  // One process gets all these lines, so each answer also shows that it outlived the line before.
  for (const char* line : {"", "[1", "{}", R"({"do":"dance"})", R"({"do":"down","x":1})",
                           R"({"do":"wait","frames":-1})", R"({"do":"wait","seconds":1e30})"}) {
    EXPECT_THAT(game.Exchange(line), testing::StartsWith(R"({"ok":false,"error":)")) << line;
  }
  EXPECT_EQ(game.Exchange(R"({"do":"quit"})"), "{\"ok\":true}\n");
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace morvane::test
