/*
 * Plays packaged clips through the decoder by itself, then through the player in a scene. The
 * decoder tests pull frames by hand with Next until it returns false. The player tests write a
 * file, prepare it and let world time run, counting the two signals the player sends. Preparing
 * ends in a later frame, so a test runs one before it calls Play.
 */
#include "engine/gfx/video.h"

#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "support/temp_folder.h"
#include "support/world_test.h"

namespace morvane {
namespace {

constexpr std::array kLanguages{"en", "de", "fr", "es", "pt", "ru", "it"};

std::string Clip(std::string_view language) {
  return resources::Read(fmt::format("content/ads/morvane_{}.ogv", language)).value();
}

// The red of the pizza's sauce, which fills the middle of every frame after the first second.
bool IsSauce(const Picture& frame, int x, int y) {
  // Four bytes a pixel, rows from the top: at width 384 the point (150, 420) starts at byte (420 *
  // 384 + 150) * 4 = 645720.
  const std::uint8_t* pixel = &frame.pixels[(static_cast<size_t>(y) * frame.width + x) * 4];
  return pixel[0] > 180 && pixel[1] < 120 && pixel[2] < 110 && pixel[3] == 255;
}

TEST(VideoClip, EveryLanguagesOwnVideoPlaysFromFirstToLastFrame) {
  for (const char* language : kLanguages) {
    SCOPED_TRACE(language);
    const auto clip = VideoClip::Open(Clip(language));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Width(), 384);
    EXPECT_EQ(clip->Height(), 672);
    EXPECT_FLOAT_EQ(clip->FramesPerSecond(), 15);
    int frames = 0;
    while (clip->Next()) ++frames;
    EXPECT_EQ(frames, 90) << "Six seconds.";
    // Indices count from 0, and the Next that fails leaves the index on the last frame.
    EXPECT_EQ(clip->FrameIndex(), 89);
  }
  const auto clip = VideoClip::Open(Clip("en"));
  // Thirty steps reach index 29, about 1.9 seconds in, when the sauce is in view.
  for (int i = 0; i < 30; ++i) clip->Next();
  EXPECT_TRUE(IsSauce(clip->Frame(), 150, 420)) << "Rows run from the top, in the right colours.";
}

TEST(VideoClip, BytesThatAreNoTheoraStreamAreRefused) {
  const std::string clip = Clip("en");
  for (const std::string& bytes : {std::string(), std::string("OggS"), clip.substr(0, 40), std::string(4000, 'x')}) {
    EXPECT_EQ(VideoClip::Open(bytes), nullptr) << bytes.size() << " bytes";
  }
  // A cut file plays what it has and then ends.
  const auto cut = VideoClip::Open(clip.substr(0, clip.size() / 3));
  ASSERT_NE(cut, nullptr);
  int frames = 0;
  while (cut->Next()) ++frames;
  EXPECT_GT(frames, 0);
  EXPECT_LT(frames, 90);
}

class Playback : public WorldTest {
 protected:
  VideoPlayer& player = scene.AddChild<VideoPlayer>("Video", Placement::Filling());
  test::TempFolder folder;
  int prepared = 0;
  int errors = 0;

  void SetUp() override {
    player.PrepareCompleted.Subscribe(&player, [this] { ++prepared; });
    player.ErrorReceived.Subscribe(&player, [this] { ++errors; });
  }
};

TEST_F(Playback, PlaysOnceAtTheClipsPaceAndStops) {
  files::Write(folder / "ad.ogv", Clip("en"));
  player.SetSource(folder / "ad.ogv");
  player.Prepare();
  EXPECT_EQ(prepared, 0) << "It prepares in a later frame.";
  Frames(1);
  ASSERT_EQ(prepared, 1);
  player.SetFrame(0);
  player.Play();
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_TRUE(player.GetSprite());
  // The clip lasts 90 / 15 = 6 seconds, so it still runs at 5.5 and has ended at 6.5.
  Seconds(5.5f);
  EXPECT_TRUE(player.IsPlaying());
  Seconds(1);
  EXPECT_FALSE(player.IsPlaying());

  player.SetFrame(0);
  player.Play();
  Seconds(3);
  EXPECT_TRUE(player.IsPlaying()) << "Back at the start, it plays again.";
  EXPECT_EQ(errors, 0);
}

TEST_F(Playback, AMissingOrBrokenFileIsAnError) {
  files::Write(folder / "broken.ogv", "not a video");
  for (const char* name : {"missing.ogv", "broken.ogv"}) {
    // One player takes both files in turn, and each gets a frame of its own to report in, which
    // makes two errors.
    player.SetSource(folder / name);
    player.Prepare();
    Frames(1);
  }
  EXPECT_EQ(errors, 2);
  EXPECT_EQ(prepared, 0);
  player.Play();
  EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
}  // namespace morvane
