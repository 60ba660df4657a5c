#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/gfx/texture.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/resources.h"
#include "support/http_server.h"
#include "support/player.h"
#include "support/profiles.h"

// Not a test but a command, run by tools/runs/contact-sheet: it plays the first hundred levels as a new player would,
// in English, German, Russian, Italian, French, Spanish and Portuguese, on a tall phone, a phone and a tablet, and
// pictures every screen, window and tutorial that it meets: those that come by themselves, those behind the buttons of
// the game screen, the settings and the kitchen, a pizza of the visitor's order cooked to its result, and a word's
// meaning with and without its page. A second walk comes back as a returning player from saves later in the journey,
// through the last level into the grand tour. Each run also makes one sheet of small copies of all of them.
// MORVANE_PROFILE plays the first walk under a publisher's profile, and MORVANE_SHEET_LEVELS walks fewer of its levels.
// A picture with a label that does not fit, or a tutorial's glove on the wrong button, fails the walk.
namespace morvane::test {
namespace {

constexpr int kLevels = 100;
constexpr int kColumns = 8;
constexpr int kShrink = 3;
constexpr float kSettleSeconds = 2.5f;
// The level from which the visitors bring orders, and the one at which the sheet cooks a pizza of one.
constexpr int kCookAtLevel = 18;
// The levels at which a solved word is asked about: once with a dictionary page to show, once without.
constexpr int kMeaningAtLevel = 2;
constexpr int kNoMeaningAtLevel = 3;
constexpr int kScoresAtLevel = 20;
// The level at which the sheet buys coins in the store, and the one at which it comes back to the kitchen as a
// returning player, with the piggy bank and the wheel at their buttons.
constexpr int kBuyAtLevel = 32;
constexpr int kKitchenAgainAtLevel = 60;

// A returning player's saves later in the journey, each a few levels before the end of a country (levels count from 0),
// on a day that brings what that point is there to show.
struct SavePoint {
  const char* name;
  int level;
  int levels;
  const char* clock;
};
// A Saturday, when the weekly event runs, and the Sunday after, when it is over and the visitors come instead.
constexpr const char* kSaturday = "2026-03-07T12:00:00";
constexpr const char* kSunday = "2026-03-08T12:00:00";
// Within the New Year season.
constexpr const char* kNewYear = "2022-12-20T12:00:00";
constexpr SavePoint kAlgeria{"algeria", 345, 4, kSaturday};
constexpr SavePoint kBrazil{"brazil", 751, 4, kSunday};
constexpr SavePoint kBritain{"britain", 1270, 4, kNewYear};
// Through the last level into the grand tour.
constexpr SavePoint kAmerica{"america", 2002, 5, kSunday};
constexpr double kDaysAway = 3 * 24 * 3600;

constexpr std::string_view kVideoOfferClose = "VideoAdvertisingDialog/Panel/Frame/Close";

// The buttons whose windows the way through the levels does not open by itself, each tapped once it is there.
constexpr std::string_view kOpeners[] = {"SettingsButton", "BookButton", "City",          "LanguageButton",
                                         "Coins",          "HintButton", "PointerButton", "LightningButton"};
// Those that a returning player later in the journey opens again.
constexpr std::string_view kLaterOpeners[] = {"City"};
// What the settings lead to. The leaderboard's first tap signs in.
constexpr std::string_view kSettingsOpeners[] = {"Paper/Language", "Rate",        "Authors",     "SocialOut",
                                                 "LeaderBoard",    "LeaderBoard", "Achievements"};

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

  // Pictures what is showing, once for each screen and set of windows (and `aspect`, where the same window shows
  // another face), after the doors and windows have settled.
  void Look(std::string_view aspect = {}) {
    if (_seen.contains(Showing(aspect))) return;
    _player.Wait(kSettleSeconds);
    const std::string seen = Showing(aspect);
    if (!_seen.insert(seen).second) return;
    const std::filesystem::path file = _folder / fmt::format("{:03}-{}.png", _seen.size(), seen);
    _player.Screenshot(file);
    ExpectTheGloveOnItsButton(seen);
    if (std::optional<Picture> shot = Picture::Decode(files::Read(file).value_or(""))) {
      _shots.push_back(Shrunk(*shot));
    }
  }

  // From here on, every screen is pictured afresh, under this name: the same screen at another point of the journey.
  void MoveOnTo(std::string_view place) { _place = place; }

