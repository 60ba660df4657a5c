/*
 * Tests the chain of steps that runs before a level's board shows, and the helpers that download,
 * check, store and load pictures. The level tests add steps to a shared list and write down in a
 * story who ran and when. The picture tests serve bodies from a local HTTP server, run frames
 * until the downloads are through, and then look at the callbacks and the files on disk.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/gfx/texture.h"
#include "engine/scene/world.h"
#include "frame/downloads/picture_files.h"
#include "puzzle/flow/level_start_steps.h"
#include "support/frames.h"
#include "support/fresh_stores.h"
#include "support/http_server.h"

// The shared places that the country pictures and the welcome screen plug into, led by stand-ins alone.
namespace morvane {
namespace {

using testing::ElementsAre;

// Four pixels of four bytes each make the 16 bytes.
std::string SmallPng() {
  Picture picture{.width = 2, .height = 2, .pixels = std::vector<std::uint8_t>(16, 200)};
  return picture.EncodePng();
}

class LevelStartHook : public test::FreshStores {
 protected:
  // The list outlives the test and its steps hold this fixture's address, so a step left behind
  // would run on a destroyed object in a later test.
  ~LevelStartHook() override { puzzle::LevelStartSteps().clear(); }
  std::vector<std::string> story;
};

TEST_F(LevelStartHook, TheLevelGoesOnOnlyOnceEveryStepHasLetItAndEachHearsWhatKindOfLevelItIs) {
  Action held;
  puzzle::LevelStartSteps().push_back([this, &held](const puzzle::LevelStartContext& level, Action proceed) {
    story.push_back(fmt::format("cover daily={} cruise={}", level.isDailyLevel, level.isGrandCruise));
    // Keeps the permission instead of using it, as a cover that waits for a tap would. Until held
    // is called, neither the second step nor the board may run.
    held = std::move(proceed);
  });
  puzzle::LevelStartSteps().push_back([this](const puzzle::LevelStartContext&, Action proceed) {
    story.push_back("second");
    proceed();
  });

  Node& owner = world::Root().AddChild("Game");
  puzzle::RunLevelStartSteps(owner, {.isDailyLevel = false, .isGrandCruise = true},
                             [this] { story.push_back("board"); });
  EXPECT_THAT(story, ElementsAre("cover daily=false cruise=true")) << "the board waits for the tap";
  held();
  // Without the guard against a repeated call, "second" and "board" would each stand in the story
  // twice.
  held();
  EXPECT_THAT(story, ElementsAre("cover daily=false cruise=true", "second", "board"))
      << "a second call is no second start";
}

TEST_F(LevelStartHook, WithoutStepsTheBoardShowsAtOnce) {
  bool shown = false;
  // No frame runs before the check, so the board has to be shown within this very call.
  puzzle::RunLevelStartSteps(world::Root().AddChild("Game"), {}, [&] { shown = true; });
  EXPECT_TRUE(shown);
}

class PictureFiles : public test::FreshStores {
 protected:
  static void Settle() { test::RunFramesWithWorkers(60); }
  files::Path folder = files::DataFolder() / "Pictures";
  test::HttpServer server;
};

TEST_F(PictureFiles, ANameOutsideTheFolderOrNoNameAtAllGivesNoFile) {
  // Both kinds of slash are refused on every platform, and so are the empty name and the dots,
  // which would mean a folder and not a file in it.
  for (const std::string_view name : {"", ".", "..", "../preferences.db", "/etc/passwd", "a/b.png", "a\\b.png"}) {
    EXPECT_FALSE(frame::pictures::FileIn(folder, name)) << name;
  }
  EXPECT_EQ(frame::pictures::FileIn(folder, "cloth.png"), folder / "cloth.png");
}

TEST_F(PictureFiles, ADownloadIsSavedAsItCameAndAFailureWritesNothing) {
  const log::Capture log;
  const std::string png = SmallPng();
  Node& owner = world::Root().AddChild("Owner");
  std::vector<bool> saved;
  frame::pictures::DownloadAndSave(owner, server.Serve("/cloth.png", png), folder / "cloth.png",
                                   [&](bool ok) { saved.push_back(ok); });
  frame::pictures::DownloadAndSave(owner, server.Serve("/gone.png", "no", 404), folder / "gone.png",
                                   [&](bool ok) { saved.push_back(ok); });
  Settle();
  // The two downloads may end in either order.
  EXPECT_THAT(saved, testing::UnorderedElementsAre(true, false));
  // Compares the bytes, so decoding the picture and encoding it again on the way to disk would
  // fail here.
  EXPECT_EQ(files::Read(folder / "cloth.png"), png);
  EXPECT_FALSE(files::Exists(folder / "gone.png"));

  const std::optional<Sprite> sprite = frame::pictures::LoadStored(folder / "cloth.png", "cloth");
  ASSERT_TRUE(sprite);
  EXPECT_EQ((*sprite)->name, "cloth");
  EXPECT_EQ(sprite->Size(), Vec2(1, 1)) << "two pixels to the unit";
}

// What a server sends in place of a picture is not stored, so that the feature goes on waiting for the picture
// rather than showing nothing, and fetches it again.
TEST_F(PictureFiles, ADownloadThatIsNoPictureIsNotStored) {
  const log::Capture log;
  const std::string png = SmallPng();
  // A PNG opens with 8 bytes of signature, then the length and the name of IHDR at 4 bytes each,
  // so the width starts at 16 and the height at 20. Both are big-endian: 0x4E20 is 20000. The
  // literal needs its length of 4 spelled out, since it begins with zero bytes.
  std::string huge = png;
  // The header claims 20000 by 20000 pixels: the width and height that follow "IHDR".
  for (const size_t at : {16u, 20u}) huge.replace(at, 4, std::string("\x00\x00\x4E\x20", 4));
  const std::pair<std::string_view, std::string> bodies[] = {
      {"/page.png", "<!DOCTYPE html><html><body>Not here</body></html>"},
      {"/half.png", png.substr(0, png.size() / 2)},
      {"/huge.png", huge},
      {"/empty.png", ""},
  };
  Node& owner = world::Root().AddChild("Owner");
  int refused = 0;
  for (const auto& [path, body] : bodies) {
    frame::pictures::DownloadAndSave(owner, server.Serve(std::string(path), body), folder / path.substr(1),
                                     [&](bool ok) { refused += ok ? 0 : 1; });
  }
  Settle();
  // Each refusal must also reach its callback; one that stayed silent would leave the count short.
  EXPECT_EQ(refused, std::ssize(bodies));
  for (const auto& [path, body] : bodies) EXPECT_FALSE(files::Exists(folder / path.substr(1))) << path;
  EXPECT_THAT(log.warnings, testing::Each(testing::HasSubstr("not a picture")));
}

TEST_F(PictureFiles, AStoredFileThatDoesNotDecodeIsDeletedAndAFolderIsLeftAlone) {
  ASSERT_TRUE(files::Write(folder / "broken.png", "not a picture"));
  EXPECT_FALSE(frame::pictures::LoadStored(folder / "broken.png", "broken"));
  EXPECT_FALSE(files::Exists(folder / "broken.png"));

  // With a folder where the picture should be, loading fails as well, but the file inside must
  // survive.
  ASSERT_TRUE(files::Write(folder / "inner" / "kept.png", "x"));
  EXPECT_FALSE(frame::pictures::LoadStored(folder / "inner", "inner"));
  EXPECT_TRUE(files::Exists(folder / "inner" / "kept.png"));
}

}  // namespace
}  // namespace morvane
