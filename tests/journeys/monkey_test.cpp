#include <gmock/gmock.h>

#include <cstdlib>
#include <functional>
#include <random>
#include <ranges>

#include "support/player.h"
#include "support/profiles.h"

// Seeded random taps, drags, back presses, pauses, clock jumps both ways, language changes and restarts, in bursts.
// After each burst the balance must not be negative and the bot must still be able to finish a level. A failure names
// the seed.
namespace morvane::test {
namespace {

constexpr int kBurst = 40;

// The tests make a few bursts; tools/runs/monkey asks for more, and for other seeds.
int Bursts() {
  const char* asked = std::getenv("MORVANE_MONKEY_BURSTS");
  return asked ? std::atoi(asked) : 6;
}

uint32_t Seed() {
  const char* asked = std::getenv("MORVANE_MONKEY_SEED");
  return asked ? std::strtoul(asked, nullptr, 10) : 77;
}

class Monkey {
 public:
  Monkey(Player& player, uint32_t seed) : _player(player), _random(seed) {}

  void Act() {
    const int roll = Between(0, 99);
    if (roll < 35) {
      const int x = X();
      const int y = Y();
      Note("tap at ({}, {})", x, y);
      _player.TapAt(x, y);
    } else if (roll < 50) {
      Drag();
    } else if (roll < 58) {
      Note("back");
      _player.Back();
    } else if (roll < 72) {
      const int frames = Between(1, 120);
      Note("wait {} frames", frames);
      _player.Do("wait", {{"frames", frames}});
    } else if (roll < 76) {
      const int seconds = Between(0, 3 * 24 * 3600);
      Note("away for {} s", seconds);
      _player.StayAway(seconds);
    } else if (roll < 80) {
      const int seconds = Between(-2 * 24 * 3600, 2 * 24 * 3600);
      Note("clock moved by {} s", seconds);
      _player.Do("clock", {{"seconds", seconds}});
    } else if (roll < 82) {
      const int seconds = Between(0, 24 * 3600);
      Note("restart after {} s", seconds);
      _player.Restart(seconds);
    } else if (roll < 84) {
      ChangeLanguage();
    } else {
      TraceSomething();
    }
  }

  // The last burst's actions, for a failure to show how the game got where it is.
  std::string Story() const {
    std::string story;
    for (const std::string& line : _story) story += "\n  " + line;
    return story;
  }
  void ForgetStory() { _story.clear(); }

 private:
  int Between(int low, int high) { return std::uniform_int_distribution(low, high)(_random); }
  int X() { return Between(0, 639); }
  int Y() { return Between(0, 1135); }

  // Noted before it is done, as it may end the game. Noting draws nothing, so a seed plays as it always did.
  template <class... Args>
  void Note(fmt::format_string<Args...> format, Args&&... args) {
    _story.push_back(fmt::format(format, std::forward<Args>(args)...));
  }

  void Drag() {
    const auto to = [this](const char* command) {
      const int x = X();
      const int y = Y();
      _story.back() += fmt::format(" {} ({}, {})", command, x, y);
      _player.Do(command, {{"x", x}, {"y", y}});
    };
    Note("drag:");
    to("down");
    for (int step = Between(1, 5); step > 0; --step) to("move");
    to("up");
  }

  // Through the settings, to one of the six other languages, unless a window or a tutorial keeps them out of reach.
  void ChangeLanguage() {
    const std::string row = fmt::format("Language{}", Between(0, 5));
    Note("to the language of {}", row);
    for (const char* step : {"SettingsButton|Kitchen/Settings", "Paper/Language", row.c_str()}) {
      if (!TapSoon(step)) return;
    }
  }

  // Taps the first of the |-separated names that can be tapped within a second or so.
  bool TapSoon(std::string_view names) {
    for (int attempt = 0; attempt < 4; ++attempt) {
      for (const auto part : std::views::split(names, '|')) {
        const std::string_view name(part.begin(), part.end());
        if (!_player.CanTap(name)) continue;
        _player.Tap(name);
        return true;
      }
      _player.Wait(0.3f);
    }
    return false;
  }