  std::string Showing(std::string_view aspect = {}) {
    const Json state = _player.State();
    std::string seen = _place.empty() ? state["screen"].Text() : fmt::format("{}+{}", _place, state["screen"].Text());
    for (const std::string& window : state["windows"].Texts()) seen += "+" + window;
    if (!aspect.empty()) seen += fmt::format("+{}", aspect);
    const std::vector<SeenNode> tree = _player.Tree();
    const auto shows = [&tree](std::string_view path) {
      return std::ranges::any_of(tree, [path](const SeenNode& node) { return node.path.starts_with(path); });
    };
    // A gift box that opens over the level-complete window is not a window of its own, and nor are the advertising
    // card and banner.
    if (shows("Gift/GiftBox")) seen += "+gift";
    if (shows("Advertising/AdCard/Card/")) seen += "+advert";
    if (shows("Advertising/AdCard/Banner/")) seen += "+banner";
    // A new country's welcome lies over its first level until a tap.
    if (shows("Panel/Game/Overlay/WelcomeScreen/")) seen += "+welcome";
    // So do a town's postcard, as its pieces fly in, and a country's pictures.
    if (shows("Postcard/Frame/")) seen += "+postcard";
    // The panels that a level-complete window gains as the levels go by (the piggy bank, the rating, a banner, the
    // advertisement) each give it another face.
    std::set<std::string> panels;
    for (const SeenNode& node : tree) {
      if (node.image.empty() && node.text.empty() && node.rig.empty()) continue;
      for (const std::string_view slot : {"/AboveNextPanel/Panel/", "/BottomPanel/Strip/"}) {
        const size_t at = node.path.find(slot);
        if (at == std::string::npos) continue;
        const size_t from = at + slot.size();
        panels.insert(node.path.substr(from, node.path.find('/', from) - from));
      }
    }
    for (const std::string& panel : panels) seen += "+" + panel;
    // The tutorials' holders are always there; a tutorial shows when one of them draws something. Each tutorial comes
    // at a level of its own, which tells them apart.
    for (const SeenNode& node : tree) {
      const bool isTutorial = node.path.find("Tutorial") != std::string::npos || node.path.ends_with("Finger");
      const bool draws = !node.image.empty() || !node.text.empty() || !node.rig.empty();
      if (isTutorial && draws && node.width > 0 && node.height > 0) {
        // Away from a level, as in the kitchen, what the tutorial says tells it apart.
        const std::string said = TutorialText(tree);
        return fmt::format("{}+tutorial-{}", seen,
                           state["level"].IsNull() ? fmt::format("{:x}", std::hash<std::string>{}(said) % 0xFFFF)
                                                   : fmt::to_string(state["level"]["number"].Int(-1) + 1));
      }
    }
    return seen;
  }

  // A tutorial's glove stands on the screen, and one that points into the top bar rests on the button lifted above the
  // dimmer, not on one of its neighbours there, which sit close together.
  void ExpectTheGloveOnItsButton(std::string_view seen) {
    const std::vector<SeenNode> tree = _player.Tree();
    const auto glove = std::ranges::find_if(tree, [](const SeenNode& node) {
      return node.path.ends_with("TutorialDialog/Panel/Pointer") && node.width > 0;
    });
    if (glove == tree.end()) return;
    // Wherever it points, the glove stands whole on the screen.
    const std::string& size = _player.launch.size;
    SeenNode screen;
    screen.width = std::stof(size.substr(0, size.find('x')));
    screen.height = std::stof(size.substr(size.find('x') + 1));
    if (!glove->Within(screen)) ADD_FAILURE() << "In " << seen << " the tutorial's glove stands past the screen's edge";
    constexpr std::string_view kLifted = "TutorialDialog/Panel/View/";
    std::set<std::string> lifted;
    for (const SeenNode& node : tree) {
      const size_t at = node.path.find(kLifted);
      if (at == std::string::npos) continue;
      const size_t from = at + kLifted.size();
      lifted.insert(node.path.substr(from, node.path.find('/', from) - from));
    }
    // Where the fingertip is drawn in the glove's picture.
    const float tipX = glove->x + glove->width * 0.4f, tipY = glove->y + glove->height * 0.07f;
    for (const SeenNode& node : tree) {
      const size_t bar = node.path.find("/TopBar/");
      if (bar == std::string::npos) continue;
      const std::string button = node.path.substr(bar + 8);
      const bool isNeighbour = button.find('/') == std::string::npos && !lifted.contains(button) && node.width > 0;
      // The buttons are round.
      if (isNeighbour &&
          std::hypot(tipX - node.CenterX(), tipY - node.CenterY()) < std::min(node.width, node.height) / 2) {
        ADD_FAILURE() << "In " << seen << " the tutorial's glove points at " << node.path;
      }
    }
  }

