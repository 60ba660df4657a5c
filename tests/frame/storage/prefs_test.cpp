/*
 * Checks what Prefs and the Storage beneath it keep: defaults, damaged values, the choice of
 * language, the composed names of keys and the move from older ones. Some keys contain the current
 * language, so a test sets the language before it reads or writes them. StartOn plays the start of
 * the game on a device set to a given language.
 */
#include "frame/storage/prefs.h"

#include <csignal>

#include "engine/core/log.h"
#include "engine/host/device.h"
#include "engine/io/preferences.h"
#include "engine/util/clock.h"
#include "frame/storage/game_settings.h"
#include "support/fresh_stores.h"

namespace morvane::frame {
namespace {

struct Saved : test::FreshStores {
  Prefs& prefs = Prefs::Instance();

  void StartOn(std::string language) {
    device::Configure({.language = std::move(language)});
    prefs.InitializedLanguage();
  }
};

TEST_F(Saved, TheFirstDefaultOfAnAbsentKeyStandsUntilItIsDeleted) {
  EXPECT_EQ(Storage::GetInt("key", 5), 5);
  // The default of the first GetInt is remembered, so 5 wins over 7. It is not stored, though:
  // Read ignores it and gives its own 7, and the key still counts as absent.
  EXPECT_EQ(Storage::GetInt("key", 7), 5);
  EXPECT_EQ(Storage::Read("key", 7), 7);
  EXPECT_FALSE(Storage::HasKey("key"));
  Storage::SetInt("key", 2);
  // The key is present, so its value decides and the default of true does not; a stored 2 reads as
  // false.
  EXPECT_FALSE(Storage::GetBool("key", true));
  Storage::DeleteKey("key");
  EXPECT_EQ(Storage::GetInt("key", 7), 7);
}

TEST_F(Saved, ADamagedNumberThrowsInTheStoreButCostsAPropertyOnlyAWarning) {
  Storage::SetString("_versionSave", "abc");
  Storage::SetLong("_dateFirstLoad", -5);
  EXPECT_THROW(Storage::GetLong("_versionSave", 0), Storage::FormatError);
  EXPECT_THROW(Storage::GetDateTime("_dateFirstLoad"), Storage::FormatError);

  const log::Capture log;
  // Four reads of two damaged values give two warnings: each property warns the first time and is
  // quiet the second.
  for (int read = 0; read < 2; ++read) {
    EXPECT_EQ(prefs.VersionSave(), 0);
    EXPECT_EQ(prefs.DateFirstLoad(), DateTime());
  }
  EXPECT_EQ(log.warnings.size(), 2u);
}

TEST_F(Saved, TheDeviceChoosesTheLanguageOnlyOnce) {
  Storage::DeleteAll();
  // A device language that the game does not have leads to English.
  StartOn("ja");
  EXPECT_EQ(prefs.CurrentLanguage(), Language::En);

  Storage::DeleteAll();
  StartOn("de_AT");
  prefs.SetCurrentLanguage(Language::Ru);
  StartOn("fr");
  EXPECT_EQ(prefs.CurrentLanguage(), Language::Ru);

  // A stored name that is no language is replaced by De, which came from the device's first start,
  // and not by the fr of this one. The corrected name is written back.
  Storage::SetString("_currentLanguage", "Xx");
  StartOn("fr");
  EXPECT_EQ(prefs.CurrentLanguage(), Language::De);
  EXPECT_EQ(Storage::GetString("_currentLanguage", ""), "De");
}

TEST_F(Saved, KeysAreComposedAsOlderSavesHaveThem) {
  prefs.SetCurrentLanguage(Language::De);
  prefs.SetCurrentLevel(12);
  prefs.SetCurrentLevelTown(3, 2, 5);
  prefs.SetPizza(3, 2, 17, "ham");
  prefs.SetCountSecondsGame("3-2-5", 17, 40);
  prefs.SetIndexDailyLevel(8);
  prefs.SetWheelFortuneDateTimeStart(DateTime(1970, 1, 1, 17, 45));

  // The language stands at the end of some keys and inside others, as in "3_pizza2De17", and
  // numbers may follow without a separator: "3-2-5" and 17 give "3-2-517". A key put together
  // differently would leave the progress of existing saves unread.
  const std::map<std::string, int> numbers{{"_currentLevelDe", 12},
                                           {"3_currentLevelCountry2De", 5},
                                           {"_playingLevelTime3-2-517", 40},
                                           {"_indexDailyLevel:De", 8}};
  for (const auto& [key, number] : numbers) EXPECT_EQ(Storage::GetInt(key, 0), number) << key;
  EXPECT_EQ(Storage::GetString("3_pizza2De17", ""), "ham");
  EXPECT_EQ(Storage::GetString("_wheelFortuneDateTimeStart", ""), "621355968000000000");

  // The level of 12 belongs to German; English has its own key and starts at 0.
  prefs.SetCurrentLanguage(Language::En);
  EXPECT_EQ(prefs.CurrentLevel(), 0);
}

TEST_F(Saved, OlderKeysMoveWhenFirstRead) {
  const DateTime evening(2023, 5, 6, 17, 45, 9);
  // The same evening in the older form of each language, with the month first in English and the
  // day first in the others. Text that is no date gives an empty DateTime, and the old key is
  // removed all the same.
  const std::tuple<const char*, const char*, DateTime> dates[] = {
      {"en", "5/6/2023 5:45:09 PM", evening},
      {"de", "06.05.2023 17:45:09", evening},
      {"fr", "06/05/2023 17:45:09", evening},
      {"en", "garbage", DateTime()},
  };
  for (const auto& [language, text, date] : dates) {
    Storage::DeleteAll();
    StartOn(language);
    Storage::SetString("_promo", text);
    EXPECT_EQ(prefs.CurrentDateTimeStarPromo().ToString(), date.ToString()) << text;
    EXPECT_FALSE(Storage::HasKey("_promo"));
  }

  EXPECT_EQ(prefs.CountBonusWords(), -1);
  Storage::SetString("_noteBookListNew", "cat;act;");
  // The old list is split at its semicolons, and the empty piece after the last one counts too:
  // "cat", "act" and "" make 3.
  EXPECT_EQ(prefs.CountBonusWords(), 3);
  EXPECT_FALSE(Storage::HasKey("_noteBookListNew"));

  EXPECT_EQ(prefs.StartRetention(), Clock::Now());
  EXPECT_FALSE(Storage::HasKey("_startRetentionKey"));
}

TEST_F(Saved, CoinsLevelLanguageAndSettingsSurviveAKill) {
  LocaleData& data = GameSettings::Instance().LocaleData;
  const auto playAndDie = [&] {
    // This runs in the child process of the death test, which opens the fixture's folder so that
    // the parent can read the result there.
    preferences::Open(dataFolder.Path());
    prefs.SetCurrentLanguage(Language::It);
    prefs.SetCurrentLevel(12);
    data.CoinsData.ReplaceValue(37, false);
    data.AudioData.MusicData.SetValue(false);
    preferences::Commit();
    // SIGKILL cannot be caught, so no destructor or exit handler gets to save anything; what
    // survives is what Commit has written.
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");

  // The child's changes never reached this process's memory, so the folder has to be opened again.
  // The start in English must then leave the stored Italian alone.
  preferences::Open(dataFolder.Path());
  StartOn("en");
  EXPECT_EQ(prefs.CurrentLanguage(), Language::It);
  EXPECT_EQ(prefs.CurrentLevel(), 12);
  EXPECT_EQ(data.CoinsData.Amount(), 37);
  EXPECT_FALSE(data.AudioData.MusicData.Value());
}

TEST_F(Saved, ThePlayerKeepsOneId) {
  const std::string id = prefs.UniqueIdPlayer();
  EXPECT_THAT(id, testing::MatchesRegex("[A-Z0-9]{4}-[A-Z0-9]{4}-[A-Z0-9]{4}"));
  EXPECT_EQ(prefs.UniqueIdPlayer(), id);
}

}  // namespace
}  // namespace morvane::frame
