#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/util/strings.h"
#include "support/player.h"
#include "support/profiles.h"

// The budgets program counts draw calls in every sixth frame; this looks at the moments that cost most, each letter of
// a trace and the second after a word, when a streak's glow and a reward's flight can show over the board together.
// Each publisher's values put other things on the game screen beside the board: a banner, the buttons of features
// that come early, the decorations of an event.
namespace morvane::test {
namespace {

constexpr int kMostDrawCallsInPlay = 15;
constexpr int kLevels = 20;
constexpr int kLooksAfterAWord = 12;
constexpr float kBetweenLooksSeconds = 5 / 60.f;

struct DrawCalls : testing::TestWithParam<Profile> {};

TEST_P(DrawCalls, PlayKeepsWithinItsBudgetWhileWordsAreTracedAndRewardsFly) {
  Player player;
  UseProfile(player, GetParam());
  player.PlayOnward();
  // The very first frame reads one texture a batch, so it is not judged.
  player.Do("stats");
  int most = 0;
  std::string when;
  const auto look = [&](std::string_view moment) {
    const Json state = player.State();
    if (!state["playing"].Bool() || state["windows"].Size() > 0) return;
    if (const int calls = player.Do("stats")["drawCalls"].Int(); calls > most) {
      most = calls;
      when = fmt::format("level {}, {}", state["level"]["number"].Int(), moment);
    }
  };
  for (int level = 0; level < kLevels; ++level) {
    player.PlayOnward();
    // A tutorial may insist on one word, so the attempts go round, as the bot's do.
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::vector<std::string> words = player.UnsolvedWords();
      if (words.empty()) break;
      const std::string& word = words[attempt % words.size()];
      const Json letters = player.State()["letters"];
      std::vector<Json> unused(letters.begin(), letters.end());
      std::vector<Json::Member> finger;
      for (const char32_t letter : strings::ToCodePoints(strings::ToLower(word))) {
        const auto tile = std::ranges::find(unused, strings::ToUtf8(letter),
                                            [](const Json& tile) { return strings::ToLower(tile["letter"].Text()); });
        ASSERT_NE(tile, unused.end()) << letters.Dump() << " cannot make " << word;
        const char* command = finger.empty() ? "down" : "move";
        finger = {{"x", (*tile)["x"]}, {"y", (*tile)["y"]}};
        player.Do(command, finger);
        unused.erase(tile);
        look("tracing");
      }
      player.Do("up", finger);
      for (int i = 0; i < kLooksAfterAWord; ++i) {
        look("after a word");
        player.Wait(kBetweenLooksSeconds);
      }
      if (player.UnsolvedWords().empty()) break;
      player.PlayOnwardUntil("the letters", [&] {
        const Json state = player.State();
        return state["playing"].Bool() && state["windows"].Size() == 0;
      });
    }
  }
  fmt::print("Under the {} profile, play took at most {} draw calls, at {}.\n", GetParam().name, most, when);
  EXPECT_LE(most, kMostDrawCallsInPlay) << "at " << when;
  EXPECT_GT(most, 0);
}

INSTANTIATE_TEST_SUITE_P(EachProfile, DrawCalls, testing::ValuesIn(Profiles()),
                         [](const testing::TestParamInfo<Profile>& info) { return info.param.name; });

}  // namespace
}  // namespace morvane::test