  static std::string TutorialText(const std::vector<SeenNode>& tree) {
    for (const SeenNode& node : tree) {
      if (node.path.find("TutorialDialog") != std::string::npos && !node.text.empty()) return node.text;
    }
    return {};
  }

  void WriteSheet(const std::filesystem::path& file) const {
    if (!_shots.empty()) files::Write(file, Sheet(_shots).EncodePng());
  }

 private:
  std::filesystem::path _folder;
  Player& _player;
  std::string _place;
  std::set<std::string> _seen;
  std::vector<Picture> _shots;
};

// A dictionary's page about any word, in the language of the game.
std::string MeaningPage(std::string_view locale, std::string_view word) {
  const std::map<std::string_view, std::pair<std::string_view, std::string_view>> kinds{
      {"en", {"Noun", "A word of this puzzle, found by tracing its letters on the pizza."}},
      {"de", {"Substantiv", "Ein Wort dieses Rätsels, gefunden durch das Nachziehen seiner Buchstaben."}},
      {"ru", {"Существительное", "Слово из этой головоломки, найденное по буквам на пицце."}},
      {"it", {"Sostantivo", "Una parola di questo rompicapo, trovata tracciando le sue lettere sulla pizza."}},
      {"fr", {"Nom", "Un mot de ce casse-tête, trouvé en traçant ses lettres sur la pizza."}},
      {"es", {"Sustantivo", "Una palabra de este pasatiempo, hallada al trazar sus letras sobre la pizza."}},
      {"pt", {"Substantivo", "Uma palavra deste passatempo, encontrada ao traçar as suas letras na pizza."}}};
  const auto& [kind, sense] = kinds.at(locale);
  return fmt::format(
      "<html><body><div id=\"mw-content-text\"><h2>{}</h2><p><b>{}</b></p><ol><li>{}</li></ol></div>"
      "</body></html>",
      kind, word, sense);
}

// As an address carries a word that is not plain ASCII.
std::string Escaped(std::string_view word) {
  std::string escaped;
  for (const char byte : word) {
    const auto code = static_cast<unsigned char>(byte);
    escaped += code < 0x80 ? std::string(1, byte) : fmt::format("%{:02X}", code);
  }
  return escaped;
}

// Walks the first levels of one language on one device, and pictures all that it meets.
class Walk {
 public:
  Walk(std::string locale, const std::filesystem::path& folder, HttpServer& dictionary)
      : _locale(std::move(locale)), _dictionary(dictionary), _photographer(folder, player) {}

  void Run(const char* size) {
    player.launch = {.size = size, .locale = _locale};
    if (const char* profile = std::getenv("MORVANE_PROFILE"); profile && *profile) {
      UseProfile(player, ProfileNamed(profile));
    }
    player.SetSetting("word_info_url", _dictionary.Url("/{0}/{1}.html"));
    const char* asked = std::getenv("MORVANE_SHEET_LEVELS");
    const int levels = asked && *asked ? std::clamp(std::atoi(asked), 1, kLevels) : kLevels;
    for (int level = 0; level < levels; ++level) {
      Onward("a level to play", [&] {
        _photographer.Look();
        return IsPlaying();
      });
      if (level == kMeaningAtLevel || level == kNoMeaningAtLevel) AskForAMeaning(level == kMeaningAtLevel);
      OpenWhatIsThere();
      if (level == kCookAtLevel) CookAPizzaOfTheOrder();
      if (level == kScoresAtLevel) LookAtTheScores();
      if (level == kBuyAtLevel) BuyCoins();
      if (level == kKitchenAgainAtLevel) ComeBackToTheKitchen();
      player.SolveLevel();
      player.Wait(1.5f);
      _photographer.Look();
    }
    // Without the network a meaning cannot be had, and a message says so.
    player.launch.offline = true;
    player.Restart();
    Onward("a level to play", [&] { return IsPlaying(); });
    AskForAMeaning(false);
  }

