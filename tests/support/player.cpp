/*
 * Plays the game from outside: it sends one JSON command at a time to a process and reads one JSON
 * reply, and builds looking, tapping, swiping and solving levels from that. These actions go
 * through Do, which starts the process when there is none, so even a question such as State
 * launches the game. Tree and state are asked for anew at each look. WaitUntil steps the game
 * until a condition holds, and the waits, the taps by name and the onward play rest on it. Quit,
 * Kill and Restart let go of the process, while the folders and the launch settings stay for the
 * next start.
 */
#include "support/player.h"

#include <gtest/gtest.h>

#include <iostream>

#include "engine/util/date_time.h"
#include "engine/util/strings.h"
#include "support/driver_process.h"

namespace morvane::test {
namespace {

// The step between two looks in WaitUntil, in seconds asked of the game. With a patience of 60
// this makes about 600 looks before a wait gives up.
constexpr float kGlanceSeconds = 0.1f;
constexpr float kBetweenWordsSeconds = 1;
constexpr int kMostTracesInALevel = 200;

std::vector<std::string> Arguments(const Launch& launch, const GameFolders& folders) {
  std::vector<std::string> arguments = {"--data=" + folders.DataFolder().string(),
                                        "--services=" + folders.ServicesFolder().string(),
                                        "--size=" + launch.size,
                                        "--locale=" + launch.locale,
                                        "--clock=" + launch.clock,
                                        fmt::format("--seed={}", launch.seed)};
  if (launch.offline) arguments.push_back("--offline");
  if (!launch.open.empty()) arguments.push_back("--open=" + launch.open);
  // Zero is a notification that can be asked for, so the absent one is -1 and the test is not for
  // a positive number.
  if (launch.notification >= 0) arguments.push_back(fmt::format("--notification={}", launch.notification));
  if (launch.fullDisk > 0) arguments.push_back(fmt::format("--full-disk={}", launch.fullDisk));
  // The default of -1, for good, is told by leaving the flag out.
  if (launch.fullDiskFor > 0) arguments.push_back(fmt::format("--full-disk-for={}", launch.fullDiskFor));
  return arguments;
}

bool IsNamed(const SeenNode& node, std::string_view name) {
  // The slash put before both sides makes whole path parts match: "Close" finds
  // "SettingsDialog/Close" but not "Shop/AutoClose". "Primary" also finds a node by its flag,
  // whatever its path.
  return ("/" + node.path).ends_with(fmt::format("/{}", name)) || (node.primary && name == "Primary");
}

}  // namespace

Player::Player(Launch options, std::filesystem::path sharedServices)
    : GameFolders(std::move(sharedServices)), launch(std::move(options)) {}

Player::~Player() {
  // Quit talks to the game and can throw. An exception that left a destructor would end the whole
  // test program, so it becomes a failure of this test.
  try {
    Quit();
  } catch (const std::exception& error) {
    ADD_FAILURE() << error.what();
  }
  // A test left by an exception may not count as failed yet while its objects are destroyed, hence
  // the second condition.
  if (testing::Test::HasFailure() || std::uncaught_exceptions() > 0) std::cerr << "The game's log:\n" << Log();
}

void Player::Quit() {
  // Without this check State would start a game merely to end it. The errors are counted before
  // Finish, while the process can still answer.
  if (!_game) return;
  EXPECT_EQ(State()["errors"].Int(), expectedErrors) << "errors in the game's log";
  EXPECT_EQ(_game->Finish(), 0) << "the game's exit code";
  _game.reset();
}

void Player::Kill() {
  EXPECT_EQ(State()["errors"].Int(), expectedErrors) << "errors in the game's log";
  // Lets the process go without Finish, so no exit code is checked here.
  _game.reset();
}

void Player::Restart(double secondsAway) {
  // The clock must be read before Quit, as it lives in the running game. With none running, the
  // launch clock counts: 12:00:00 and 3600 seconds away make the next start 13:00:00. That start
  // comes with the next command, not here.
  const std::string now = _game ? State()["clock"].Text() : launch.clock;
  Quit();
  launch.clock = DateTime::Parse(now).value().AddSeconds(secondsAway).ToString();
}

Json Player::Do(std::string_view command, std::vector<Json::Member> arguments) {
  if (!_game) _game = std::make_unique<DriverProcess>(Arguments(launch, *this), LogFile());
  arguments.emplace_back("do", command);
  std::string reply;
  try {
    reply = _game->Exchange(Json::Object(std::move(arguments)).Dump());
  } catch (const std::runtime_error& error) {
    // The exchange empties _game before Finish is called, so the next command starts a new process
    // whatever comes of this one. Exit code 0 means that the game ended by itself; other codes are
    // reported as a plain runtime_error.
    const int code = std::exchange(_game, nullptr)->Finish();
    if (code == 0) throw GameEnded(error.what());
    throw std::runtime_error(fmt::format("{} Its exit code: {}", error.what(), code));
  }
  const Json answer = Json::Parse(reply);
  // A refused command throws too, but the process keeps running and takes further commands.
  if (!answer["ok"].Bool()) throw std::runtime_error(fmt::format("{}: {}", command, answer["error"].Text()));
  return answer;
}

void Player::Wait(float seconds) { Do("wait", {{"seconds", seconds}}); }

void Player::StayAway(double seconds) {
  Do("pause");
  // The clock moves between pause and resume, so the jump falls into the time away and not into
  // play.
  Do("clock", {{"seconds", seconds}});
  Do("resume");
}

void Player::Screenshot(const std::filesystem::path& file) { Do("shot", {{"file", file.string()}}); }

bool Player::HasWindow(std::string_view name) { return std::ranges::count(Windows(), name) > 0; }

std::vector<std::string> Player::UnsolvedWords() {
  std::vector<std::string> words;
  for (const Json& word : State()["level"]["words"]) {
    if (!word["solved"].Bool()) words.push_back(word["text"].Text());
  }
  return words;
}

std::vector<SeenNode> Player::Tree() {
  std::vector<SeenNode> nodes;
  for (const Json& node : Do("tree")["nodes"]) {
    const std::vector<float> rect = node["rect"].Floats();
    // The values fill SeenNode in the order of its fields, so a field added or moved there must be
    // added or moved here.
    nodes.push_back({node["path"].Text(), node["text"].Text(), node["image"].Text(), node["rig"].Text(),
                     node["skin"].Text(), node["clip"].Text(), rect[0], rect[1], rect[2], rect[3],
                     node["tappable"].Bool(), node["primary"].Bool(), node["clipped"].Bool()});
  }
  return nodes;
}

std::optional<SeenNode> Player::Find(std::string_view name) {
  std::optional<SeenNode> topmost;
  for (const SeenNode& node : Tree()) {
    // Later nodes are taken to lie above earlier ones, so the last match wins.
    if (IsNamed(node, name)) topmost = node;
  }
  return topmost;
}

std::optional<SeenNode> Player::FindTappable(std::string_view name) {
  std::optional<SeenNode> topmost;
  for (const SeenNode& node : Tree()) {
    // Tappability is part of the match, so a node that cannot be tapped does not hide a tappable
    // one of the same name below it.
    if (node.tappable && IsNamed(node, name)) topmost = node;
  }
  return topmost;
}

std::string Player::Text(std::string_view name) {
  WaitFor(name);
  const std::string folder = Find(name)->path + "/";
  for (const SeenNode& node : Tree()) {
    // The closing slash lets the node itself match as well as those inside it, but keeps
    // "Panel/Title2" out of "Panel/Title".
    if (node.text.empty() || !(node.path + "/").starts_with(folder)) continue;
    EXPECT_FALSE(node.clipped) << node.path << " does not fit: " << node.text;
    return node.text;
  }
  return "";
}

namespace {
// A text that shows as hashes has lost its key or its font.
bool Misfits(const SeenNode& node) { return node.clipped || node.text.find("###") != std::string::npos; }
}  // namespace

void Player::ExpectNoClippedText() {
  for (const SeenNode& node : Tree()) EXPECT_FALSE(Misfits(node)) << node.path << " does not fit: " << node.text;
}

void Player::ExpectLabelsFitOnce() {
  for (const SeenNode& node : Tree()) {
    // The insertion succeeds once for each pair of path and text, so a label seen at many taps
    // fails once, and again if its text changes.
    if (Misfits(node) && _misfits.insert(node.path + node.text).second) {
      ADD_FAILURE() << node.path << " does not fit: " << node.text;
    }
  }
}

void Player::WaitUntil(std::string_view what, const std::function<bool()>& done) {
  // The condition is tested before any time passes, so one that holds already costs no wait. It
  // may also act on the game, as the one in PlayOnwardUntil does.
  for (float waited = 0; !done(); waited += kGlanceSeconds) {
    if (waited > kPatienceSeconds) {
      std::string tappable;
      for (const SeenNode& node : Tree()) {
        if (node.tappable)
          tappable += fmt::format("\n  {} at ({:.0f}, {:.0f})", node.path, node.CenterX(), node.CenterY());
      }
      throw std::runtime_error(fmt::format("Waited in vain for {}. The game is at {}, where these can be tapped:{}",
                                           what, State().Dump(), tappable.empty() ? " none" : tappable));
    }
    Wait(kGlanceSeconds);
  }
}

void Player::WaitFor(std::string_view name) {
  WaitUntil(name, [&] { return Sees(name); });
}

void Player::WaitForWindow(std::string_view name) {
  WaitUntil(name, [&] { return HasWindow(name); });
}

void Player::WaitForScreen(std::string_view name) {
  WaitUntil(name, [&] { return Screen() == name; });
}

void Player::Tap(std::string_view name) {
  std::optional<SeenNode> node;
  // The condition keeps the node it found, so the tap goes where that last look saw it.
  WaitUntil(fmt::format("a tappable {}", name), [&] { return (node = FindTappable(name)).has_value(); });
  TapAt(node->CenterX(), node->CenterY());
}

void Player::TapAt(float x, float y) {
  Do("down", {{"x", x}, {"y", y}});
  Do("up", {{"x", x}, {"y", y}});
}

void Player::Trace(std::string_view word) {
  // Letters tapped in before are dropped, as a player would who means to swipe.
  if (std::optional<SeenNode> drop = FindTappable("DropWord")) TapAt(drop->CenterX(), drop->CenterY());
  const Json letters = State()["letters"];
  // A tile serves one letter of the word, so "otto" needs two tiles of each letter. Going by code
  // points keeps an accented letter whole.
  std::vector<Json> unused(letters.begin(), letters.end());
  std::vector<Json::Member> finger;
  for (const char32_t letter : strings::ToCodePoints(strings::ToLower(word))) {
    const auto tile = std::ranges::find(unused, strings::ToUtf8(letter),
                                        [](const Json& tile) { return strings::ToLower(tile["letter"].Text()); });
    if (tile == unused.end()) throw std::runtime_error(fmt::format("{} cannot make '{}'", letters.Dump(), word));
    // For "cat" the commands are down, move, move and up. The last place stays in `finger`, so the
    // finger lifts where it ended.
    const char* const command = finger.empty() ? "down" : "move";
    finger = {{"x", (*tile)["x"]}, {"y", (*tile)["y"]}};
    Do(command, finger);
    unused.erase(tile);
  }
  Do("up", finger);
}

void Player::PlayOnwardUntil(std::string_view what, const std::function<bool()>& done) {
  // Each look makes at most one tap and then returns false, so the game moves on before the next
  // choice. The patience covers the whole way, as a tap does not set it back.
  WaitUntil(what, [&] {
    if (done()) return true;
    std::optional<SeenNode> onward = FindTappable("Primary");
    // The store's goods are bought, not gone on through: a player who wants to play leaves the store by its close
    // button, and so does the bot when a tap of the monkey or a dear hint has opened it.
    if (onward && onward->path.find("StoreDialog/Panel/Frame/Paper/Items/") != std::string::npos) onward.reset();
    // A rewarded advertisement is watched until its own button comes, as by a player after the reward: closed at
    // once it earns nothing, and a wheel whose spins all want one would take the bot round for ever.
    if (!onward) {
      onward = FindTappable("Close");
      if (onward && onward->path.find("AdCard/Card/") != std::string::npos) onward.reset();
    }
    // A consent that was ticked off holds its window's onward button back, as it would a player's.
    if (!onward) {
      onward = FindTappable("Agree/Toggle");
      // A lit toggle is left alone, since another tap would take the consent back.
      if (onward && Sees("Agree/Toggle/Lit")) onward.reset();
    }
    if (onward) {
      ExpectLabelsFitOnce();
      TapAt(onward->CenterX(), onward->CenterY());
    }
    return false;
  });
}

void Player::PlayOnwardToWindow(std::string_view name) {
  PlayOnwardUntil(name, [&] { return HasWindow(name); });
}

bool Player::CanTrace() { return State()["playing"].Bool() && Windows().empty(); }

void Player::PlayOnward() {
  PlayOnwardUntil("a level to play", [&] { return CanTrace() && !UnsolvedWords().empty(); });
}

void Player::SolveLevel() {
  PlayOnward();
  // A tutorial may insist on one word, so the attempts go round.
  for (int attempt = 0; attempt < kMostTracesInALevel; ++attempt) {
    const std::vector<std::string> words = UnsolvedWords();
    // The words are read anew each time and the attempt wraps round what is left: attempt 4 with 3
    // words takes the one at index 1.
    Trace(words[attempt % words.size()]);
    if (UnsolvedWords().empty()) return;
    Wait(kBetweenWordsSeconds);
    // The second condition stops the bot from tapping on past a level whose last word has been
    // taken in the meantime.
    PlayOnwardUntil("the letters", [&] { return CanTrace() || UnsolvedWords().empty(); });
    if (UnsolvedWords().empty()) return;
  }
  throw std::runtime_error("The level takes none of its words: " + State().Dump());
}

}  // namespace morvane::test
