#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>

#include "engine/io/files.h"
#include "engine/util/strings.h"
#include "support/harvest_event.h"
#include "support/player.h"

// The disk fills up at each write in turn over a stretch of play: a write to the store or to any other file, the
// first one that finds no room taking half of what it was given. The store must open whole afterwards, with every level
// and coin of its last good commit, and the game must start and play. A disk that has room again must get all that
// waited, without a restart.
namespace morvane::test {
namespace {

constexpr uint32_t kSeed = 1229;
// How many of the writes the tests fail; tools/runs/full-disk fails each in turn.
constexpr size_t kTriedWrites = 4;
// A disk that has room again after this many failed writes.
constexpr int kBriefly = 3;

bool TriesEveryWrite() { return std::getenv("MORVANE_EVERY_WRITE") != nullptr; }

// tools/runs/full-disk shares the writes among side-by-side runs: MORVANE_EVERY_WRITE=K/N tries the writes K, K+N,
// K+2N... (from 1), and any other value tries all of them.
std::pair<int, int> ShareOfTheWrites() {
  const char* asked = std::getenv("MORVANE_EVERY_WRITE");
  int share = 1, shares = 1;
  if (asked && std::sscanf(asked, "%d/%d", &share, &shares) == 2 && shares > 0 && share >= 1 && share <= shares) {
    return {share, shares};
  }
  return {1, 1};
}

// What the store holds of the player's progress.
struct Stored {
  Json level;
  Json coins;
  // The items found in a running weekly event.
  Json found;
  bool operator==(const Stored&) const = default;
};

Stored Committed(const GameFolders& folders) {
  return {folders.Pref("_currentLevelEn"), folders.Pref("_hint"),
          folders.Pref("_currentObjectsFoundWeeklyEventsState")};
}

// Every key and value.
std::map<std::string, std::string> Everything(const GameFolders& folders) {
  std::map<std::string, std::string> everything;
  for (const std::string& key : folders.PrefKeys()) everything[key] = folders.Pref(key).Dump();
  return everything;
}

std::ostream& operator<<(std::ostream& out, const Stored& stored) {
  return out << "level " << stored.level.Dump() << ", coins " << stored.coins.Dump() << ", items found "
             << stored.found.Dump();
}

// What the store held after each step of the stretch, and how many writes the game had made by then.
struct Step {
  int writes = 0;
  Stored stored;
};

// The counted stretch: its steps, and all that the store held when it had quit.
struct Stretch {
  std::vector<Step> steps;
  std::map<std::string, std::string> saved;
};

// The stretch: a start, a level finished and two words of the next. The game is left running.
std::vector<Step> PlayTheStretch(Player& player) {
  std::vector<Step> steps;
  const auto note = [&] { steps.push_back({player.Do("stats")["writes"].Int(), Committed(player)}); };
  player.PlayOnward();
  note();
  player.SolveLevel();
  note();
  player.PlayOnward();
  note();
  for (int word = 0; word < 2; ++word) {
    player.Trace(player.UnsolvedWords().front());
    player.Wait(1);
    note();
  }
  return steps;
}

// A player three levels in.
void ThreeLevelsIn(Player& player) {
  for (int level = 0; level < 3; ++level) player.SolveLevel();
}

// A player on the Saturday of a running weekly event, with pieces of a postcard and trains: the stretch finds items and
// writes the event's, the book's and the trains' stores between the others.
void OnAnEvent(Player& player) {
  player.launch.clock = "2026-03-07T12:00:00";
  SetUpTheHarvest(player, 1, 6);
  PlayUntilTheHarvestRuns(player);
  // The next start places the event's items and offers the book's reward of the day: the stretch starts after them.
  player.Quit();
  player.PlayOnward();
}

struct Start {
  const char* name;
  void (*play)(Player&);

  friend void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }
};

// A player who has played to one of the starts, and quit.
class FullDisk : public testing::TestWithParam<Start> {
 protected:
  static void TearDownTestSuite() { players.clear(); }

  static Player& Saved() {
    std::unique_ptr<Player>& player = players[GetParam().name];
    if (!player) {
      player = std::make_unique<Player>(Launch{.offline = true});
      GetParam().play(*player);
      player->PlayOnward();
      player->Quit();
    }
    return *player;
  }

