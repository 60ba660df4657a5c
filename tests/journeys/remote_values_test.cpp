/*
 * Checks which remote values stay stored through a resume and an offline restart, and how often
 * each report is sent over two launches of one install.
 */
#include "engine/util/strings.h"
#include "support/http_server.h"
#include "support/player.h"

namespace morvane::test {
namespace {

TEST(RemoteValuesJourney, AResumeBringsNewValuesWhichOutlastTheNetwork) {
  const std::string oldDocument = R"({"min":1,"max":2})";
  HttpServer server;
  Player player;
  player.SetSetting("remote_config_url", server.Serve("/config", R"({"MvDailyOrderPizzaCount":)" + oldDocument + "}"));
  // The first document must be stored before the server's answer changes, or there would be no old
  // value to keep.
  player.WaitUntil("the first fetch", [&] { return !player.Pref("MvDailyOrderPizzaCount").IsNull(); });

  // Here min 3 exceeds max 2, so the stored 1 to 2 range must survive, while the hint cost from
  // the same answer is still taken.
  server.Serve("/config", R"({"MvHintCost":37,"MvDailyOrderPizzaCount":{"min":3,"max":2}})");
  player.StayAway(5);
  player.Wait(1);
  EXPECT_EQ(player.Pref("MvHintCost").Text(), "37");
  EXPECT_EQ(player.Pref("MvDailyOrderPizzaCount").Text(), oldDocument);

  player.launch.offline = true;
  player.Restart();
  player.Wait(1);
  EXPECT_EQ(player.Pref("MvHintCost").Text(), "37");
  // One request for the first fetch and one for the resume; the offline restart adds none.
  EXPECT_EQ(server.Requests().size(), 2);
  const auto isWarning = [](const std::string& line) {
    return strings::Contains(line, "ExceptionRemoteConfigManager");
  };
  EXPECT_EQ(std::ranges::count_if(strings::Split(player.Log(), '\n'), isWarning), 1);
}

TEST(RemoteValuesJourney, EveryStartIsReportedAndTheInstallOnce) {
  Player player({.locale = "de"});
  player.SetPref("_firstLoading", 0);
  player.SetRemote("MvChurnPrediction", true);
  player.Wait(10);
  // 86460 seconds, one minute over a day, so the second launch counts as a next-day return.
  player.Restart(24 * 3600 + 60);
  player.Wait(10);

  // Totals over both launches: 2 means once per start, 1 once per install or return, 0 not at all.
  const std::pair<const char*, size_t> expected[] = {
      {"application_version", 2}, {"am_device_id", 2}, {"churn_prediction", 2}, {"new_install", 1},
      {"device_info", 1},         {"Retention_1", 1},  {"spend_prediction", 0}, {"handled_error_info", 0}};
  for (const auto& [name, count] : expected) EXPECT_EQ(player.Reports(name).size(), count) << name;
  EXPECT_EQ(player.Reports("locale").at(0)["value"].Text(), "German");
  EXPECT_EQ(player.Reports("am_device_id").front(), player.Reports("am_device_id").back());
}

}  // namespace
}  // namespace morvane::test
