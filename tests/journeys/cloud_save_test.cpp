#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "support/player.h"

namespace morvane::test {
namespace {

using testing::HasSubstr;

// A player who signed in before signs in again at every start.
struct SignedIn : Player {
  explicit SignedIn(std::filesystem::path sharedServices = {}) : Player({.offline = true}, std::move(sharedServices)) {
    SetPref("_isSocialIn", 1);
  }
};

std::string Cloud(const Player& player) {
  return files::Read(player.ServicesFolder() / "cloud" / "saves" / "dateStateGame").value_or("");
}

TEST(CloudSave, ASolvedLevelReachesTheCloudAndAnotherHistoryNeverOverwritesItUnseen) {
  SignedIn first;
  first.SolveLevel();
  first.PlayOnward();
  EXPECT_THAT(Cloud(first), HasSubstr(";En;1;De;0;"));
  first.Quit();

  SignedIn second(first.ServicesFolder());
  second.launch.clock = "2026-03-09T09:00:00";
  second.SolveLevel();
  second.PlayOnward();
  second.SolveLevel();
  second.PlayOnward();
  EXPECT_EQ(second.LevelNumber(), 2);
  EXPECT_THAT(Cloud(second), HasSubstr(";En;1;De;0;")) << "The other device's save waits for the player's choice.";
}

TEST(CloudSave, ANewerSaveOfTheSameHistoryIsTakenWithoutAsking) {
  SignedIn player;
  player.SolveLevel();
  player.PlayOnward();
  player.Quit();
  // Another device of the same history went on to level 7, with more coins.
  std::string cloud = Cloud(player);
  const auto replace = [&cloud](std::string_view from, std::string_view to) {
    cloud.replace(cloud.find(from), from.size(), to);
  };
  replace(";En;1;", ";En;6;");
  replace(";CK;", ";CK;9");
  const size_t version = cloud.find("VSK;") + 4;
  cloud.replace(version, cloud.find(';', version) - version, "999");
  files::Write(player.ServicesFolder() / "cloud" / "saves" / "dateStateGame", cloud);

  player.PlayOnward();
  player.Wait(2);
  EXPECT_EQ(player.LevelNumber(), 6);
  EXPECT_EQ(player.Pref("_versionSave").Int(), 1001) << "Taken; then one more for its coins and one for the taking.";
  EXPECT_THAT(Cloud(player), HasSubstr("VSK;1001;"));
  EXPECT_THAT(Cloud(player), HasSubstr(";CK;9100;"));
}

}  // namespace
}  // namespace morvane::test