  // As a returning player from saves later in the journey: a weekly event from its start to its finish, a country
  // finished and the trip to the next, the visitors and the trains on the board, the kitchen with its order and the
  // postcards' book, the New Year season, the welcome back after days away, and the grand tour.
  void RunLater(const char* size) {
    player.launch = {.size = size, .locale = _locale, .offline = true};
    player.SetPref("_firstLoading", false);

    ComeBackAt(kAlgeria);
    PlayLevels(kAlgeria, [&](int) { LookAtTheEvent(); });
    // The event over, its finish window shows on the next start, with a gift still to take.
    player.Quit();
    player.SetPref("_isAnyAvailableGetGiftWeeklyEventsState", true);
    player.Restart(24 * 3600);
    Onward("a level after the event", [&] {
      _photographer.Look("event-over");
      return IsPlaying();
    });

    // Visitors that come a second into play, and trains stored for the level's start.
    player.Quit();
    player.SetRemote("MvIncreaseSessionMechList", Json::Parse(R"({"mechanic_include_lvl": 1,
        "mechanic_appear_time_sec": "1", "session_increase_time_sec": "5",
        "first_session_params": {"first_session_activate_time_sec": 1, "first_session_mechanic_duration_time_sec": 5},
        "mechanics_list": [{"name": "butterfly", "probability": 1}, {"name": "ladybug", "probability": 1},
                           {"name": "train", "probability": 1, "train_unlimit_min": 1}]})"));
    player.SetPref("available_trains", 3);
    // Venice's postcard is finished, and three of the four pieces of every other are had, so that a town's gift may
    // finish one more.
    const Json postcards = Json::Parse(resources::Read("config/MvCollections.json").value());
    for (const Json& package : postcards["collections_list"][0]["collection_elements"]) {
      for (const std::string& picture : package["package_elements"].Texts()) {
        for (int piece = 0; piece < 3; ++piece) {
          player.SetPref(fmt::format("travel_{}_{}_{}", package["package_id"].Text(), picture, piece), 1);
        }
      }
    }
    player.SetPref("travel_italy_venice_grand_canal_3", 1);
    player.SetPref("ldb_collection_pictures_amount", 1);
    ComeBackAt(kBrazil);
    PlayLevels(kBrazil, [&](int level) {
      if (level == 0) LookAtTheBoard();
      if (level == 1) {
        Onward("the level to settle", [&] { return IsPlaying(); });
        CookAPizzaOfTheOrder();
      }
      // Once the town's gift has finished a postcard.
      if (level == 3) OpenTheBook();
    });

    ComeBackAt(kBritain);
    PlayLevels(kBritain, [&](int level) {
      if (level == 0) VisitTheKitchen("new-year");
    });
    player.Restart(kDaysAway);
    _photographer.MoveOnTo("back");
    Onward("a level after days away", [&] {
      _photographer.Look();
      return IsPlaying();
    });

    ComeBackAt(kAmerica);
    PlayLevels(kAmerica, [](int) {});
  }

  Player player;
  void WriteSheet(const std::filesystem::path& file) const { _photographer.WriteSheet(file); }

 private:
  // As Player::PlayOnwardUntil, but the walk sits through no videos: an offer of one is pictured and closed.
  void Onward(std::string_view what, const std::function<bool()>& done) {
    player.PlayOnwardUntil(what, [&] {
      if (done()) return true;
      if (player.CanTap(kVideoOfferClose)) {
        _photographer.Look();
        player.Tap(kVideoOfferClose);
        player.Wait(1);
      }
      return false;
    });
  }

  // Quits, and starts again from the save at `point`, on its day.
  void ComeBackAt(const SavePoint& point) {
    player.Quit();
    player.launch.clock = point.clock;
    std::string language = _locale;
    language[0] = static_cast<char>(std::toupper(language[0]));
    player.SetPref(fmt::format("_currentLevel{}", language), point.level);
    _photographer.MoveOnTo(point.name);
    _opened.clear();
  }

