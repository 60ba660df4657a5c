/*
 * Runs the platform's services on throwaway folders and reads back what they leave on disk. It
 * covers a start that must be refused, an event log that has reached its size limit, and a process
 * that dies by a signal.
 */
#include "platform/services.h"

#include <csignal>

#include "engine/task/worker.h"
#include "platform/analytics/crash_trap.h"
#include "platform/analytics/report_log.h"
#include "support/temp_folder.h"

namespace morvane::platform {
namespace {

using ::testing::HasSubstr;

TEST(Services, AnUnusableFolderOrSettingsFileIsRefused) {
  const test::TempFolder folder;
  files::Write(folder / "settings.json", R"({"deep_link_password": )");
  EXPECT_THROW(OpenServices(folder.Path()), std::runtime_error);
  EXPECT_THROW(OpenServices(folder / "settings.json"), std::runtime_error);
}

TEST(Services, ALongLogIsSetAside) {
  const test::TempFolder folder;
  OpenServices(folder.Path());
  files::Write(folder / "analytics/events.jsonl", std::string(ReportLog::kRotationBytes, '\n'));
  ReportLog("events").Add("event", "fresh");
  // The log is written on a worker, so the files are read only once that is idle.
  worker::WaitUntilIdle();

  EXPECT_EQ(Json::Parse(*files::Read(folder / "analytics/events.jsonl"))["name"].Text(), "fresh");
  EXPECT_EQ(std::filesystem::file_size(folder / "analytics/events.1.jsonl"), ReportLog::kRotationBytes);
  EXPECT_LT(std::filesystem::file_size(folder / "analytics/events.jsonl"), 100);
}

TEST(Services, ACrashLeavesAReportAndStillEndsTheProcess) {
  const test::TempFolder folder;
  const auto crash = [&] {
    TrapCrashes(folder / "crashes.jsonl");
    std::raise(SIGABRT);
  };
  // The body runs in a child process: the trap is never set in this one, while the report lands on
  // the disk they share.
  EXPECT_EXIT(crash(), ::testing::KilledBySignal(SIGABRT), "");
  EXPECT_THAT(files::Read(folder / "crashes.jsonl").value_or(""), HasSubstr(R"("kind":"crash","name":"SIGABRT")"));
}

}  // namespace
}  // namespace morvane::platform
