/*
 * Checks that the store survives restarts, a kill, failed writes and damage. Values that were Set
 * outlast a kill once Commit, which stands for the end of a frame, has run. Restart opens the same
 * folder again, as a new run would, and a start on a good file also puts a copy by, from which a
 * damaged store is brought back.
 */
#include "engine/io/preferences.h"

#include <sys/resource.h>

#include <csignal>

#include "engine/core/log.h"
#include "support/temp_folder.h"

namespace morvane {
namespace {

using preferences::Value;

class Preferences : public testing::Test {
 protected:
  Preferences() { Restart(); }
  ~Preferences() override { preferences::Close(); }

  void Restart() { preferences::Open(folder.Path()); }

  static std::optional<Value> Held(std::string_view key) {
    const Value* value = preferences::Find(key);
    return value ? std::optional(*value) : std::nullopt;
  }

  test::TempFolder folder;
  const files::Path file = folder / "preferences.db";
};

TEST_F(Preferences, KeepTheirTypesOverARestart) {
  // "007" must come back as text and 2.0 as a real number, and the quote in the last key is plain
  // data. The length 4 counts two bytes of я, the zero byte and b.
  const std::map<std::string, Value> values{
      {"int", -5}, {"real", 2.0}, {"digits", "007"}, {"empty", ""}, {"'); DROP TABLE--", std::string("я\0b", 4)}};
  for (const auto& [key, value] : values) preferences::Set(key, value);
  preferences::Set("gone", 1);
  preferences::Commit();
  preferences::Delete("gone");

  Restart();
  for (const auto& [key, value] : values) EXPECT_EQ(Held(key), value) << key;
  EXPECT_FALSE(Held("gone"));
}

TEST_F(Preferences, AKillKeepsWholeFramesOnly) {
  // The death test runs its body in a child process, which opens the store for itself.
  preferences::Close();
  const auto buyTwiceAndDie = [&] {
    Restart();
    preferences::Set("coins", 70);
    preferences::Set("hints", 1);
    preferences::Commit();
    preferences::Set("coins", 40);
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(buyTwiceAndDie(), testing::KilledBySignal(SIGKILL), "");

  Restart();
  EXPECT_EQ(Held("coins"), Value(70));
  EXPECT_EQ(Held("hints"), Value(1));
}

TEST_F(Preferences, AFailedWriteIsLoggedOnceAndRetried) {
  const log::Capture log;
  const auto runFrames = [] {
    for (int frame = 0; frame < 200; ++frame) preferences::Commit();
  };
  // A limit on the size of files stands in for a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit roomy;
  getrlimit(RLIMIT_FSIZE, &roomy);
  // Only the soft limit drops to 0; with the hard one unchanged the process may raise it again.
  // With the signal ignored, a write fails with an error instead of ending the process.
  const rlimit full{0, roomy.rlim_max};
  setrlimit(RLIMIT_FSIZE, &full);
  preferences::Set("coins", 70);
  runFrames();
  setrlimit(RLIMIT_FSIZE, &roomy);
  EXPECT_EQ(log.warnings.size(), 1u);

  runFrames();
  const test::TempFolder copy;
  // Copied while the store is still open, so the value must have been written by a retry and not
  // by closing.
  std::filesystem::copy(folder.Path(), copy.Path());
  preferences::Open(copy.Path());
  EXPECT_EQ(Held("coins"), Value(70));
}

TEST_F(Preferences, ADamagedStoreIsSetAsideAndTheLastGoodStartComesBack) {
  preferences::Set("coins", 70);
  // This start copies the store with 70; the 71 comes after it and is lost with the damage.
  Restart();
  preferences::Set("coins", 71);
  preferences::Close();
  const std::string good = files::Read(file).value();

  int number = 0;
  for (const std::string& damaged : {std::string(5000, 'x'), good.substr(0, good.size() / 2), std::string()}) {
    const log::Capture log;
    files::Write(file, damaged);
    Restart();
    EXPECT_EQ(Held("coins"), Value(70));
    EXPECT_EQ(files::Read(folder / fmt::format("preferences.db.damaged-{}", ++number)), damaged);
    EXPECT_EQ(log.warnings.size(), 1u);
    preferences::Close();
  }
}

TEST_F(Preferences, StartFreshWhenTheCopyIsDamagedToo) {
  const log::Capture log;
  preferences::Close();
  files::Write(file, "rubbish");
  files::Write(folder / "preferences.backup.db", "more rubbish");
  Restart();
  // With both files unreadable the store starts empty, but it still takes and keeps new values.
  preferences::Set("coins", 5);
  Restart();
  EXPECT_EQ(Held("coins"), Value(5));
  EXPECT_EQ(files::Read(folder / "preferences.db.damaged-1"), "rubbish");
}

}  // namespace
}  // namespace morvane