  // Plays the save's levels, picturing all that comes on the way: the country's celebration, the trip, the welcome to
  // the next country, and in the last country the grand tour's choice of towns. `during(n)` comes in the n-th level.
  void PlayLevels(const SavePoint& point, const std::function<void(int)>& during) {
    for (int level = 0; level < point.levels; ++level) {
      Onward("a level to play", [&] {
        _photographer.Look();
        if (player.CanTap("Towns/Town1")) {
          player.Tap("Towns/Town1");
          player.Wait(1);
        }
        return IsPlaying();
      });
      // A new country's welcome comes as its first level is ready, and waits for a tap.
      player.Wait(1);
      if (player.CanTap("WelcomeScreen/Tap")) {
        _photographer.Look();
        player.Tap("WelcomeScreen/Tap");
        player.Wait(1);
      }
      // The travel plan from here; the other buttons' windows are those of the first levels.
      OpenWhatIsThere(kLaterOpeners);
      during(level);
      player.SolveLevel();
      player.Wait(1.5f);
      _photographer.Look();
    }
  }

  // The event's progress, from its button in the level.
  void LookAtTheEvent() {
    Onward("the level to settle", [&] { return IsPlaying(); });
    player.Wait(1);
    if (!player.CanTap("EventButton/EventButton")) return;
    const std::vector<std::string> words = player.UnsolvedWords();
    if (words.size() >= 2) player.Trace(words.front());
    player.Wait(2);
    _photographer.Look("event-items");
    player.Tap("EventButton/EventButton");
    player.Wait(1.5f);
    _photographer.Look("event-progress");
    BackToTheLevel();
  }

  // The visitor and the trains, as they come onto the board.
  void LookAtTheBoard() {
    for (const float at : {0.5f, 2.5f}) {
      player.Wait(at);
      _photographer.Look(fmt::format("board-{}", at));
    }
    BackToTheLevel();
  }

  // The kitchen of a returning player, under `aspect`, and back to the level.
  void VisitTheKitchen(std::string_view aspect) {
    Onward("the level to settle", [&] { return IsPlaying(); });
    if (!player.CanTap("KitchenButton")) return;
    player.Tap("KitchenButton");
    player.WaitForScreen("Kitchen");
    Onward("the kitchen to settle", [&] {
      _photographer.Look();
      return player.Windows().empty();
    });
    player.Wait(1.5f);
    _photographer.Look(aspect);
    BackToTheLevel();
  }

  // The postcards' book, from the kitchen, with the pieces had and the finished postcard.
  void OpenTheBook() {
    Onward("the level to settle", [&] { return IsPlaying(); });
    if (!player.CanTap("KitchenButton")) return;
    player.Tap("KitchenButton");
    player.WaitForScreen("Kitchen");
    Onward("the kitchen to settle", [&] {
      _photographer.Look();
      return player.Windows().empty() || player.HasWindow("PostcardsDialog");
    });
    // The button takes taps once the kitchen has let go of the screen.
    if (!player.HasWindow("PostcardsDialog") && player.Sees("PostcardsButton")) {
      player.Tap("PostcardsButton");
      player.WaitUntil("the book to open", [&] { return player.CanTap("PostcardsDialog/Panel/Close"); });
      player.Wait(1);
    }
    _photographer.Look("book");
    Onward("the kitchen again", [&] {
      _photographer.Look("book");
      return CloseTheTopWindowAbove(0);
    });
    BackToTheLevel();
  }

  bool IsPlaying() {
    return player.State()["playing"].Bool() && player.Windows().empty() && !player.UnsolvedWords().empty();
  }

  void BackToTheLevel() {
    Onward("the level again", [&] { return player.Screen() == "Game" && player.Windows().empty(); });
  }

  void OpenWhatIsThere(std::span<const std::string_view> openers = kOpeners) {
    for (const std::string_view opener : openers) {
      if (_opened.contains(opener) || !player.CanTap(opener)) continue;
      _opened.insert(opener);
      player.Tap(opener);
      player.Wait(1);
      _photographer.Look();
      if (opener == "SettingsButton") OpenTheSettings();
      if (opener == "City" && player.CanTap("TravelPlan")) {
        player.Tap("TravelPlan");
        player.WaitForScreen("Progress");
        _photographer.Look();
      }
      BackToTheLevel();
    }
  }

  // True once no more than `kept` windows are open; else closes the top one, by its cross or the back key.
  bool CloseTheTopWindowAbove(size_t kept) {
    const std::vector<std::string> windows = player.Windows();
    if (windows.size() <= kept) return true;
    if (player.CanTap(windows.back() + "/Panel/Frame/Close")) {
      player.Tap(windows.back() + "/Panel/Frame/Close");
    } else {
      player.Back();
    }
    player.Wait(0.6f);
    return false;
  }

