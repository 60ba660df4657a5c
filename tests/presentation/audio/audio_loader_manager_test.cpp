/*
 * Downloads music from a test HTTP server into the loader's folder and compares the names in a
 * playlist, the files on disk and the requests that the server saw. A playlist is returned at once
 * with what is at hand and grows in place while frames and workers run, so it is looked at both
 * before and after `Settle`.
 */
#include "presentation/audio/audio_loader_manager.h"

#include "engine/io/resources.h"
#include "frame/world/countries.h"
#include "presentation/audio/audio_manager.h"
#include "support/frames.h"
#include "support/fresh_stores.h"
#include "support/http_server.h"

namespace morvane::presentation {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class MusicDownloads : public test::FreshStores {
 protected:
  // The loader is a single shared instance, so clips held from an earlier test are dropped first.
  MusicDownloads() { loader.UnloadNotUseMusic({}); }

  static void Settle() { test::RunFramesWithWorkers(60); }

  static std::vector<std::string> Files() {
    std::vector<std::string> names;
    for (const auto& file : files::List(AudioLoaderManager::ParentDirectory())) names.push_back(file.filename());
    return names;
  }

  static std::vector<std::string> Names(const std::shared_ptr<const Playlist>& playlist) {
    std::vector<std::string> names;
    for (const SoundData& clip : *playlist) names.push_back(clip->Name());
    return names;
  }

  AudioLoaderManager& loader = AudioLoaderManager::Instance();
  const SoundsGroup& packaged = *SoundsData::Instance().GetSoundsGroup(SoundType::MvMainLoop);
  const std::string ogg = *resources::Read("audio/effects/BOk.ogg");
  test::HttpServer server;
};

TEST_F(MusicDownloads, APlaylistGainsWhatArrivesAndTriesTheRestAgain) {
  const log::Capture log;
  const std::vector urls{server.Serve("/a.ogg", ogg), server.Url("/missing.ogg"), server.Serve("/page.ogg", "<html>"),
                         server.Url("/siesta.ogg"),   server.Url("/.."),          server.Serve("/b.ogg", ogg)};
  const auto playlist = loader.GetPlaylist(urls, packaged);
  // A track that the package has, here `siesta`, is there at once and never requested, and neither
  // is `/..`, which names no file. The missing file and the page that is no Ogg are requested, but
  // join neither the playlist nor the folder.
  EXPECT_THAT(Names(playlist), ElementsAre("siesta"));
  Settle();
  EXPECT_THAT(Names(playlist), ElementsAre("siesta", "a.ogg", "b.ogg"));
  EXPECT_THAT(Files(), ElementsAre("a.ogg", "b.ogg"));
  EXPECT_THAT(server.Requests(), ElementsAre("/a.ogg", "/missing.ogg", "/page.ogg", "/b.ogg"));
  EXPECT_THAT(log.errors, IsEmpty());

  server.Serve("/page.ogg", ogg);
  // Only b.ogg stays loaded. The file of a.ogg remains on disk, so it returns without a request,
  // while the missing file and the page are asked for again: 4 + 2 = 6 requests.
  loader.UnloadNotUseMusic({urls.back()});
  const auto again = loader.GetPlaylist(urls, packaged);
  EXPECT_THAT(Names(again), ElementsAre("siesta", "b.ogg"));
  Settle();
  EXPECT_THAT(Names(again), ElementsAre("siesta", "b.ogg", "a.ogg", "page.ogg"));
  EXPECT_THAT(server.Requests(), SizeIs(6)) << "a file is only read, not fetched again";
}

TEST_F(MusicDownloads, TheStartBringsTheFolderInLineWithTheList) {
  for (const char* name : {"unlisted.ogg", "siesta.ogg", "far.ogg"}) files::Write(loader.ParentDirectory() / name, ogg);
  const std::string here = server.Serve("/here.ogg", ogg), passed = server.Serve("/passed.ogg", ogg);
  // The second flag downloads a track and the first also loads it, so `passed` is on disk but not
  // in a playlist at once. With neither flag, far.ogg is kept because it is there, and farther.ogg
  // is not fetched. Files that are unlisted, or that the package has, are deleted.
  loader.ActualizeMusic({{here, {true, true}},
                         {passed, {false, true}},
                         {server.Url("/siesta.ogg"), {true, true}},
                         {server.Url("/far.ogg"), {}},
                         {server.Url("/farther.ogg"), {}}},
                        {"siesta"});
  Settle();
  EXPECT_THAT(Files(), ElementsAre("far.ogg", "here.ogg", "passed.ogg"));
  EXPECT_THAT(server.Requests(), ElementsAre("/here.ogg", "/passed.ogg"));
  EXPECT_THAT(Names(loader.GetPlaylist({here, passed}, packaged)), ElementsAre("here.ogg"));
  Settle();
}

TEST_F(MusicDownloads, EveryCountryHasATrackOfItsOwn) {
  AudioManager::ActualizeMusic();
  Settle();
  EXPECT_THAT(Files(), ElementsAre("italy.ogg")) << "a new player has reached one country";

  const log::Capture log;
  for (const frame::Country* country : frame::Countries::Instance().CountriesGame()) {
    AudioManager::PreLoadMusic(AudioManager::PlaceGameMusic(*country->Towns().front()));
  }
  Settle();
  // Files go by track name, so two countries with the same track would leave one file between
  // them.
  EXPECT_THAT(Files(), SizeIs(15));
  EXPECT_THAT(log.warnings, IsEmpty());
}

}  // namespace
}  // namespace morvane::presentation
