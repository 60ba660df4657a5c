/*
 * Sends reports through the analytics managers and compares what each backend wrote to its own
 * file in a temporary folder. A test starts the backends it needs, sends its reports, runs frames
 * with Drain and only then reads the files through Sent or Lines. Reports wait in queues until
 * frames run, so reading before Drain would miss them. The expected texts hold the name, then the
 * parameters' values in order.
 */
#include "analytics/attribution/attribution_manager.h"
#include "analytics/core/analytics_helper_manager.h"
#include "analytics/core/analytics_manager.h"
#include "analytics/core/report.h"
#include "analytics/reports/economy_reports.h"
#include "analytics/reports/lifecycle_reports.h"
#include "analytics/reports/resource_items.h"
#include "economy/piggy_bank/piggy_bank_reports.h"
#include "engine/io/json.h"
#include "engine/util/enums.h"
#include "engine/util/strings.h"
#include "frame/storage/game_settings.h"
#include "platform/services.h"
#include "remote/backend/backend_manager.h"
#include "support/frames.h"
#include "support/fresh_stores.h"

namespace morvane::analytics {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Analytics : public test::FreshStores {
 protected:
  // The body runs after the members are built, so the folder of services exists by now although it
  // is declared last.
  Analytics() { platform::OpenServices(services.Path()); }

  // At most one line goes out in a frame, over all backends together, so the number of frames
  // limits how many reports one call can flush.
  static void Drain() { test::RunFramesWithWorkers(200); }
  static void StartEventsBackend() { remote::BackendManager::Instance().Start(); }

  static AttributionManager& StartAttribution() {
    // Static, so that the breaker outlives this call and whatever is spawned here can go on
    // referring to it.
    static frame::BreakerHelper breaker(0);
    auto& attribution = world::Root().AddChild<AttributionManager>("Attribution");
    Spawn(attribution, attribution.AwakeCall(breaker));
    return attribution;
  }

  std::vector<Json> Lines(const std::string& backend) const {
    std::vector<Json> lines;
    // A backend that has written nothing may have no file yet; that counts as no lines and not as
    // an error, which lets tests expect an empty list.
    const std::string text = files::Read(services / "analytics" / (backend + ".jsonl")).value_or("");
    for (const std::string& line : strings::SplitNonEmpty(text, '\n')) lines.push_back(Json::Parse(line));
    return lines;
  }

  // Each line of that kind as its name and its parameters' values, joined by spaces.
  std::vector<std::string> Sent(const std::string& backend, std::string_view kind = "event") const {
    std::vector<std::string> sent;
    for (const Json& line : Lines(backend)) {
      if (line["kind"].Text() != kind) continue;
      sent.push_back(line["name"].Text());
      for (const Json& value : line["params"]) sent.back() += " " + value.Text();
    }
    return sent;
  }

