/*
 * Follows remote values from a fetch to what the game sees, including downloaded documents and
 * restarts. Fetch writes the file of values, starts a synchronization and runs frames with workers
 * so that it can finish. Restart replaces the client and the manager but keeps the storage, as a
 * new launch would. The fixture records downloads, change events and log lines, and the tests
 * compare these with the visible values.
 */
#include "remote/config/remote_configs_manager.h"

#include "engine/io/files.h"
#include "engine/io/json.h"
#include "frame/storage/prefs.h"
#include "platform/remote_config/remote_config_client.h"
#include "platform/services.h"
#include "remote/documents/daily_order_documents.h"
#include "support/frames.h"
#include "support/temp_folder.h"

namespace morvane::remote {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

class RemoteConfigs : public ::testing::Test {
 protected:
  RemoteConfigs() {
    frame::Storage::DeleteAll();
    platform::OpenServices(services.Path());
    Restart();
  }

  // The change event belongs to the manager, so the counter has to be subscribed again for each
  // new one.
  void Restart() {
    client = platform::MakeRemoteConfigClient();
    config.emplace([this](const std::string& url) {
      // The address is recorded before the lookup. One that is missing from web makes at() throw,
      // which plays the part of a failed download and still counts as an attempt.
      downloads.push_back(url);
      return web.at(url);
    });
    config->UpdateChangeStateValuesEvent.Subscribe(*config, [this] { ++changes; });
  }

  // The whole file is replaced, so a value left out of one call is gone from that fetch even if an
  // earlier one had it.
  void Fetch(std::vector<Json::Member> values) {
    files::Write(services / "remote-config.json", Json::Object(std::move(values)).Dump());
    config->Synchronization(*client, [] { return true; });
    test::RunFramesWithWorkers(10);
  }

  int MostPizzas() const { return config->MvDailyOrderPizzaCount.Data()->Max(); }