  // Another device with a copy of the saved player's folders.
  static std::unique_ptr<Player> CopyOfTheSaved() {
    const Player& saved = Saved();
    auto player = std::make_unique<Player>(saved.launch);
    constexpr auto kOptions =
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing;
    std::filesystem::copy(saved.DataFolder(), player->DataFolder(), kOptions);
    if (std::filesystem::exists(saved.ServicesFolder())) {
      std::filesystem::copy(saved.ServicesFolder(), player->ServicesFolder(), kOptions);
    }
    return player;
  }

  // The writes to fail first: a seeded few, always with the first and the last, or every one.
  static std::vector<int> WritesToFail(int writes) {
    std::vector<int> all(writes);
    std::iota(all.begin(), all.end(), 1);
    if (TriesEveryWrite()) {
      const auto [share, shares] = ShareOfTheWrites();
      std::erase_if(all, [&](int write) { return (write - share) % shares != 0; });
      return all;
    }
    if (all.size() <= kTriedWrites) return all;
    std::mt19937 random(kSeed);
    std::shuffle(all.begin() + 1, all.end() - 1, random);
    all.erase(all.begin() + kTriedWrites - 1, all.end() - 1);
    return all;
  }

  // The counted stretch, on a disk with room.
  static const Stretch& Counted() {
    std::optional<Stretch>& stretch = stretches[GetParam().name];
    if (!stretch) {
      const std::unique_ptr<Player> player = CopyOfTheSaved();
      stretch = Stretch{PlayTheStretch(*player)};
      player->Wait(2);
      player->Quit();
      stretch->saved = Everything(*player);
    }
    return *stretch;
  }

  // The game opens its store whole, then plays on and keeps what it plays, on a disk with room. What it holds is
  // looked at before any window of the start is taken, as a gift of a reached event step waits for the next start.
  static void ExpectItStartsWholeAndPlays(Player& player, const Stored& expected) {
    player.launch.fullDisk = 0;
    player.Wait(1);
    EXPECT_EQ(Committed(player), expected);
    player.PlayOnward();
    EXPECT_EQ(player.LevelNumber(), expected.level.Int());
    player.SolveLevel();
    player.PlayOnward();
    EXPECT_EQ(player.Pref("_currentLevelEn").Int(), expected.level.Int() + 1);
    EXPECT_THAT(player.Log(), testing::Not(testing::HasSubstr("is damaged")));
    for (const auto& file : std::filesystem::directory_iterator(player.DataFolder())) {
      EXPECT_THAT(file.path().filename().string(), testing::Not(testing::HasSubstr("damaged")));
    }
  }