  void OpenTheSettings() {
    for (const std::string_view opener : kSettingsOpeners) {
      if (!player.CanTap(opener)) continue;
      player.Tap(opener);
      player.Wait(1);
      _photographer.Look();
      // Back to the settings, whatever opened over them.
      player.WaitUntil("the settings again", [&] { return CloseTheTopWindowAbove(1); });
      if (!player.HasWindow("SettingsDialog")) return;
    }
  }

  // The leaderboard again, now that the player has a score on it.
  void LookAtTheScores() {
    if (!player.CanTap("SettingsButton")) return;
    player.Tap("SettingsButton");
    player.WaitForWindow("SettingsDialog");
    player.Tap("LeaderBoard");
    player.Wait(1);
    _photographer.Look("scores");
    BackToTheLevel();
  }

  // The store scrolled to its foot, then coins bought and the box that brings them.
  void BuyCoins() {
    if (!player.CanTap("TopBar/Coins")) return;
    player.Tap("TopBar/Coins");
    // An offer of the moment, as the early profile's starter pack, may open in the store's place.
    player.WaitUntil("a window", [&] { return !player.Windows().empty(); });
    if (!player.HasWindow("StoreDialog")) {
      _photographer.Look();
      BackToTheLevel();
      return;
    }
    player.Wait(1.2f);
    if (const std::optional<SeenNode> items = player.Find("StoreDialog/Panel/Frame/Paper/Items")) {
      constexpr float kDrag = 600;
      const float x = items->CenterX(), from = items->CenterY() + kDrag / 2;
      player.Do("down", {{"x", x}, {"y", from}});
      for (int step = 1; step <= 10; ++step) player.Do("move", {{"x", x}, {"y", from - kDrag * step / 10}});
      player.Do("up", {{"x", x}, {"y", from - kDrag}});
      _photographer.Look("scrolled");
      player.Do("down", {{"x", x}, {"y", from - kDrag}});
      for (int step = 1; step <= 10; ++step) player.Do("move", {{"x", x}, {"y", from - kDrag + kDrag * step / 10}});
      player.Do("up", {{"x", x}, {"y", from}});
      player.Wait(1);
    }
    for (const SeenNode& node : player.Tree()) {
      if (!node.tappable || !node.path.ends_with("/View/Buy/Price")) continue;
      player.Tap(node.path);
      player.WaitUntil("the goods to come out", [&] { return player.CanTap("BoughtBox/TapToCollect"); });
      _photographer.Look("bought");
      player.Tap("BoughtBox/TapToCollect");
      player.WaitUntil("the goods to fly off", [&] { return !player.Sees("BoughtBox/Background"); });
      break;
    }
    BackToTheLevel();
  }

  // A returning player's kitchen, and the windows behind its buttons.
  void ComeBackToTheKitchen() {
    if (!player.CanTap("KitchenButton")) return;
    player.Tap("KitchenButton");
    player.WaitForScreen("Kitchen");
    Onward("the kitchen to settle", [&] { return player.Windows().empty(); });
    player.Wait(2);
    _photographer.Look("returning");
    // The oven's page, with the features' buttons over its wall.
    if (player.CanTap("ArrowLeft")) {
      player.Tap("ArrowLeft");
      player.Wait(1.5f);
      _photographer.Look("oven");
      player.Tap("ArrowRight");
      player.Wait(1.5f);
    }
    for (const std::string_view opener : {"PiggyBankButton", "WheelButton"}) {
      if (!player.CanTap(opener)) continue;
      player.Tap(opener);
      player.Wait(1.5f);
      _photographer.Look("returning");
      Onward("the kitchen again", [&] { return CloseTheTopWindowAbove(0); });
    }
    BackToTheLevel();
  }

  // Solves a word of the level, taps its cells, and pictures the meaning that the dictionary gives, or the window that
  // says there is none.
  void AskForAMeaning(bool withPage) {
    // A word that ends the level would leave no level to ask in.
    const std::vector<std::string> words = player.UnsolvedWords();
    if (words.size() < 2) return;
    const std::string& word = words.front();
    if (withPage) _dictionary.Serve(fmt::format("/{}/{}.html", _locale, Escaped(word)), MeaningPage(_locale, word));
    player.Trace(word);
    player.Wait(1.5f);
    for (const SeenNode& cell : player.Tree()) {
      if (!cell.tappable || !cell.path.ends_with("Cells/LetterView")) continue;
      player.TapAt(cell.CenterX(), cell.CenterY());
      if (!player.Windows().empty()) break;
    }
    player.Wait(3);
    _photographer.Look(withPage ? "page" : "no-page");
    BackToTheLevel();
  }

