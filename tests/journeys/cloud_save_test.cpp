/*
 * Checks how a signed-in player's progress is reconciled with a saved game in the cloud, which
 * here is a text file in the services' folder. Two simulated devices share that folder to create
 * histories that differ, and the choice window then settles which one goes on. Other tests edit
 * the file by hand, or put a folder in its place, to play a newer save and an unreadable one.
 * Level numbers in the save and in LevelNumber count from 0, while the window shows them from 1.
 */
#include <gmock/gmock.h>

#include <optional>

#include "engine/io/files.h"
#include "support/player.h"

namespace morvane::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// A player who signed in before signs in again at every start.
struct SignedIn : Player {
  // An empty folder gives the player services of its own; passing another player's folder makes
  // both see the same cloud. The preference is set here, before the game first starts, so even the
  // first start signs in.
  explicit SignedIn(std::filesystem::path sharedServices = {}) : Player({.offline = true}, std::move(sharedServices)) {
    SetPref("_isSocialIn", 1);
  }
};

// A save that cannot be read comes back as empty text, so a check for a substring fails plainly
// instead of the read throwing.
std::string Cloud(const Player& player) {
  return files::Read(player.ServicesFolder() / "cloud" / "saves" / "dateStateGame").value_or("");
}

// The first device reaches level 2 and signs in; a second device of the same player starts a history of its own.
class TwoHistories : public testing::Test {
 protected:
  void SetUp() override {
    first.SolveLevel();
    first.PlayOnward();
    // Makes sure that the first device's save has arrived before the second starts: English at
    // index 1, which is level 2, and German still at 0.
    EXPECT_THAT(Cloud(first), HasSubstr(";En;1;De;0;"));
    first.Quit();
    second.emplace(first.ServicesFolder());
    second->launch.clock = "2026-03-09T09:00:00";
  }

  // Until the choice comes up, the second device just plays.
  void PlayOnwardToTheChoice() {
    // The condition does the playing too: at each call with the board free of windows it traces
    // one unsolved word and returns false, so the second device may have moved on by some levels
    // when the choice appears.
    second->PlayOnwardUntil("the choice of a saved game", [&] {
      if (second->HasWindow("GameStateDialog")) return true;
      const bool canTrace = second->State()["playing"].Bool() && second->Windows().empty();
      if (canTrace && !second->UnsolvedWords().empty()) second->Trace(second->UnsolvedWords().front());
      return false;
    });
    second->Wait(0.6f);
  }

  // It owns the services' folder that both share.
  SignedIn first;
  // Created in SetUp, once the first device has saved. Being declared after its owner, it is
  // destroyed before the shared folder's owner is.
  std::optional<SignedIn> second;
};

TEST_F(TwoHistories, TheCloudIsNeverOverwrittenUnseenAndTheBackKeyLeavesTheChoiceOpen) {
  PlayOnwardToTheChoice();
  EXPECT_THAT(Cloud(*second), HasSubstr(";En;1;De;0;")) << "The other device's save waits for the player's choice.";
  EXPECT_THAT(second->Text("Cloud/State"), HasSubstr("English - 2"));
  EXPECT_THAT(second->Text("Device/State"), Not(HasSubstr("English"))) << "A language at its first level has no line.";
  second->ExpectNoClippedText();
  second->Back();
  second->Wait(1);
  EXPECT_TRUE(second->HasWindow("GameStateDialog"));
  EXPECT_EQ(second->Reports("open_dialog_game_state").size(), 1u);
}

TEST_F(TwoHistories, TakingTheCloudsProgressPlaysOnFromItsLevel) {
  PlayOnwardToTheChoice();
  // The button's place is copied before the first tap, because the second tap goes to bare
  // coordinates when the button may no longer be found.
  const SeenNode keep = *second->Find("KeepCloud");
  second->Tap("KeepCloud");
  // A second tap while the window goes must not choose again.
  second->TapAt(keep.CenterX(), keep.CenterY());
  second->Wait(1);
  EXPECT_FALSE(second->HasWindow("GameStateDialog"));
  second->PlayOnward();
  EXPECT_EQ(second->LevelNumber(), 1);
  const std::vector<Json> choices = second->Reports("game_state_selection");
  ASSERT_EQ(choices.size(), 1u);
  // False stands for the cloud's progress; keeping the device's own reports true.
  EXPECT_FALSE(choices[0]["is_locale"].Bool());
}