  test::TempFolder services;
};

TEST_F(Analytics, ReportsReachOnlyTheBackendsOfTheirMaskOneAFrame) {
  StartEventsBackend();
  StartAttribution();
  Report("all", {{"share", 0.5}, {"count", 3}, {"ok", true}});
  Report("new_install");
  Report("two", {}, SendType::EventsAnalytics | SendType::DesignAnalytics);
  // The mask names the attribution backend, yet the report turns up nowhere: that backend takes
  // new_install but neither this name nor "all".
  Report("not_whitelisted", {}, SendType::AttributionAnalytics);
  Drain();

  // The boolean arrives as the text "True". The design backend gets the bare name, without
  // parameters.
  EXPECT_THAT(Sent("events"), ElementsAre("all 0.5 3 True", "new_install", "two"));
  EXPECT_THAT(Sent("profile"), ElementsAre("all 0.5 3 True", "new_install"));
  EXPECT_THAT(Sent("design"), ElementsAre("all", "new_install", "two"));
  EXPECT_THAT(Sent("attribution"), ElementsAre("new_install"));

  // One set serves all four backends, so a frame number that comes twice fails the test even when
  // the two lines belong to different backends.
  std::set<int> frames;
  for (const char* backend : {"events", "profile", "design", "attribution"}) {
    for (const Json& line : Lines(backend)) {
      EXPECT_TRUE(frames.insert(line["frame"].Int()).second) << line.Dump();
      if (!line["params"].Has("share")) continue;
      // Only the events backend keeps a fraction as a number; a whole number is text in every
      // backend that gets it. Design lines have no "share" and were skipped above.
      EXPECT_EQ(line["params"]["share"].IsNumber(), backend == std::string_view("events"));
      EXPECT_TRUE(line["params"]["count"].IsText());
    }
  }
}

TEST_F(Analytics, ABackendThatIsNotReadyKeepsItsReportsAndDelaysNoOther) {
  Report("first");
  Report("second");
  Drain();
  EXPECT_THAT(Sent("events"), IsEmpty());
  EXPECT_THAT(Sent("profile"), ElementsAre("first", "second"));

  // Starting late loses nothing: the two reports held back so far arrive now, in the order they
  // were sent.
  StartEventsBackend();
  Drain();
  EXPECT_THAT(Sent("events"), ElementsAre("first", "second"));
}

TEST_F(Analytics, AFaultIsReportedOnceAndItsReportCausesNoOther) {
  struct BrokenClient : platform::DesignAnalyticsClient {
    // Throws at each design event, so the error's own report must not set off a further one; the
    // list below holds a single line for this fault.
    void NewDesignEvent(std::string_view) override { throw std::runtime_error(""); }
    void NewResourceEvent(const platform::ResourceEvent&) override {}
  };
  platform::Analytics().design = std::make_unique<BrokenClient>();
  // The empty price is left out and reported as a fault, while the rest of the sale still goes out
  // as "sale level". The fault comes first in the list because it arises while the report is being
  // put together.
  Report("sale", {{"price", ""}, {"from", "level"}});
  // An item without a function to call is refused when it is queued, under the name "SendItem is
  // null".
  AnalyticsHelperManager::Instance().Enqueue({.type = SendType::ProfileAnalytics, .send = {}});
  Drain();
  EXPECT_THAT(Sent("profile"),
              ElementsAre("handled_error_info AnalyticsData.AddOrChangeValue price null", "sale level",
                          "handled_error_info AnalyticsHelperManager.Enqueue SendItem is null",
                          "handled_error_info SendItem.SendAction std::runtime_error True sale DesignAnalytics"));
}

TEST_F(Analytics, AFlowIsBookedInEachOfItsCurrencies) {
  for (const ResourceType type : EnumValues<ResourceType>()) {
    // One coins entry for each type but Ignore: a second would count the coins twice, and none
    // would lose them.
    EXPECT_EQ(std::ranges::count(ResourceItems(type), ResourceItem::CoinsCurrency, &ResourceItem::Currency),
              type == ResourceType::Ignore ? 0 : 1)
        << EnumName(type);
  }

  ResourceFlowReportEvent::Send(ResourceType::HintTv, 5);
  // The extra name replaces the item in the Revenue line only; CoinsActual still says "shop".
  ResourceFlowReportEvent::Send(ResourceType::PurchaseShop, 9, "box");
  // For the design backend the sign becomes the word Sink and the amount 30, while the profile
  // backend keeps -30.
  ResourceFlowReportEvent::Send(ResourceType::SinkCoinsHint, -30);
  Drain();
  EXPECT_THAT(Sent("design", "resource"),
              ElementsAre("CoreGameplay Source 5 rewarded_ads hint_tv", "Revenue Source 5 rewarded_ads hint_tv",
                          "CoinsActual Source 5 core_gameplay hint_tv", "CoinsActual Source 9 purchase shop",
                          "Revenue Source 9 purchase box", "CoinsActual Sink 30 sink_resources hint"));
  EXPECT_THAT(Sent("profile"),
              ElementsAre("earn_virtual_currency hint_tv 5 morvane_coins", "coins_received 5 core_gameplay hint_tv",
                          "earn_virtual_currency shop 9 morvane_coins", "coins_received 9 purchase shop",
                          "spend_virtual_currency hint -30 morvane_coins", "coins_received -30 sink_resources hint"));
}

TEST_F(Analytics, MilestonesAreReportedOnce) {
  StartEventsBackend();
  for (const int spent : {90, 500, 600}) {
    SpendCoinsReportEvent::Send(spent, frame::GameSettings::Instance().LocaleData.CoinsData);
  }
  // The 5 comes twice and is reported once; 4 and 6 are no milestones.
  for (const int sessions : {4, 5, 5, 6}) SessionsCountReportEvent::Send(sessions);
  // The clock stands at 0, 1.2, 3.2 and again 3.2 days. The last parameter is the whole days
  // passed, so the jump to day 3 reports both the second and the third milestone with a 3, and the
  // last call adds nothing.
  for (const double daysAway : {0.0, 1.2, 2.0, 0.0}) {
    Clock::Advance(TimeSpan::FromDays(daysAway));
    RetentionReportEvent::Send();
  }
  Drain();
  EXPECT_THAT(Sent("events"), ElementsAre("spent_coins_100", "spent_coins_500", "sessions_count_5", "Retention_1 0 1",
                                          "Retention_2 1 3", "Retention_3 2 3"));
}

TEST_F(Analytics, TheSourceOfTheInstallIsTakenFromTheFirstUsableAnswer) {
  AttributionManager& attribution = StartAttribution();
  // The first answer is no JSON and the second lacks af_status. Neither sets a source, so "no
  // status" never shows among the properties, and the third answer can still turn "unknown" into
  // "radio".
  attribution.OnConversionDataSuccess("oops");
  attribution.OnConversionDataSuccess(R"({"media_source":"no status"})");
  attribution.OnConversionDataSuccess(R"({"af_status":"Non-organic","media_source":"radio","agency":""})");
  Drain();
  EXPECT_THAT(Sent("profile", "property"),
              ElementsAre("media_source unknown", "campaign empty", "agency adMediation", "media_source radio"));
  EXPECT_THAT(Sent("design"), ElementsAre("conversion_data_success_error"));
}

// The piggy bank's reports know the piggy bank only by the plain values that they are given.
TEST_F(Analytics, ThePiggyBanksReportsTellItsReadinessFromItsStep) {
  const economy::PiggyBankReportState filling{.hasStep = true,
                                              .progressType = "Gold",
                                              .isIap = true,
                                              .coins = 50,
                                              .openCoins = 100,
                                              .maxCoins = 300,
                                              .secondsToRefresh = 7300};
  // The coins decide the step against openCoins 100 and maxCoins 300: 50 is not enough, 150 is
  // ready and 300 is full.
  economy::PiggyBankReportState ready = filling, full = filling;
  ready.coins = 150;
  full.coins = 300;
  // The last state leaves all but isIap at its default, and it is reported as rewarded even though
  // isIap is set.
  for (const economy::PiggyBankReportState& state :
       {filling, ready, full, economy::PiggyBankReportState{.isIap = true}}) {
    economy::PiggyBankKitchenDialogShowReportEvent::Send(state);
  }
  // The 7300 seconds to the refresh are reported in whole hours, as "2h".
  economy::OpenPiggyBankReportEvent::Send(economy::OpenPiggyBankReportType::IapSuccess,
                                          economy::OpenPiggyBankPlacement::Shop, full);
  economy::PiggyBankIsOverfilledReportEvent::Send("Gold", "piggy.gold");
  Drain();
  EXPECT_THAT(Sent("profile"),
              ElementsAre("piggy_bank_kitchen_dialog_show not_enough_to_buy IAP",
                          "piggy_bank_kitchen_dialog_show ready_to_buy IAP", "piggy_bank_kitchen_dialog_show full IAP",
                          "piggy_bank_kitchen_dialog_show ready_to_buy rewarded",
                          "open_piggy_bank success 2h shop full Gold 300", "piggy_bank_is_overfilled piggy.gold Gold"));
}

}  // namespace
}  // namespace morvane::analytics
