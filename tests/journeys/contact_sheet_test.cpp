#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

#include "engine/gfx/texture.h"
#include "engine/io/files.h"
#include "support/player.h"

// Not a test but a command, run by tools/runs/contact-sheet: it plays the first levels as a new player would, in
// English, German and Russian, on a phone and a tablet, and pictures every screen, window and tutorial that it meets,
// and what the buttons of the game screen open. Each run also makes one sheet of small copies of all of them.
namespace morvane::test {
namespace {

constexpr int kLevels = 12;
constexpr int kColumns = 6;
constexpr int kShrink = 3;
constexpr float kSettleSeconds = 2.5f;

// The buttons whose windows the way through the levels does not open by itself.
constexpr std::string_view kOpeners[] = {"SettingsButton", "BookButton", "City",
                                         "LanguageButton", "Coins",      "KitchenButton"};

// Every `kShrink`-th pixel's square, averaged.
Picture Shrunk(const Picture& picture) {
  Picture small{picture.width / kShrink, picture.height / kShrink};
  small.pixels.resize(small.width * small.height * 4);
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) {
      for (int channel = 0; channel < 4; ++channel) {
        int sum = 0;
        for (int dy = 0; dy < kShrink; ++dy) {
          for (int dx = 0; dx < kShrink; ++dx) {
            sum += picture.pixels[((y * kShrink + dy) * picture.width + x * kShrink + dx) * 4 + channel];
          }
        }
        small.pixels[(y * small.width + x) * 4 + channel] = sum / (kShrink * kShrink);
      }
    }
  }
  return small;
}

Picture Sheet(const std::vector<Picture>& shots) {
  const int width = shots.front().width;
  const int height = shots.front().height;
  const int rows = (static_cast<int>(shots.size()) + kColumns - 1) / kColumns;
  Picture sheet{kColumns * width, rows * height};
  sheet.pixels.assign(sheet.width * sheet.height * 4, 255);
  for (size_t i = 0; i < shots.size(); ++i) {
    const int left = static_cast<int>(i % kColumns) * width;
    const int top = static_cast<int>(i / kColumns) * height;
    for (int y = 0; y < std::min(height, shots[i].height); ++y) {
      const int columns = std::min(width, shots[i].width);
      std::copy_n(&shots[i].pixels[y * shots[i].width * 4], columns * 4,
                  &sheet.pixels[((top + y) * sheet.width + left) * 4]);
    }
  }
  return sheet;
}

struct Device {
  const char* name;
  const char* size;
};

class Photographer {
 public:
  Photographer(std::filesystem::path folder, Player& player) : _folder(std::move(folder)), _player(player) {}

  // Pictures what is showing, once for each screen and set of windows, after the doors and windows have settled.
  void Look() {
    if (_seen.contains(Showing())) return;
    _player.Wait(kSettleSeconds);
    const std::string seen = Showing();
    if (!_seen.insert(seen).second) return;
    const std::filesystem::path file = _folder / fmt::format("{:02}-{}.png", _seen.size(), seen);
    _player.Screenshot(file);
    if (std::optional<Picture> shot = Picture::Decode(files::Read(file).value_or(""))) {
      _shots.push_back(Shrunk(*shot));
    }
  }

  std::string Showing() {
    const Json state = _player.State();
    std::string seen = state["screen"].Text();
    for (const std::string& window : state["windows"].Texts()) seen += "+" + window;
    // The tutorials' holders are always there; a tutorial shows when one of them draws something. Each tutorial comes
    // at a level of its own, which tells them apart.
    for (const SeenNode& node : _player.Tree()) {
      const bool isTutorial = node.path.find("Tutorial") != std::string::npos || node.path.ends_with("Finger");
      const bool draws = !node.image.empty() || !node.text.empty() || !node.rig.empty();
      if (isTutorial && draws && node.width > 0 && node.height > 0) {
        return fmt::format("{}+tutorial-{}", seen, state["level"]["number"].Int(-1) + 1);
      }
    }
    return seen;
  }

  void WriteSheet(const std::filesystem::path& file) const {
    if (!_shots.empty()) files::Write(file, Sheet(_shots).EncodePng());
  }

 private:
  std::filesystem::path _folder;
  Player& _player;
  std::set<std::string> _seen;
  std::vector<Picture> _shots;
};

TEST(DISABLED_ContactSheet, PicturesEveryScreenWindowAndTutorial) {
  const char* root = std::getenv("MORVANE_SHEET");
  ASSERT_TRUE(root) << "MORVANE_SHEET names the folder for the pictures.";
  for (const char* locale : {"en", "de", "ru"}) {
    for (const Device& device : {Device{"phone", "640x1136"}, Device{"tablet", "768x1024"}}) {
      const std::filesystem::path folder = std::filesystem::path(root) / fmt::format("{}-{}", locale, device.name);
      std::filesystem::create_directories(folder);
      Player player({.size = device.size, .locale = locale, .offline = true});
      Photographer photographer(folder, player);
      for (int level = 0; level < kLevels; ++level) {
        player.PlayOnwardUntil("a level to play", [&] {
          photographer.Look();
          return player.State()["playing"].Bool() && player.Windows().empty() && !player.UnsolvedWords().empty();
        });
        for (const std::string_view opener : kOpeners) {
          if (!player.CanTap(opener)) continue;
          player.Tap(opener);
          player.Wait(1);
          photographer.Look();
          player.PlayOnwardUntil("the level again", [&] { return player.Windows().empty(); });
        }
        player.SolveLevel();
        player.Wait(1.5f);
        photographer.Look();
      }
      photographer.WriteSheet(std::filesystem::path(root) / fmt::format("sheet-{}-{}.png", locale, device.name));
    }
  }
}

}  // namespace
}  // namespace morvane::test
