/*
 * Tests the rules behind the tutorials as plain functions, mostly from tables of cases. The first
 * group picks the tutorial for a level's start from the facts of the level, the configured levels
 * and what was shown before. The others check the settings table, the order in which letters are
 * traced, the hint that the glove points at, the letter that the hand points at, and the rows of
 * the language list.
 */
#include <gmock/gmock.h>

#include "dialogs/account/language_dialog.h"
#include "dialogs/tutorials/tutorial_setting.h"
#include "dialogs/tutorials/tutorials_manager.h"
#include "engine/util/strings.h"
#include "remote/config/remote_configs_manager.h"
#include "support/fresh_stores.h"

namespace morvane::dialogs {
namespace {

using enum TutorialTypeDialog;

struct LevelStart : test::FreshStores {
  TutorialTypeDialog Choose(const TutorialFacts& facts) {
    // The predicate answers whether a tutorial may still be shown, so it is true for those missing
    // from `shown`.
    return ChooseLevelStartTutorial(facts, [this](TutorialTypeDialog type) { return !shown.contains(type); });
  }

  std::set<TutorialTypeDialog> shown;
  const remote::RemoteConfigsManager& config = remote::Config();
};

TEST_F(LevelStart, EachRuleFiresAtItsOwnLevelAndOnlyWithWhatItPointsAt) {
  // The levels come from the configuration and not from literals, so the cases move along when a
  // configured level changes.
  const int hint = config.MvHintStartLvl.Value();
  const int shuffle = config.MvShuffleTutorialLvl.Value();
  const int visitor = config.MvDailyOrderStartLvl.Value();
  const int badWord = config.MvBadWordMessageTutorial.Value();
  // Several rows come in pairs that differ in one fact. At the hint level, buttons give Hint and
  // no buttons give Ignore; of the two kitchen rows, the one with the award ids set gets the
  // reward tutorial instead of the visitor's.
  const struct {
    TutorialFacts facts;
    TutorialTypeDialog expected;
  } cases[] = {
      {{.level = 0}, Lvl1},
      {{.level = 1, .playerLevel = 1}, Ignore},
      {{.level = hint, .hasHintButtons = true}, Hint},
      {{.level = hint}, Ignore},
      {{.level = config.MvLightningHintStart.Value(), .hasHintButtons = true}, Lightning},
      {{.level = config.MvPointerHintStart.Value(), .hasHintButtons = true}, Pointer},
      {{.level = shuffle, .hasShuffleButton = true}, Shuffle},
      {{.level = config.MvRewardedHintTutorialLvl.Value(), .isVideoHintLoaded = true}, TvRewarded},
      {{.level = visitor + 3, .hasKitchenButton = true}, KitchenVisitorGameScreenButton},
      {{.level = visitor + 3, .awardsLastId = 0, .currentAwardShowId = -1, .hasKitchenButton = true},
       KitchenRewardGameScreenButton},
      {{.level = badWord, .playerLevel = badWord}, BadWord},
      {{.level = 5, .playerLevel = badWord - 1}, Ignore},
      // The video tutorial's level without a video goes on to the later rules.
      {{.level = config.MvRewardedHintTutorialLvl.Value(), .playerLevel = badWord}, BadWord},
      {{.isDailyTown = true, .level = 0}, DailyLevelFirstStartExplanation},
  };
  for (const auto& [facts, expected] : cases) {
    EXPECT_EQ(Choose(facts), expected) << "level " << facts.level << ", player " << facts.playerLevel;
  }
}

TEST_F(LevelStart, AShownTutorialIsPassedOverButTheFirstLevelAlwaysGuides) {
  shown = {Lvl1, Hint, DailyLevelFirstStartExplanation};
  // Lvl1 is in `shown` and is still chosen, while Hint, also shown, gives way to Ignore at its own
  // level.
  EXPECT_EQ(Choose({.level = 0}), Lvl1);
  EXPECT_EQ(Choose({.level = config.MvHintStartLvl.Value(), .hasHintButtons = true}), Ignore);
  // In a daily town nothing else is considered, not even what would be due.
  const int badWord = config.MvBadWordMessageTutorial.Value();
  EXPECT_EQ(Choose({.isDailyTown = true, .level = 0, .playerLevel = badWord}), Ignore);
}

TEST_F(LevelStart, TheLevelsOfTheHintAndShuffleTutorialsAreDistinctAndAboveZero) {
  std::set<int> levels;
  // One choice is made per level start, so two of these on the same level would compete for it.
  // Level 0 is already taken by the first level's guide. The insert reports false for a level seen
  // before.
  for (const int level : {config.MvHintStartLvl.Value(), config.MvLightningHintStart.Value(),
                          config.MvPointerHintStart.Value(), config.MvShuffleTutorialLvl.Value()}) {
    EXPECT_GT(level, 0);
    EXPECT_TRUE(levels.insert(level).second) << level;
  }
}

TEST(TutorialRows, OneRowPerKindAndNoBlockedRowWithoutAWayOut) {
  // Rows are looked up for every kind from 0 up to kTutorialKinds, so a kind added without a row
  // has to stop the test here.
  ASSERT_EQ(TutorialSettings().size(), static_cast<size_t>(kTutorialKinds));
  // Kinds whose targets answer taps; the rest need a button when they block closing.
  const std::set<TutorialTypeDialog> tappable = {Hint,
                                                 Pointer,
                                                 Lightning,
                                                 Shuffle,
                                                 Dictionary,
                                                 KitchenVisitorGameScreenButton,
                                                 KitchenRewardGameScreenButton,
                                                 KitchenGetReward,
                                                 PostcardsAvailableInKitchen,
                                                 PostcardsButtonKitchen,
                                                 KitchenWheelFortune};
  for (int kind = 0; kind < kTutorialKinds; ++kind) {
    const auto type = static_cast<TutorialTypeDialog>(kind);
    const TutorialSetting& row = TutorialSettingOf(type);
    EXPECT_FALSE(row.nameEvent.empty()) << ToString(type);
    // Such a row cannot be closed, so the player leaves it through a button or by tapping the
    // target. Rows whose block depends on the remote configuration are left out.
    if (row.closeButtonBlock && !row.checkCloseButtonBlockRemoteConfig) {
      EXPECT_TRUE(!row.buttonKey.empty() || tappable.contains(type)) << ToString(type);
    }
  }
}

TEST(PizzaLetters, ATraceVisitsEachLetterOnceAndSkipsWhatThePizzaLacks) {
  const auto order = [](std::string_view word, std::string_view letters) {
    return TraceOrder(strings::ToCodePoints(word), strings::ToCodePoints(letters));
  };
  // The result holds indices into the second word. For "loop" in "opol", l is at 3 and o at 0; the
  // second o is skipped although another lies at 2, and p is at 1.
  EXPECT_THAT(order("loop", "opol"), testing::ElementsAre(3, 0, 1));
  EXPECT_THAT(order("net", "tsne"), testing::ElementsAre(2, 3, 0));
  // The s has no place among the letters and is passed over: n at 1, e at 2, t at 0.
  EXPECT_THAT(order("nest", "tne"), testing::ElementsAre(1, 2, 0));
  // Cyrillic letters take two bytes each in UTF-8, so these indices come out right only when code
  // points are counted.
  EXPECT_THAT(order("грибы", "ыбигр"), testing::ElementsAre(3, 4, 2, 1, 0));
}

TEST(IdleHintGlove, GoesToTheCheapestHintOwnedAndTheEarlierKindOnATie) {
  using enum HintTutorialsHelper::HintType;
  // Both arrays run in the order letter, pointer, lightning. A stock of 0 or -1 is not owned,
  // however cheap: with stocks 3, 1, 0 and costs 25, 10, 1 the lightning drops out and the pointer
  // wins at 10. With nothing owned there is no glove.
  const struct {
    std::array<int, 3> stocks;
    std::array<int, 3> costs;
    std::optional<HintTutorialsHelper::HintType> glove;
  } cases[] = {
      {{1, 1, 1}, {10, 10, 10}, HintLetter},  {{-1, 2, 2}, {10, 30, 20}, HintLightning},
      {{0, 1, 0}, {5, 50, 5}, HintPointer},   {{3, 1, 0}, {25, 10, 1}, HintPointer},
      {{-1, 0, -1}, {1, 1, 1}, std::nullopt},
  };
  for (const auto& [stocks, costs, glove] : cases) {
    EXPECT_EQ(HintTutorialsHelper::CheapestOwned(stocks, costs), glove) << stocks[0] << stocks[1] << stocks[2];
  }
}

TEST(WordMeaningHand, PointsAtTheMiddleLetterOrTheOneBeforeIt) {
  // The index is (length - 1) / 2 rounded down: 5 letters give 2, the exact middle, and 6 also
  // give 2, the left one of the middle pair.
  for (const auto [length, index] : {std::pair(3, 1), {4, 1}, {5, 2}, {6, 2}, {2, 0}}) {
    EXPECT_EQ(TutorialHand::IndexLetter(length), index) << length;
  }
}

TEST(LanguageRows, TheRowsSkipTheLanguageInPlay) {
  using frame::Language;
  EXPECT_EQ(LanguageDialog::LanguageOfRow(0, Language::De), Language::En);
  // German's own place closes up, so the row after English is already French.
  EXPECT_EQ(LanguageDialog::LanguageOfRow(1, Language::De), Language::Fr);
  EXPECT_EQ(LanguageDialog::LanguageOfRow(0, Language::En), Language::De);
  // The last row is tested from both sides: with Italian in play it holds Russian, and with
  // Russian in play Italian.
  EXPECT_EQ(LanguageDialog::LanguageOfRow(LanguageDialog::kRows - 1, Language::It), Language::Ru);
  EXPECT_EQ(LanguageDialog::LanguageOfRow(LanguageDialog::kRows - 1, Language::Ru), Language::It);
}

}  // namespace
}  // namespace morvane::dialogs
