#include "engine/rig/rig.h"

#include "engine/io/resources.h"
#include "engine/scene/world.h"
#include "support/draw_recorder.h"
#include "support/temp_folder.h"

namespace morvane {
namespace {

using testing::ElementsAre;

// The hand is drawn before the arm that carries it.
constexpr std::string_view kPuppet = R"({"size": [100, 100],
  "parts": [{"name": "hand", "parent": "arm", "at": [10, 0], "sprite": "puppet/open", "pivot": [0, 0]},
            {"name": "arm", "at": [0, 20], "alpha": 0.5}],
  "skins": {"glove": {"hand": "puppet/glove"}},
  "clips": {
    "wave": {"length": 1, "tracks": {"arm": {"rotation": [[0, 0], [1, 90, "Linear"]]}, "hand": {"sprite": [[0.5, "puppet/fist"]]}},
             "events": [[0, "lift"], [0.5, "swish"]]},
    "reach": {"length": 1, "tracks": {"arm": {"x": [[0, 100]]}}},
    "still": {"length": 0}}})";

constexpr std::string_view kPuppetArt = R"({"pages": [{"file": "none", "size": [8, 8]}],
  "sprites": {"open": {"size": [4, 6]}, "glove": {"size": [4, 6]}, "fist": {"size": [4, 4]}}})";

class RigTest : public testing::Test {
 protected:
  RigTest() {
    resources::SetRoot(folder.Path());
    files::Write(folder / "art/puppet.json", kPuppetArt);
    files::Write(folder / "rigs/puppet.json", kPuppet);
    rig.SetRig("puppet");
    rig.ClipEvent.Subscribe(rig, [this](std::string_view name) { heard.emplace_back(name); });
    rig.Completed.Subscribe(rig, [this](std::string_view name) { heard.emplace_back(name); });
  }

  ~RigTest() override {
    world::Shutdown();
    resources::SetRoot(shippedRoot);
  }

  Vec2 At(std::string_view part) { return glm::round(rig.PartWorldPosition(part)); }
  std::string HandSprite() { return test::DrawRecorder(rig).sprites.at(0).sprite->name; }

  const std::filesystem::path shippedRoot = resources::Root();
  test::TempFolder folder;
  Rig& rig = world::Root().AddChild("Rig").Add<Rig>();
  std::vector<std::string> heard;
};

TEST_F(RigTest, PartsFollowTheirParentsAndFitTheNode) {
  rig.GetNode().SetSize({200, 300});
  const auto hand = test::DrawRecorder(rig).sprites.at(0);
  EXPECT_EQ(hand.bounds, (Rect{{20, 40}, {28, 52}}));
  EXPECT_EQ(hand.color.a, 0.5f);
  rig.Play("wave");
  world::Step(5);
  EXPECT_EQ(At("hand"), Vec2(0, 60));
  rig.Clear();
  EXPECT_EQ(At("hand"), Vec2(20, 40));
}

TEST_F(RigTest, AClipsSpriteComesBeforeTheSkins) {
  rig.SetSkin("glove");
  rig.Play("wave");
  EXPECT_EQ(HandSprite(), "puppet/glove");
  world::Step(0.5f);
  EXPECT_EQ(HandSprite(), "puppet/fist");
}

TEST_F(RigTest, ALongFrameMissesNoEventAndTheQueueWaitsForTheRound) {
  rig.SetTimeScale(2);
  rig.Loop("wave");
  world::Step(0.625f);
  rig.Queue("reach");
  rig.Queue("still", Rig::Repeat::Loop);
  world::Step(1);
  EXPECT_THAT(heard, ElementsAre("lift", "swish", "wave", "lift", "swish", "wave", "reach", "still"));
}

TEST_F(RigTest, OneClipBlendsIntoTheNext) {
  rig.Play("reach");
  EXPECT_EQ(At("arm").x, 100);
  rig.Play("still");
  world::Step(0.06f);
  EXPECT_EQ(At("arm").x, 50);
  world::Step(0.1f);
  EXPECT_EQ(At("arm").x, 0);
}

TEST_F(RigTest, AHandlerMaySwapTheRigForOneThatBorrowsItsClips) {
  files::Write(folder / "rigs/stick.json", R"({"parts": [{"name": "arm"}], "clipsFrom": ["puppet"]})");
  rig.ClipEvent.Subscribe(rig, [this](std::string_view) {
    rig.SetRig("stick");
    rig.Play("reach");
  });
  rig.Loop("wave");
  world::Step(3);
  EXPECT_THAT(heard, ElementsAre("lift"));
  EXPECT_EQ(At("arm"), Vec2(100, 0));
}

TEST_F(RigTest, EveryFaultOfAFileIsReported) {
  files::Write(folder / "rigs/broken.json", R"({
    "parts": [{"name": "a", "parent": "b"}, {"name": "b", "parent": "a", "sprite": "puppet/none"}],
    "clips": {"c": {"length": 1, "tracks": {"none": {}, "a": {"none": [], "x": [], "y": [[0, 0, "None"]]}}}}})");
  log::Capture log;
  rig.SetRig("broken");
  rig.Play("c");
  EXPECT_EQ(At("a"), Vec2(0, 0));
  EXPECT_EQ(log.errors.size(), 6u);
}

TEST(ShippedRigs, NameOnlyPartsAndSpritesThatExist) {
  const std::filesystem::path folder = resources::Root() / "rigs";
  std::error_code noFolder;
  log::Capture log;
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder, noFolder)) {
    if (file.is_regular_file()) Rig(file.path().lexically_relative(folder).replace_extension().string()).NativeSize();
  }
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace morvane