  // A word of the level, a bonus word, or a wrong one, when letters are on screen.
  void TraceSomething() {
    const Json state = _player.State();
    if (!state["playing"].Bool()) return;
    std::vector<std::string> words = state["level"]["bonusWords"].Texts();
    for (const Json& word : state["level"]["words"]) words.push_back(word["text"].Text());
    if (words.empty()) return;
    try {
      const std::string& word = words[Between(0, static_cast<int>(words.size()) - 1)];
      Note("trace {}", word);
      _player.Trace(word);
    } catch (const std::runtime_error&) {
      // The letters changed under the finger, as they may after a shuffle.
    }
  }

  Player& _player;
  std::mt19937 _random;
  std::vector<std::string> _story;
};

// Where the monkey starts: a first launch, or a save in the middle or near the end of the journey.
struct Start {
  const char* name;
  int level;
};

// Bursts of the monkey, each followed by the bot winning a level.
void PlayTheMonkey(Player& player, uint32_t seed, int bursts) {
  // A quit tapped by the monkey may take effect only as the bot goes on; the game is then opened again.
  const auto despiteQuits = [](const std::function<void()>& step) {
    for (bool done = false; !done;) {
      try {
        step();
        done = true;
      } catch (const GameEnded&) {
      }
    }
  };
  Monkey monkey(player, seed);
  for (int burst = 0; burst < bursts; ++burst) {
    SCOPED_TRACE(fmt::format("burst {}", burst));
    monkey.ForgetStory();
    try {
      // A burst starts where the last one's level was won, in the way to the next level, or every other time in play.
      if (burst % 2 == 1) despiteQuits([&] { player.PlayOnward(); });
      for (int action = 0; action < kBurst; ++action) {
        try {
          monkey.Act();
        } catch (const GameEnded&) {
          // The settings' quit button was hit; the game is opened again, as a player would.
        }
      }
      EXPECT_GE(player.Pref("_hint").Int(), 0);
      despiteQuits([&] { player.SolveLevel(); });
    } catch (const std::exception& error) {
      FAIL() << error.what() << "\nThe burst's actions:" << monkey.Story();
    }
  }
}

struct Monkeys : testing::TestWithParam<Start> {};

// Offline under the default values, unless MORVANE_PROFILE names a publisher's profile.
TEST_P(Monkeys, RandomPlayNeitherBreaksTheGameNorLeavesItWithoutAWayOn) {
  const uint32_t seed = Seed();
  const Profile& profile = AskedProfile("offline");
  SCOPED_TRACE(
      fmt::format("MORVANE_MONKEY_SEED={} MORVANE_PROFILE={}, from the {} save", seed, profile.name, GetParam().name));
  Player player({.seed = static_cast<int>(seed)});
  UseProfile(player, profile);
  if (GetParam().level > 0) {
    player.SetPref("_firstLoading", 0);
    player.SetPref("_currentLevelEn", GetParam().level);
  }
  PlayTheMonkey(player, seed, Bursts());
}

INSTANTIATE_TEST_SUITE_P(FromEachSave, Monkeys,
                         testing::Values(Start{"early", 0}, Start{"middle", 700}, Start{"late", 1995}),
                         [](const testing::TestParamInfo<Start>& info) { return std::string(info.param.name); });

// A few bursts from a first launch under each publisher's profile.
struct MonkeysUnderProfile : testing::TestWithParam<Profile> {};

TEST_P(MonkeysUnderProfile, RandomPlayNeitherBreaksTheGameNorLeavesItWithoutAWayOn) {
  const uint32_t seed = Seed();
  SCOPED_TRACE(fmt::format("MORVANE_MONKEY_SEED={} MORVANE_PROFILE={}", seed, GetParam().name));
  Player player({.seed = static_cast<int>(seed)});
  UseProfile(player, GetParam());
  PlayTheMonkey(player, seed, Bursts());
}

INSTANTIATE_TEST_SUITE_P(EachProfile, MonkeysUnderProfile, testing::ValuesIn(ProfilesForShortRandomRuns()),
                         [](const testing::TestParamInfo<Profile>& info) { return info.param.name; });

}  // namespace
}  // namespace morvane::test
