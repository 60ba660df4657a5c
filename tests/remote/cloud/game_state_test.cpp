/*
 * Builds snapshots of the game either from the local stores or from text, and checks how they are
 * written, read, compared and applied. A default-constructed GameState takes its values from Prefs
 * and the live LocaleData, so the tests fill those first and construct it afterwards.
 */
#include "remote/cloud/game_state.h"

#include <gmock/gmock.h>

#include "engine/util/date_time.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "support/fresh_stores.h"

namespace morvane::remote {
namespace {

using frame::Language;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// The base is constructed before the members, so FreshStores has done its work when these
// references are taken from the singletons.
struct Snapshot : test::FreshStores {
  frame::Prefs& prefs = frame::Prefs::Instance();
  frame::LocaleData& live = frame::GameSettings::Instance().LocaleData;
};

TEST_F(Snapshot, TheLocalTextListsEveryValueAndLanguageAndReadsBackTheSame) {
  prefs.SetDateFirstLoad(DateTime(2026, 1, 5));
  prefs.SetVersionSave(12);
  live.CoinsData.ReplaceValue(120, false);
  live.HintLetterData.SetAmount(4);
  prefs.SetCurrentLevel(Language::En, 3);
  prefs.SetCurrentLevel(Language::Ru, 40);

  const GameState local;
  const std::string text = local.GetParametersString();
  EXPECT_THAT(text, HasSubstr(";CK;120;"));
  // Languages without a saved level are still written, with 0.
  EXPECT_THAT(text, HasSubstr("En;3;De;0;Fr;0;Es;0;Pt;0;Ru;40;It;0;"));
  EXPECT_THAT(text, EndsWith(";"));
  EXPECT_THAT(text, Not(HasSubstr("PFCK")));

  const GameState read(text);
  ASSERT_TRUE(read.IsValid());
  EXPECT_EQ(read.Ticks(), DateTime(2026, 1, 5).Ticks());
  EXPECT_EQ(read.VersionSave(), 12);
  EXPECT_EQ(read.Coins(), 120);
  EXPECT_EQ(read.AmountHint(), 4);
  EXPECT_EQ(read.GetLevelLanguage(Language::Ru), 40);
  EXPECT_EQ(read.GetParametersString(), text) << "A parsed snapshot writes what it read.";
}

TEST_F(Snapshot, OlderLayoutsAreRewrittenInTheCurrentOne) {
  // The h layout carries no date, so the rewritten text gets this day as its first day, and 0 as
  // its save version.
  const std::string minTicks = std::to_string(DateTime(2017, 10, 31).Ticks());
  struct Case {
    std::string_view old;
    std::string current;
  };
  // In the h rows the field after 250 is dropped and 1 or 0 becomes True or False. The numbered
  // layouts are read by position: v.1 has date, version, coins and flag, v.2 puts AHK and AHLK
  // before the flag, and v.3 adds AHPK. In the v.2 row the last De has no level and is left out.
  const Case cases[] = {
      {"h;250;x;1;En;7;De;2;", "TK;" + minTicks + ";VSK;0;CK;250;AK;True;En;7;De;2;"},
      {"h;250;x;0;En;7;", "TK;" + minTicks + ";VSK;0;CK;250;AK;False;En;7;"},
      {"v.1;99;3;50;False;En:4:De:1", "TK;99;VSK;3;CK;50;AK;False;En;4;De;1;"},
      {"v.2;99;3;50;2;1;True;En:5:De", "TK;99;VSK;3;CK;50;AHK;2;AHLK;1;AK;True;En;5;"},
      {"v.3;99;3;50;2;1;6;True;It:9;", "TK;99;VSK;3;CK;50;AHK;2;AHLK;1;AHPK;6;AK;True;It;9;"},
  };
  for (const Case& c : cases) EXPECT_EQ(GameState::FixDataIfNeed(c.old), c.current) << c.old;
}

TEST_F(Snapshot, WhatCannotBeReadIsInvalidAndNeverASnapshotOfZeros) {
  for (const std::string_view text : {
           "",                        // nothing at all
           "TK;12;AK;1;",             // the ads flag must be a word
           "TK;12;CK;lots;",          // a number that is none
           "v.3;99;3;50;2;1;6;True",  // a layout cut short
           "h;250;x;yes;En;7;",       // the old ads flag must be a number
           "w.9;v.;h;1;2;",           // an unknown tag, even with the old markers in it
           "garbage;1;",              // an unknown tag
       }) {
    EXPECT_FALSE(GameState(text).IsValid()) << text;
  }
  // Keys that are left out, such as VSK here, do not make a text invalid.
  const GameState lenient("TK;12;AK;true;CK;8;CK;9;En");
  ASSERT_TRUE(lenient.IsValid());
  EXPECT_TRUE(lenient.IsActivityAds()) << "Letter case does not matter.";
  EXPECT_EQ(lenient.Coins(), 9) << "A later key wins.";
  EXPECT_EQ(lenient.GetLevelLanguage(Language::En), 0) << "An element without its partner is dropped.";
}

TEST_F(Snapshot, OnlyADifferentFirstDayAsksThePlayerToChoose) {
  prefs.SetDateFirstLoad(DateTime(2026, 1, 5));
  const GameState local;
  // With the first day equal, even a save version of 99 raises no question.
  const std::string sameDay = "TK;" + std::to_string(DateTime(2026, 1, 5).Ticks()) + ";VSK;99;";
  EXPECT_FALSE(local.IsOpenChoiceGameStateDialog(GameState(sameDay)));
  EXPECT_TRUE(local.IsOpenChoiceGameStateDialog(GameState("TK;5;VSK;0;")));
  // An unreadable text asks nothing, although its TK of 5 differs from the local day.
  EXPECT_FALSE(local.IsOpenChoiceGameStateDialog(GameState("TK;5;CK;x;")));
}

TEST_F(Snapshot, ApplyingTheCloudReplacesProgressButNeverBringsAdvertisingBack) {
  prefs.SetCurrentLevel(Language::De, 17);
  live.ActivityAdsData.SetActivityAds(false);
  GameState local;
  // The values go straight through to the stores: SK lands in the free spins, FWK in the found
  // words and BWK in the bonus words. AK is True here, yet advertising that is already off locally
  // has to stay off.
  local.UpdateCurrentGame(GameState("TK;5;VSK;7;CK;300;AHK;2;AHLK;3;AHPK;4;AK;True;SK;1;FWK;55;BWK;6;TR;2;En;12;"));

  EXPECT_EQ(prefs.DateFirstLoad().Ticks(), 5);
  EXPECT_EQ(prefs.VersionSave(), 7);
  EXPECT_EQ(live.CoinsData.Amount(), 300);
  EXPECT_EQ(live.HintLightningData.Amount(), 3);
  EXPECT_EQ(live.HintPointerData.Amount(), 4);
  EXPECT_EQ(live.AvailableFreeSpinsData.Amount(), 1);
  EXPECT_EQ(prefs.CountFoundWords(), 55);
  EXPECT_EQ(prefs.CountBonusWords(), 6);
  EXPECT_FALSE(live.ActivityAdsData.ActivityAds());
  EXPECT_EQ(prefs.GetCurrentLevel(Language::En), 12);
  EXPECT_EQ(prefs.GetCurrentLevel(Language::De), 17) << "A language the cloud does not know keeps its level.";

  // The increment starts from the version just taken over, 7, and reaches Prefs at once.
  local.IncrementVersion();
  EXPECT_EQ(prefs.VersionSave(), 8);
}

}  // namespace
}  // namespace morvane::remote
