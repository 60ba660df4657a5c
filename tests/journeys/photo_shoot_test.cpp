#include <gmock/gmock.h>

#include <set>

#include "support/player.h"

namespace morvane::test {
namespace {

// The last level of Naples, the last town of Italy; levels count from 0.
constexpr int kLastLevelOfItaly = 9;
constexpr int kLooks = 70;
constexpr float kBetweenLooks = 0.1f;
// The press has this many cameras in sight; flashes go off elsewhere too.
constexpr size_t kCameras = 5;

// While the press takes its pictures, flashes go off and out again, now here and now there, under a title on the
// curtain that fits in each language and on each shape of screen.
TEST(PhotoShoot, FlashesPopAtRandomPlacesUnderTheTitle) {
  for (const Launch& launch : {Launch{.size = "640x1136", .locale = "en", .offline = true},
                               Launch{.size = "768x1024", .locale = "de", .offline = true},
                               Launch{.size = "540x1260", .locale = "ru", .offline = true}}) {
    SCOPED_TRACE(launch.locale);
    Player player{launch};
    player.SetPref("_firstLoading", false);
    for (const char* key : {"_currentLevelEn", "_currentLevelDe", "_currentLevelRu"}) {
      player.SetPref(key, kLastLevelOfItaly);
    }
    player.SolveLevel();
    player.PlayOnwardUntil("the photo shoot", [&] { return player.Screen() == "Photographer"; });
    EXPECT_FALSE(player.Text("Title/Text").empty());

    player.WaitFor("Paparazzi/Crowd");
    std::set<std::pair<int, int>> places;
    int lit = 0;
    for (int look = 0; look < kLooks; ++look) {
      player.Wait(kBetweenLooks);
      bool flash = false;
      for (const SeenNode& node : player.Tree()) {
        if (!node.path.ends_with("Paparazzi/Flash")) continue;
        flash = true;
        places.emplace(static_cast<int>(node.CenterX()), static_cast<int>(node.CenterY()));
      }
      lit += flash;
    }
    EXPECT_GT(places.size(), kCameras) << "The flashes go off all over the press, not at a few places only.";
    EXPECT_GT(lit, 0);
    EXPECT_LT(lit, kLooks) << "A flash goes out again.";
    player.ExpectNoClippedText();
  }
}

}  // namespace
}  // namespace morvane::test