TEST_F(TwoHistories, OnceTheSecondTookTheCloudsProgressTheFirstFollowsItAtAResumeWithoutAsking) {
  // SetUp quit this device, so it has to be running again before the second one changes the cloud.
  // Its later StayAway then tests a resume and not a start.
  first.Restart();
  first.PlayOnward();
  ASSERT_EQ(first.LevelNumber(), 1);
  PlayOnwardToTheChoice();
  second->Tap("KeepCloud");
  second->Wait(1);
  second->SolveLevel();
  second->PlayOnward();
  ASSERT_EQ(second->LevelNumber(), 2);

  first.StayAway(60);
  first.Wait(2);
  first.PlayOnward();
  EXPECT_FALSE(first.HasWindow("GameStateDialog"));
  EXPECT_EQ(first.LevelNumber(), 2);
  EXPECT_EQ(first.Reports("open_dialog_game_state").size(), 1u) << "Only the second asked; they share the logs.";
}

TEST_F(TwoHistories, KeepingThisDevicesProgressWritesItToTheCloud) {
  PlayOnwardToTheChoice();
  // Read before the choice, since the level reached on the way to the window varies. The same
  // number must then stand in the game and in the cloud.
  const int level = second->LevelNumber();
  second->Tap("Primary");
  second->Wait(1);
  EXPECT_FALSE(second->HasWindow("GameStateDialog"));
  EXPECT_EQ(second->LevelNumber(), level);
  EXPECT_THAT(Cloud(*second), HasSubstr(fmt::format(";En;{};", level)));
  EXPECT_THAT(Cloud(*second), HasSubstr(fmt::format("VSK;{};", second->Pref("_versionSave").Int())));
  EXPECT_TRUE(second->Reports("game_state_selection").at(0)["is_locale"].Bool());

  second->Restart();
  second->PlayOnward();
  EXPECT_FALSE(second->HasWindow("GameStateDialog")) << "Once chosen, the same history is not asked about again.";
}

TEST(CloudSave, ANewerSaveOfTheSameHistoryIsTakenWithoutAsking) {
  SignedIn player;
  player.SolveLevel();
  player.PlayOnward();
  player.Quit();
  // Another device of the same history went on to level 7, with more coins.
  std::string cloud = Cloud(player);
  // The text to replace must be present in the save: if find fails, std::string::replace throws.
  const auto replace = [&cloud](std::string_view from, std::string_view to) {
    cloud.replace(cloud.find(from), from.size(), to);
  };
  replace(";En;1;", ";En;6;");
  // Puts a 9 in front of the coins already there, so 100 becomes 9100.
  replace(";CK;", ";CK;9");
  // Skips the four characters of "VSK;" to reach the number, which runs up to the next semicolon.
  // With 999 in its place the cloud's save is newer than the device's. The game was quit before
  // the edit, so it cannot write over it.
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

TEST(CloudSave, ASaveThatCannotBeReadIsReportedAndNeverOverwritten) {
  SignedIn player;
  // A folder where the saved game should be: it can be neither read nor replaced.
  std::filesystem::create_directories(player.ServicesFolder() / "cloud" / "saves" / "dateStateGame");
  player.SolveLevel();
  player.PlayOnward();
  const std::vector<Json> errors = player.Reports("handled_error_info");
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors[0]["place"].Text(), "AndroidStateGame.OpenSavedREadedGameGps");
  EXPECT_EQ(errors[0]["isLoad"].Text(), "True");
  // Still a folder at the end, so no later save replaced it either, although a level was won in
  // between.
  EXPECT_TRUE(std::filesystem::is_directory(player.ServicesFolder() / "cloud" / "saves" / "dateStateGame"));
}

}  // namespace
}  // namespace morvane::test
