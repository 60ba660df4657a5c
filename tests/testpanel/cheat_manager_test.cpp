/*
 * Checks when stored overrides replace remote values, and how the set of test gifts is saved and
 * loaded. The first test goes through one life of the flag, on and then off, and its steps build
 * on each other. Both compare stored state as well as results, since what is kept matters as much
 * as what is in force.
 */
#include "testpanel/cheat_manager.h"

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "frame/storage/storage.h"
#include "remote/config/remote_configs_manager.h"
#include "support/fresh_stores.h"
#include "testpanel/gift_states.h"

namespace morvane::testpanel {
namespace {

using frame::Storage;

class Cheats : public test::FreshStores {};

TEST_F(Cheats, AStoredOverrideIsInForceOnlyWhileTheFlagIsOnAndAStaleOneIsSkipped) {
  remote::RemoteConfigsManager& config = remote::Config();
  ASSERT_TRUE(kCheatPanel.Shell().TryParse("true"));
  kCheatPanel.Shell().UpdateState();
  Storage::SetString("cheat_manager_MvPromoCoolDown", "-40");  // out of the value's range
  Storage::SetString("cheat_manager_MvUsualLvlSortAlphabet", "True");
  // Noted before the overrides are activated, so that the checks below do not depend on what the
  // defaults are.
  const bool sorted = config.MvUsualLvlSortAlphabet.Value();
  const int coolDown = config.MvPromoCoolDown.Value();

  const log::Capture log;
  CheatManager::ActivateIfNeed();
  EXPECT_TRUE(config.MvUsualLvlSortAlphabet.Value());
  EXPECT_EQ(config.MvPromoCoolDown.Value(), coolDown) << "Refused, and the start goes on.";
  // Two overrides are stored and one is out of range, so one warning is due.
  EXPECT_EQ(log.warnings.size(), 1u);

  EXPECT_FALSE(CheatManager::Instance().ApplyTestState(config.MvPromoDuration, "soon"));
  EXPECT_FALSE(Storage::HasKey("cheat_manager_MvPromoDuration")) << "A refused text is not stored.";
  EXPECT_TRUE(CheatManager::Instance().ApplyTestState(config.MvPromoDuration, "7"));
  EXPECT_EQ(config.MvPromoDuration.Value(), 7);
  EXPECT_EQ(Storage::GetString("cheat_manager_MvPromoDuration", ""), "7");

  ASSERT_TRUE(kCheatPanel.Shell().TryParse("false"));
  kCheatPanel.Shell().UpdateState();
  // The event makes the values be worked out again, now without the overrides; the stored text
  // stays.
  config.UpdateChangeStateValuesEvent.Raise();
  EXPECT_EQ(config.MvUsualLvlSortAlphabet.Value(), sorted);
  EXPECT_NE(config.MvPromoDuration.Value(), 7);
  EXPECT_EQ(Storage::GetString("cheat_manager_MvPromoDuration", ""), "7") << "Kept for the next time.";
}

TEST_F(Cheats, TheGiftSetStartsAsTenCoinsAndAnUnreadableFileGivesWayToIt) {
  // The comma before the closing bracket belongs to the expected text.
  EXPECT_EQ(LoadGiftStates().OverrideText(), R"({"values":[{"type":"Coins","amount":"10","locked":"False"},]})");
  TestGiftItemStates states = DefaultGiftStates();
  states.UpdateState({.Name = "Spin", .Amount = 3, .IsEnabled = true, .IsLocked = true});
  SaveGiftStates(states);
  EXPECT_EQ(
      LoadGiftStates().OverrideText(),
      R"({"values":[{"type":"Coins","amount":"10","locked":"False"},{"type":"Spin","amount":"3","locked":"True"},]})");

  // The closing brace is missing, so the file cannot be parsed. Loading then gives the single
  // default gift, deletes the file and warns once.
  files::Write(GiftStatesFile(), "{\"states\": 7");
  const log::Capture log;
  EXPECT_EQ(LoadGiftStates().States().size(), 1u);
  EXPECT_FALSE(files::Exists(GiftStatesFile()));
  EXPECT_EQ(log.warnings.size(), 1u);
}

}  // namespace
}  // namespace morvane::testpanel