  static std::map<std::string, std::unique_ptr<Player>> players;
  static std::map<std::string, std::optional<Stretch>> stretches;
};

std::map<std::string, std::unique_ptr<Player>> FullDisk::players;
std::map<std::string, std::optional<Stretch>> FullDisk::stretches;

TEST_P(FullDisk, WhicheverWriteFindsTheDiskFullTheStoreOpensWholeAsOfItsLastGoodCommit) {
  const std::vector<Step>& counted = Counted().steps;
  ASSERT_GT(counted.back().writes, counted.front().writes) << "The stretch writes nothing.";
  for (const int first : WritesToFail(counted.back().writes)) {
    SCOPED_TRACE(fmt::format("the disk full from write {} of {}", first, counted.back().writes));
    const std::unique_ptr<Player> player = CopyOfTheSaved();
    player->launch.fullDisk = first;
    PlayTheStretch(*player);
    const Stored committed = Committed(*player);
    player->Kill();

    // It holds all that was committed before the failing write, and at most what came until the step after it.
    const auto before = std::ranges::find_if(counted, [&](const Step& step) { return step.writes >= first; });
    const Stored& older = before == counted.begin() ? Committed(Saved()) : std::prev(before)->stored;
    const Stored& newer = before == counted.end() ? counted.back().stored : before->stored;
    EXPECT_LE(older.level.Int(), committed.level.Int());
    EXPECT_LE(committed.level.Int(), newer.level.Int());
    if (older == newer) EXPECT_EQ(committed, older);
    ExpectItStartsWholeAndPlays(*player, committed);
  }
}

TEST_P(FullDisk, ADiskThatHasRoomAgainGetsAllThatWaitedWithoutARestart) {
  const std::vector<Step>& counted = Counted().steps;
  for (const int first : WritesToFail(counted.back().writes)) {
    SCOPED_TRACE(fmt::format("no room for writes {} to {}", first, first + kBriefly - 1));
    const std::unique_ptr<Player> player = CopyOfTheSaved();
    player->launch.fullDisk = first;
    player->launch.fullDiskFor = kBriefly;
    PlayTheStretch(*player);
    // The retries come a second apart.
    player->Wait(2);
    EXPECT_EQ(Committed(*player), counted.back().stored);
    player->Quit();
    // Each value that waited for room is saved.
    std::vector<std::string> differing;
    const std::map<std::string, std::string> saved = Everything(*player);
    for (const auto& [key, value] : Counted().saved) {
      if (!saved.contains(key) || saved.at(key) != value) differing.push_back(key);
    }
    for (const auto& [key, value] : saved) {
      if (!Counted().saved.contains(key)) differing.push_back(key);
    }
    EXPECT_THAT(differing, testing::IsEmpty());
    // A report cut short by the full disk stays a line of its own, and the next ones are whole.
    for (const auto& file : std::filesystem::directory_iterator(player->ServicesFolder() / "analytics")) {
      if (file.path().extension() != ".jsonl") continue;
      for (const std::string& line : strings::SplitNonEmpty(files::Read(file.path()).value_or(""), '\n')) {
        if (Json::TryParse(line)) continue;
        // Each report begins with its frame.
        const size_t second = line.find(R"({"frame":)", 1);
        EXPECT_EQ(second, std::string::npos) << file.path().filename() << " runs a report into one cut short: " << line;
      }
    }
    ExpectItStartsWholeAndPlays(*player, counted.back().stored);
  }
}

INSTANTIATE_TEST_SUITE_P(FromEachStart, FullDisk,
                         testing::Values(Start{"ThreeLevelsIn", ThreeLevelsIn}, Start{"OnAnEvent", OnAnEvent}),
                         [](const testing::TestParamInfo<Start>& info) { return std::string(info.param.name); });

// The friends network's session is a file of the services folder: a sign-in that cannot write it is refused, rather
// than given with its coins and lost at the next start.
TEST(NoRoom, ASignInThatCannotBeKeptIsRefusedWithoutItsCoins) {
  Player player({.offline = true});
  player.SetRemote("MvFirstSocialNetworkAuthorizationLvl", 0);
  player.SetRemote("MvNextLevelSocialNetworkAuthorizationLvl",
                   Json::Parse(R"({"country": "*", "town": "*", "level": "*"})"));
  player.SetRemote("MvCountMoneyInSocial", 77);
  // A file where the session's folder would go.
  ASSERT_TRUE(files::Write(player.ServicesFolder() / "social", ""));
  player.SolveLevel();
  player.WaitForWindow("FinalLevelDialog");
  player.Tap("FinalLevelDialog/Panel/Frame/Paper/Primary");
  player.WaitForWindow("SocialLoginDialog");
  player.Wait(1);
  const int coins = player.Pref("_hint").Int(0);
  player.Tap("SocialLoginDialog/Panel/Frame/Paper/Primary");
  player.Wait(2);
  EXPECT_EQ(player.Pref("_hint").Int(0), coins);
  EXPECT_FALSE(player.Pref("_inSocial").Bool());
  // The offer stays, as after a sign-in that the player cancelled.
  ASSERT_TRUE(player.CanTap("SocialLoginDialog/Panel/Frame/Paper/Primary"));
  player.Tap("SocialLoginDialog/Panel/Frame/Close");
  player.PlayOnward();
  player.Tap("SettingsButton");
  player.WaitForWindow("SettingsDialog");
  player.Wait(0.6f);
  EXPECT_FALSE(player.Sees("SocialOut"));
}

}  // namespace
}  // namespace morvane::test
