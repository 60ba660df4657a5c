#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/game_folders.h"

namespace morvane::test {

class DriverProcess;

// Something visible, in window pixels from the top left.
struct SeenNode {
  std::string path;
  std::string text;
  std::string image;
  // A rig's name, skin and the clip it plays.
  std::string rig;
  std::string skin;
  std::string clip;
  float x = 0, y = 0, width = 0, height = 0;
  bool tappable = false;
  bool primary = false;
  bool clipped = false;

  float CenterX() const { return x + width / 2; }
  float CenterY() const { return y + height / 2; }
  bool Overlaps(const SeenNode& other) const {
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
  }
  // Wholly inside the other's rectangle.
  bool Within(const SeenNode& other) const {
    return x >= other.x && y >= other.y && x + width <= other.x + other.width && y + height <= other.y + other.height;
  }
};

struct Launch {
  std::string size = "640x1136";
  std::string locale = "en";
  std::string clock = "2026-03-02T12:00:00";
  int seed = 1;
  bool offline = false;
  std::string open;
  int notification = -1;
  // The disk is full from this write on (0: never), for that many writes (negative: for good).
  int fullDisk = 0;
  int fullDiskFor = -1;
};

// The game ended by itself, as the settings' quit button ends it; the next action starts it again.
struct GameEnded : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Plays the real game, in a process of its own, as a finger would. The game starts with the first action:
//
//   Player player;
//   player.SetRemote("MvHintCost", 37);
//   player.SolveLevel();
//   player.WaitForWindow("FinalDialog");
//
// A node is named by the end of its path ("Close", "SettingsDialog/Close"). Waiting in vain throws, which ends the
// test. An error that the game logs fails the test, and a failed test prints the game's log.
class Player : public GameFolders {
 public:
  static constexpr float kPatienceSeconds = 60;

  explicit Player(Launch options = {}, std::filesystem::path sharedServices = {});
  ~Player();

  // How the next start goes.
  Launch launch;
  // How many errors a run is meant to log.
  int expectedErrors = 0;

  void Quit();
  void Kill();
  // Quits, and starts again on the same folders where the clock stood, plus `secondsAway`.
  void Restart(double secondsAway = 0);

  // Any command of the driver.
  Json Do(std::string_view command, std::vector<Json::Member> arguments = {});
  void Wait(float seconds);
  void Back() { Do("back"); }
  // Pauses the game, lets that much time pass, and resumes.
  void StayAway(double seconds);
  void Screenshot(const std::filesystem::path& file);

  Json State() { return Do("state"); }
  std::string Screen() { return State()["screen"].Text(); }
  std::vector<std::string> Windows() { return State()["windows"].Texts(); }
  bool HasWindow(std::string_view name);
  int LevelNumber() { return State()["level"]["number"].Int(-1); }
  std::vector<std::string> UnsolvedWords();
  // Those played since this was last asked.
  std::vector<std::string> Sounds() { return Do("stats")["sounds"].Texts(); }

  std::vector<SeenNode> Tree();
  // The topmost visible node of that name.
  std::optional<SeenNode> Find(std::string_view name);
  bool Sees(std::string_view name) { return Find(name).has_value(); }
  bool CanTap(std::string_view name) { return FindTappable(name).has_value(); }
  // Waits for the node and gives its text, or that of the first label inside it. Fails the test if it does not fit.
  std::string Text(std::string_view name);
  // Every label in sight fits and shows no "#" filler.
  void ExpectNoClippedText();

  void WaitUntil(std::string_view what, const std::function<bool()>& done);
  void WaitFor(std::string_view name);
  void WaitForWindow(std::string_view name);
  void WaitForScreen(std::string_view name);

  // Waits until the node can be tapped.
  void Tap(std::string_view name);
  void TapAt(float x, float y);
  void Trace(std::string_view word);

  // Taps whatever carries the player onward, or else dismisses, until `done`. Before each tap it checks, as
  // ExpectNoClippedText does, the labels in sight, and fails the test once for each that does not fit.
  void PlayOnwardUntil(std::string_view what, const std::function<bool()>& done);
  void PlayOnwardToWindow(std::string_view name);
  // Until an unfinished level takes input.
  void PlayOnward();
  // Plays onward to a level and traces all its words. Returns as the finger leaves the last.
  void SolveLevel();

 private:
  std::optional<SeenNode> FindTappable(std::string_view name);
  bool CanTrace();
  void ExpectLabelsFitOnce();

  std::unique_ptr<DriverProcess> _game;
  std::set<std::string> _misfits;
};

}  // namespace morvane::test
