/*
 * Drives touches at the letters' own coordinates and reads back the strip of traced letters and
 * the list of unsolved words. Each test starts on the same freshly reached level, so a word
 * missing from that list was solved by the test's own touches.
 */
#include <gmock/gmock.h>

#include "support/player.h"

namespace morvane::test {
namespace {

using testing::Contains;
using testing::Not;

// The fifth level: NET, TEN and NEST, with SET among its bonus words.
class Tracing : public testing::Test {
 protected:
  void SetUp() override {
    for (int level = 0; level < 4; ++level) {
      player.SolveLevel();
      player.Wait(1);
    }
    player.PlayOnward();
    ASSERT_THAT(player.UnsolvedWords(), testing::UnorderedElementsAre("net", "ten", "nest"));
  }

  Json Letter(std::string_view letter) {
    // The loop's own copy keeps the array alive while its elements are visited by reference.
    for (const Json letters = player.State()["letters"]; const Json& seen : letters) {
      if (seen["letter"].Text() == letter) return seen;
    }
    throw std::runtime_error("There is no such letter on the pizza.");
  }

  void At(std::string_view command, std::string_view letter) {
    player.Do(command, {{"x", Letter(letter)["x"]}, {"y", Letter(letter)["y"]}});
  }

  void TapLetter(std::string_view letter) {
    At("down", letter);
    At("up", letter);
  }

  // Joins the matching nodes' texts in tree order; with none it gives an empty string, which means
  // nothing is traced.
  std::string Strip() {
    std::string word;
    for (const SeenNode& node : player.Tree()) {
      if (node.path.find("TracedWord") != std::string::npos) word += node.text;
    }
    return word;
  }

  Player player{{.offline = true}};
};

TEST_F(Tracing, SlidingBackDropsOnlyTheLastLetterAndTheSwipeGoesOn) {
  At("down", "n");
  EXPECT_EQ(Strip(), "N") << "The answer must come in the frame of the touch.";
  At("move", "e");
  At("move", "s");
  // N is already in the trace and is not the letter before S, so the strip stays at NES.
  At("move", "n");
  EXPECT_EQ(Strip(), "NES");
  At("move", "e");
  EXPECT_EQ(Strip(), "NE");
  At("move", "t");
  At("up", "t");
  player.Wait(2);
  EXPECT_THAT(player.UnsolvedWords(), Not(Contains("net")));
}

TEST_F(Tracing, ASwipeTakesALetterThatItCrossesBetweenTwoFrames) {
  const Json from = Letter("n");
  const Json over = Letter("e");
  const auto beyond = [&](const char* axis) {
    // With n at 100 and e at 200 this gives 260, so no touch event lands on e itself.
    return Json(from[axis].Float() + (over[axis].Float() - from[axis].Float()) * 1.6f);
  };
  At("down", "n");
  player.Do("move", {{"x", beyond("x")}, {"y", beyond("y")}});
  EXPECT_EQ(Strip(), "NE");
}

TEST_F(Tracing, TapModeSpellsTakesBackChecksAndCanBeLeft) {
  // The second S takes back the first: T, TE, TES, TE, TEN.
  for (const char* letter : {"t", "e", "s", "s", "n"}) TapLetter(letter);
  EXPECT_EQ(Strip(), "TEN");
  player.Tap("CheckWord");
  player.Wait(2);
  EXPECT_THAT(player.UnsolvedWords(), Not(Contains("ten")));
  EXPECT_FALSE(player.Sees("CheckWord"));

  player.PlayOnward();
  TapLetter("n");
  EXPECT_TRUE(player.Sees("CheckWord"));
  player.Sounds();
  // Tapping the only letter again empties the strip, and the check button goes with it.
  TapLetter("n");
  player.Wait(0.2f);
  EXPECT_EQ(Strip(), "");
  EXPECT_FALSE(player.Sees("CheckWord"));
  EXPECT_THAT(player.Sounds(), Not(Contains("SfxLetterEnterBreak")));

  At("down", "n");
  player.Wait(1.5f);
  At("up", "n");
  EXPECT_FALSE(player.Sees("CheckWord")) << "A long press is no tap.";
}

}  // namespace
}  // namespace morvane::test