  test::TempFolder services;
  std::map<std::string, std::string> web;
  std::vector<std::string> downloads;
  std::unique_ptr<platform::RemoteConfigClient> client;
  // Declared after web and downloads, so it is destroyed before the containers its download
  // callback uses.
  std::optional<RemoteConfigsManager> config;
  int changes = 0;
  log::Capture logged;
};

TEST_F(RemoteConfigs, EveryDefaultIsValidAndDocumented) {
  // If the file cannot be read the text is empty, and every parameter is then reported as
  // undocumented.
  const std::string documentation = files::Read(files::ExecutableFolder() / "../../docs/configuration.md").value_or("");
  for (ShellRemoteConfig* shell : config->ShellRemoteConfigs()) {
    // SetTestValue throws on an invalid value, so feeding a default its own text shows that it
    // obeys its own rules.
    EXPECT_NO_THROW(shell->SetTestValue(shell->ToString())) << shell->NameKey();
    EXPECT_NE(documentation.find("`" + shell->NameKey() + "`"), std::string::npos) << shell->NameKey();
  }
}

TEST_F(RemoteConfigs, AValueIsSeenOnlyOnceCommittedAndATestValueComesFirst) {
  IntShellRemoteConfig& hour = config->MvChangeDayHour;
  const int before = hour.Value();
  EXPECT_TRUE(hour.TryParse("23"));
  // False also means that nothing changed. The repeated 23 logs nothing, which is why the four
  // invalid texts account for all four warnings.
  EXPECT_FALSE(hour.TryParse("23"));
  for (const char* invalid : {"24", "-1", "7.0", ""}) EXPECT_FALSE(hour.TryParse(invalid)) << invalid;
  EXPECT_EQ(logged.warnings.size(), 4);
  EXPECT_EQ(hour.Value(), before);

  hour.SetTestValue("9");
  EXPECT_THROW(hour.SetTestValue("99"), ParseRemoteDataException);
  // This commits the 23 parsed earlier, but the test value 9 hides it until it is removed. The
  // refused 99 has not displaced the 9.
  EXPECT_TRUE(hour.UpdateState());
  EXPECT_EQ(hour.Value(), 9);
  hour.RemoveTestValue();
  EXPECT_EQ(hour.Value(), 23);
}

TEST_F(RemoteConfigs, GoodValuesAreKeptAcrossARestartAndABadOneChangesNothing) {
  const auto oldDocument = config->MvDailyOrderPizzaCount.Data();
  // The broken document costs only itself: one warning is logged, its old document stays, and the
  // other three values are committed in a single change.
  Fetch({{"MvHintCost", 37},
         {"MvChurnPrediction", "TRUE"},
         {"MvEcpmMultiplier", 0.5},
         {"MvDailyOrderPizzaCount", "{\"min\":"}});
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(config->MvDailyOrderPizzaCount.Data(), oldDocument);
  EXPECT_THAT(logged.warnings, ElementsAre(StartsWith("ExceptionRemoteConfigManager JsonShellRemoteConfig")));

  Restart();
  EXPECT_EQ(config->MvHintCost.Value(), 37);
  EXPECT_TRUE(config->MvChurnPrediction.Value());
  EXPECT_EQ(config->MvEcpmMultiplier.Value(), 0.5f);
  EXPECT_FALSE(frame::Storage::HasKey("MvMaxCombo")) << "A stored default would outlive the next release's tuning.";
}

TEST_F(RemoteConfigs, NothingNewRaisesNoEventUnlessForcedButLateSubscribersAreCalled) {
  int calls = 0;
  config->SubscribeEventUpdateChangeStateValuesEvent(*config, [&] { ++calls; });
  Fetch({});
  // Before any pass, subscribing calls nothing, and a fetch without news raises no event.
  EXPECT_EQ(calls, 0);
  // A pass has now taken place, so a late subscriber is called at once.
  config->SubscribeEventUpdateChangeStateValuesEvent(*config, [&] { ++calls; });
  EXPECT_EQ(calls, 1);

  // The flag raises the event without any news, once for each of the two subscribers, which takes
  // the count from 1 to 3. The pass then clears it.
  frame::Prefs::Instance().SetIsForceUpdateRcState(true);
  Fetch({});
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(frame::Prefs::Instance().IsForceUpdateRcState());
}

TEST_F(RemoteConfigs, ADocumentIsDownloadedOncePerFileNameAndOnlyAValidOneIsKept) {
  web = {{"https://a.test/five.json", R"({"min":1,"max":5})"}, {"https://a.test/bad.json", R"({"min":0})"}};
  // The second address has the file name of the first and is not downloaded again. The third is
  // downloaded but refused, and the last asks for too new a build to be downloaded at all. The
  // document with 5 stays throughout.
  for (const char* url : {"https://a.test/five.json", "https://b.test/five.json?v=1.2", "https://a.test/bad.json",
                          "https://a.test/future.json?version=999999"}) {
    Fetch({{"MvDailyOrderPizzaCount", url}});
    EXPECT_EQ(MostPizzas(), 5) << url;
  }
  Restart();
  EXPECT_EQ(MostPizzas(), 5);
  EXPECT_THAT(downloads, ElementsAre("https://a.test/five.json", "https://a.test/bad.json"));
}

TEST_F(RemoteConfigs, ADocumentSharingAnotherParametersFileNameIsStillDownloaded) {
  web = {{"https://a.test/orders.json", R"({"min":1,"max":5})"},
         {"https://b.test/orders.json", R"({"star_1":0,"star_2":0,"star_3":100})"}};
  Fetch({{"MvDailyOrderPizzaCount", "https://a.test/orders.json"}});
  // The file name is already known from the pizza count, but the weights need a document of their
  // own. Its weight of 100 for three stars, with the others 0, becomes a share of 1.
  Fetch({{"MvDailyOrderPizzaCount", "https://a.test/orders.json"},
         {"MvDailyOrderComplWeight", "https://b.test/orders.json"}});
  EXPECT_EQ(MostPizzas(), 5);
  EXPECT_FLOAT_EQ(config->MvDailyOrderComplWeight.Data()->Values()[2], 1)
      << "Its new address came with its old document.";
  Restart();
  EXPECT_FLOAT_EQ(config->MvDailyOrderComplWeight.Data()->Values()[2], 1);
  EXPECT_THAT(downloads, ElementsAre("https://a.test/orders.json", "https://b.test/orders.json"));
}

// The next fetch, at the next resume, activates nothing new, yet owes the pass that the failure cut short.
TEST_F(RemoteConfigs, AFailedDownloadCommitsNothingAndIsTriedAgainAtTheNextFetch) {
  const std::vector<Json::Member> values = {{"MvHintCost", 37}, {"MvDailyOrderPizzaCount", "https://a.test/six.json"}};
  Fetch(values);
  EXPECT_EQ(changes, 0);
  // The failure holds back the whole pass, even the plain number that needed no download.
  EXPECT_NE(config->MvHintCost.Value(), 37);
  EXPECT_THAT(logged.errors, IsEmpty());
  EXPECT_THAT(logged.warnings, ElementsAre(StartsWith("The remote configuration waits for the next fetch")));

  web["https://a.test/six.json"] = R"({"min":1,"max":6})";
  Fetch(values);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(config->MvHintCost.Value(), 37);
  EXPECT_EQ(MostPizzas(), 6);
  Fetch(values);
  EXPECT_EQ(changes, 1) << "The pass was owed once.";
}

TEST(UrlRemoteConfig, RefusesDocumentsForNewerBuilds) {
  // The build is 120, and an equal version is still allowed. The escape %31 is the digit 1, so
  // "%3121" reads as 121 and is refused. The Android version decides when version is 0, but not
  // when it is 100. A version that is no number sets no limit.
  const std::pair<const char*, bool> cases[] = {
      {"", true},
      {"?version=120", true},
      {"?x=1&version=%3121", false},
      {"?version=0&version_android=130", false},
      {"?version=100&version_android=130", true},
      {"?version=new", true},
  };
  for (const auto& [query, allowed] : cases) {
    EXPECT_EQ(UrlRemoteConfig(120).IsAvailableForDownload(std::string("https://a.test/d.json") + query), allowed)
        << query;
  }
}

}  // namespace
}  // namespace morvane::remote
