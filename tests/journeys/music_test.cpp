/*
 * Plays the first country's level offline, restarts and plays on, checking the music by the sounds
 * played, the "music_play" reports and the files in the data folder.
 */
#include <gmock/gmock.h>

#include "support/player.h"

namespace morvane::test {
namespace {

using testing::Contains;

// Keeps the order and the repeats, so the size of the result counts how often music was reported
// for that place.
std::vector<std::string> TracksOf(const std::vector<Json>& reports, std::string_view place) {
  std::vector<std::string> tracks;
  for (const Json& report : reports) {
    if (report["place"].Text() == place) tracks.push_back(report["track"].Text());
  }
  return tracks;
}

// The driver has no sound device, so this is also the game playing on in silence.
TEST(PlaceMusic, TheFirstCountryPlaysItsOwnTrackAndKeepsItForTheNextStart) {
  Player player{{.offline = true}};
  player.PlayOnward();
  player.Wait(1);
  EXPECT_THAT(player.Sounds(), Contains("italy.ogg"));
  EXPECT_THAT(TracksOf(player.Reports("music_play"), "italy"), Contains("italy.ogg"));
  EXPECT_TRUE(std::filesystem::exists(player.DataFolder() / "Musics" / "italy.ogg"));
  EXPECT_FALSE(std::filesystem::exists(player.DataFolder() / "Musics" / "trattoria.ogg"))
      << "A track that comes with the game is not downloaded.";

  player.Restart();
  player.PlayOnward();
  player.Wait(1);
  EXPECT_THAT(player.Sounds(), Contains("italy.ogg"));
  // The reports of both runs are counted together: one from the first start and one from the
  // second.
  EXPECT_EQ(TracksOf(player.Reports("music_play"), "italy").size(), 2u);
}

}  // namespace
}  // namespace morvane::test
