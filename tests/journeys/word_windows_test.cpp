/*
 * These tests drive a player through the window that opens when a solved word's cell is tapped,
 * with a local HTTP server standing in for the dictionary. The address setting goes in before play
 * starts, then CAT is traced, because a cell answers with a window only once its word is solved.
 * What the server does with the page, whether serving it, failing or hanging, decides what the
 * window shows. The last test has no server and plays offline.
 */
#include <gmock/gmock.h>

#include "support/http_server.h"
#include "support/player.h"

namespace morvane::test {
namespace {

using testing::HasSubstr;

// The script, the navigation and the edit link are noise that must not reach the window: only
// "Noun" and the list item are expected, each on its own line.
constexpr const char* kCatPage =
    "<html><head><script>track()</script></head><body><nav>Main page</nav><div id=\"mw-content-text\">"
    "<h2>Noun<span class=\"mw-editsection\">[edit]</span></h2><ol><li>A small domesticated mammal.</li></ol></div>"
    "</body></html>";

// The first level, with CAT solved and ACT still to find.
class WordWindows : public testing::Test {
 protected:
  // The placeholders take the language and the word in lower case, so CAT is asked for at
  // /en/cat.html, the path served here.
  void StartWith(std::string_view page, int status = 200) {
    server.Serve("/en/cat.html", std::string(page), status);
    player.SetSetting("word_info_url", server.Url("/{0}/{1}.html"));
    player.PlayOnward();
    player.Trace("cat");
    player.WaitUntil("CAT is solved", [&] { return player.UnsolvedWords() == std::vector<std::string>{"act"}; });
    player.Wait(1);
  }

  // Taps the cells of the grid until one of a solved word answers.
  void TapSolvedCell() {
    // Call this with no window open: the first tap is judged by whether any window is there, so
    // one left over would pass for an answer.
    for (const SeenNode& cell : player.Tree()) {
      if (!cell.tappable || !cell.path.ends_with("Cells/LetterView")) continue;
      player.TapAt(cell.CenterX(), cell.CenterY());
      if (!player.Windows().empty()) return;
    }
    // FAIL leaves only this helper; the calling test runs on to its next wait.
    FAIL() << "No solved cell answered.";
  }

  // Declared before the player, so it is destroyed after it and outlives the game's requests.
  HttpServer server;
  Player player;
};

TEST_F(WordWindows, ASolvedWordShowsItsMeaningAndAReportEndsWithThanks) {
  StartWith(kCatPage);
  TapSolvedCell();
  player.WaitForWindow("InfoWordDialog");
  EXPECT_EQ(player.Text("Ribbon/Title"), "CAT");
  player.WaitUntil("the page has come",
                   [&] { return player.Text("Content/Text").find("mammal") != std::string::npos; });
  EXPECT_EQ(player.Text("Content/Text"), "Noun\nA small domesticated mammal.");
  EXPECT_THAT(server.Requests(), testing::Contains("/en/cat.html"));
  EXPECT_EQ(player.Reports("info_word_dialog_game_screen").size(), 1u);

  player.Tap("Report");
  player.WaitForWindow("BadWordDialog");
  player.WaitUntil("the reasons answer", [&] { return player.CanTap("Reasons/Reason"); });
  std::vector<SeenNode> reasons;
  // The reasons share one path, so they are told apart by their order in the tree: the second,
  // index 1, is the one reported as "offensive".
  for (const SeenNode& node : player.Tree()) {
    if (node.path.ends_with("Reasons/Reason")) reasons.push_back(node);
  }
  ASSERT_EQ(reasons.size(), 4u);
  player.TapAt(reasons[1].CenterX(), reasons[1].CenterY());
  player.Tap("BadWordDialog/Panel/Frame/Paper/Primary");
  player.WaitForWindow("ThanksForTheHelpDialog");
  player.Tap("ThanksForTheHelpDialog/Panel/Frame/Paper/Primary");
  player.WaitUntil("the windows have gone", [&] { return player.Windows().empty(); });
  player.Wait(1);

  const std::vector<Json> reports = player.Reports("bad_word_message");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["word"].Text(), "cat");
  EXPECT_EQ(reports[0]["message_type"].Text(), "offensive");
  EXPECT_EQ(reports[0]["word_status"].Text(), "accepted");
  EXPECT_FALSE(reports[0].Has("comment")) << "An empty comment is not sent.";

  TapSolvedCell();
  player.WaitForWindow("InfoWordDialog");
  EXPECT_EQ(player.Text("Report"), "Report sent");
  // A button may also refuse taps while its window is still opening, so the check waits until that
  // can no longer be the cause.
  player.Wait(1);
  EXPECT_FALSE(player.CanTap("Report")) << "A word is reported once.";
}

TEST_F(WordWindows, APageThatCannotBeHadSaysSo) {
  StartWith("gone", 404);
  TapSolvedCell();
  player.WaitForWindow("InfoWordDialog");
  // The window shrinks to the sentence that says so, above the report button.
  player.WaitUntil("the window says so",
                   [&] { return player.Text("Unavailable/Body").starts_with("This page cannot be opened"); });
  EXPECT_FALSE(player.Sees("WebView"));
  EXPECT_TRUE(player.Sees("Report"));
  player.ExpectNoClippedText();
  player.Tap("InfoWordDialog/Panel/Frame/Close");
  player.WaitUntil("the window has gone", [&] { return player.Windows().empty(); });
  player.Wait(1);
  EXPECT_TRUE(player.State()["playing"].Bool());
}

// StartWith would serve the page, so its steps are repeated here against a path that hangs.
// Solving ACT afterwards shows that the pending request does not hold up the level.
TEST_F(WordWindows, APageThatNeverComesCanStillBeClosed) {
  server.Hang("/en/cat.html");
  player.SetSetting("word_info_url", server.Url("/{0}/{1}.html"));
  player.PlayOnward();
  player.Trace("cat");
  player.Wait(2);
  TapSolvedCell();
  player.WaitForWindow("InfoWordDialog");
  player.Wait(1);
  player.Back();
  player.WaitUntil("the window has gone", [&] { return player.Windows().empty(); });
  player.Wait(1);
  player.Trace("act");
  player.WaitForWindow("FinalLevelDialog");
}

TEST(WordMeaningOffline, OneMessageSaysSoAndPlayGoesOn) {
  Player player{{.offline = true}};
  player.PlayOnward();
  player.Trace("cat");
  player.Wait(2);
  for (const SeenNode& cell : player.Tree()) {
    if (cell.tappable && cell.path.ends_with("Cells/LetterView")) player.TapAt(cell.CenterX(), cell.CenterY());
    if (!player.Windows().empty()) break;
  }
  player.WaitForWindow("UniversalDialog");
  EXPECT_EQ(player.Text("Ribbon/Title"), "No connection");
  player.Tap("UniversalDialog/Panel/Frame/Paper/Buttons/Primary");
  // The pause gives a repeated request time to bring the message back; the single report below
  // confirms that it did not.
  player.Wait(2);
  EXPECT_THAT(player.Windows(), testing::IsEmpty()) << "Still offline, the request is not made again.";
  EXPECT_TRUE(player.State()["playing"].Bool());
  EXPECT_EQ(player.Reports("open_dialog_no_internet").size(), 1u);
}

}  // namespace
}  // namespace morvane::test