  // From the level to the kitchen, a pizza of the order cooked to its result, and back to the kitchen.
  void CookAPizzaOfTheOrder() {
    if (!player.CanTap("KitchenButton")) return;
    player.Tap("KitchenButton");
    player.WaitForScreen("Kitchen");
    player.WaitUntil("the order", [&] { return player.CanTap("Card/Cook") || !player.Windows().empty(); });
    _photographer.Look("order");
    if (player.CanTap("Kitchen/SkillPoints/Ranks")) {
      player.Tap("Kitchen/SkillPoints/Ranks");
      player.Wait(1);
      _photographer.Look();
      Onward("the kitchen again", [&] { return player.Windows().empty(); });
    }
    // The wheel's tutorial may come first, and its wheel with it: the walk pictures the wheel and spins no video.
    Onward("the kitchen's tutorials", [&] {
      if (player.HasWindow("WheelFortuneDialog") && player.CanTap("WheelFortuneDialog/Panel/Column/Close")) {
        _photographer.Look("wheel");
        player.Tap("WheelFortuneDialog/Panel/Column/Close");
        player.Wait(1);
      }
      return player.Windows().empty();
    });
    player.WaitUntil("the order's cook button", [&] { return player.CanTap("Card/Cook"); });
    player.Tap("Card/Cook");
    player.WaitUntil("a daily level", [&] { return player.State()["level"]["daily"].Bool(); });
    player.SolveLevel();
    player.WaitForWindow("FinalDailyLevelDialog");
    _photographer.Look();
    player.Tap("FinalDailyLevelDialog/Panel/Frame/Close");
    player.WaitForScreen("Kitchen");
    player.Wait(3);
    _photographer.Look("after-a-pizza");
    BackToTheLevel();
  }

  std::string _locale;
  HttpServer& _dictionary;
  Photographer _photographer;
  std::set<std::string_view> _opened;
};

struct Sitting {
  const char* locale;
  const char* device;
  const char* size;
};

void PrintTo(const Sitting& sitting, std::ostream* out) { *out << sitting.locale << " " << sitting.size; }

struct ContactSheet : testing::TestWithParam<Sitting> {};

// Walks one sitting into a folder of the sheet's root, its name the sitting's with `suffix`, and lays the sheet of it.
void WalkSitting(const Sitting& sitting, std::string_view suffix, void (Walk::*run)(const char*)) {
  const char* root = std::getenv("MORVANE_SHEET");
  ASSERT_TRUE(root) << "MORVANE_SHEET names the folder for the pictures.";
  const std::string name = fmt::format("{}-{}{}", sitting.locale, sitting.device, suffix);
  const std::filesystem::path folder = std::filesystem::path(root) / name;
  std::filesystem::create_directories(folder);
  HttpServer dictionary;
  Walk walk(sitting.locale, folder, dictionary);
  (walk.*run)(sitting.size);
  walk.WriteSheet(std::filesystem::path(root) / fmt::format("sheet-{}.png", name));
}

TEST_P(ContactSheet, DISABLED_PicturesEveryScreenAndWindowOfTheFirstHundredLevels) {
  WalkSitting(GetParam(), "", &Walk::Run);
}

TEST_P(ContactSheet, DISABLED_PicturesWhatAReturningPlayerMeetsLaterInTheJourney) {
  WalkSitting(GetParam(), "-later", &Walk::RunLater);
}

std::vector<Sitting> Sittings() {
  std::vector<Sitting> sittings;
  for (const char* locale : {"en", "de", "ru", "it", "fr", "es", "pt"}) {
    sittings.push_back({locale, "tall", "480x1120"});
    sittings.push_back({locale, "phone", "640x1136"});
    sittings.push_back({locale, "tablet", "1536x2048"});
  }
  return sittings;
}

INSTANTIATE_TEST_SUITE_P(EachLanguageAndDevice, ContactSheet, testing::ValuesIn(Sittings()),
                         [](const testing::TestParamInfo<Sitting>& info) {
                           return fmt::format("{}_{}", info.param.locale, info.param.device);
                         });

}  // namespace
}  // namespace morvane::test
