/*
 * Drives small rigs, written as JSON into a temporary resource root, and checks where their parts
 * are, which sprite is drawn and which names are heard. Clip events and completions go into one
 * list, so their order among each other is checked too. The tests move time themselves with
 * world::Step, at times by more than a whole clip in one step.
 */
#include "engine/rig/rig.h"

#include <set>
#include <span>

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
    // The root and both files must be in place before SetRig looks them up.
    resources::SetRoot(folder.Path());
    files::Write(folder / "art/puppet.json", kPuppetArt);
    files::Write(folder / "rigs/puppet.json", kPuppet);
    rig.SetRig("puppet");
    rig.ClipEvent.Subscribe(rig, [this](std::string_view name) { heard.emplace_back(name); });
    rig.Completed.Subscribe(rig, [this](std::string_view name) { heard.emplace_back(name); });
  }

  ~RigTest() override {
    // The rig's handlers point into this fixture, so the world ends while its members still exist.
    world::Shutdown();
    resources::SetRoot(shippedRoot);
  }

  Vec2 At(std::string_view part) { return glm::round(rig.PartWorldPosition(part)); }
  std::string HandSprite() { return test::DrawRecorder(rig).sprites.at(0).sprite->name; }

  // Read before the constructor's body changes the root, so that it can be put back.
  const std::filesystem::path shippedRoot = resources::Root();
  test::TempFolder folder;
  Rig& rig = world::Root().AddChild("Rig").Add<Rig>();
  std::vector<std::string> heard;
};

TEST_F(RigTest, PartsFollowTheirParentsAndFitTheNode) {
  rig.GetNode().SetSize({200, 300});
  const auto hand = test::DrawRecorder(rig).sprites.at(0);
  // A rig of 100 by 100 in a node of 200 by 300 is scaled by 2, the smaller ratio. The hand's
  // pivot is at (0 + 10, 20 + 0), scaled (20, 40), and its 4 by 6 becomes 8 by 12.
  EXPECT_EQ(hand.bounds, (Rect{{20, 40}, {28, 52}}));
  EXPECT_EQ(hand.color.a, 0.5f);
  rig.Play("wave");
  world::Step(5);
  // The arm has turned by 90 degrees, so the hand's (10, 0) becomes (0, 10): (0, 30) in the rig,
  // (0, 60) scaled.
  EXPECT_EQ(At("hand"), Vec2(0, 60));
  rig.Clear();
  EXPECT_EQ(At("hand"), Vec2(20, 40));
}

TEST_F(RigTest, AClipsSpriteComesBeforeTheSkins) {
  rig.SetSkin("glove");
  rig.Play("wave");
  // The clip has no sprite key before 0.5, so the skin still shows.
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
  // At double speed the first step covers 1.25 seconds of clip and ends in the second round. The
  // next covers 2: it finishes that round, plays reach through and starts still, which has no
  // length and is reported once although it loops.
  EXPECT_THAT(heard, ElementsAre("lift", "swish", "wave", "lift", "swish", "wave", "reach", "still"));
}

TEST_F(RigTest, OneClipBlendsIntoTheNext) {
  rig.Play("reach");
  EXPECT_EQ(At("arm").x, 100);
  rig.Play("still");
  world::Step(0.06f);
  // Halfway from reach's 100 to still's 0; by 0.16 seconds the blend is over.
  EXPECT_EQ(At("arm").x, 50);
  world::Step(0.1f);
  EXPECT_EQ(At("arm").x, 0);
}

TEST_F(RigTest, AHandlerMaySwapTheRigForOneThatBorrowsItsClips) {
  files::Write(folder / "rigs/stick.json", R"({"parts": [{"name": "arm"}], "clipsFrom": ["puppet"]})");
  // The swap happens while "lift" is being told, and neither the swish nor the end of wave may
  // follow from a clip that is gone.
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
  // The ring of parents, the unknown sprite, the track for an unknown part, the unknown property,
  // the track without keys and the unknown easing.
  EXPECT_EQ(log.errors.size(), 6u);
}

// A face whose eyes blink by themselves; its wink gives them another picture for a while.
constexpr std::string_view kFace = R"({"size": [100, 100],
  "parts": [{"name": "eyes", "sprite": "puppet/open"}],
  "clips": {"wink": {"length": 10, "tracks": {"eyes": {"sprite": [[0, "puppet/glove"]]}}},
            "look": {"length": 1, "tracks": {"eyes": {"sprite": [[0, "puppet/open"]]}}}},
  "blink": {"part": "eyes", "sprite": "puppet/fist"}})";

// The moments at which each rig's eyes shut, over a number of seconds in frames of a sixtieth.
std::vector<std::vector<double>> Blinks(std::span<Rig* const> rigs, float seconds) {
  std::vector<std::vector<double>> blinks(rigs.size());
  std::vector<bool> wasShut(rigs.size());
  constexpr float kFrame = 1 / 60.f;
  for (float time = 0; time < seconds; time += kFrame) {
    world::Step(kFrame);
    for (size_t i = 0; i < rigs.size(); ++i) {
      const bool shut = test::DrawRecorder(*rigs[i]).sprites.at(0).sprite->name == "puppet/fist";
      // Notes the change from open to shut, so a blink that lasts several frames counts once.
      if (shut && !wasShut[i]) blinks[i].push_back(world::Time());
      wasShut[i] = shut;
    }
  }
  return blinks;
}

TEST_F(RigTest, EyesBlinkAtMomentsOfTheirOwnWithTheOddDoubleBlink) {
  files::Write(folder / "rigs/face.json", kFace);
  rig.SetRig("face");
  Rig& other = world::Root().AddChild("Other").Add<Rig>("face");
  const std::array<Rig*, 2> rigs{&rig, &other};
  const std::vector<std::vector<double>> blinks = Blinks(rigs, 120);
  EXPECT_NE(blinks[0], blinks[1]);
  for (const std::vector<double>& moments : blinks) {
    ASSERT_GE(moments.size(), 20u);
    EXPECT_LE(moments.front(), 4.1);
    std::set<int> gaps;
    int doubles = 0;
    for (size_t i = 1; i < moments.size(); ++i) {
      const double gap = moments[i] - moments[i - 1];
      // A second blink comes just after the first, never a third after it.
      const bool isSecond = gap < 0.5;
      if (isSecond) {
        ++doubles;
        // The gap before a double blink must be a full pause; the first pair of moments has no gap
        // before it.
        EXPECT_TRUE(i < 2 || moments[i - 1] - moments[i - 2] >= 2) << "three blinks in a row at " << moments[i];
      } else {
        EXPECT_GE(gap, 2.1) << "at " << moments[i];
        EXPECT_LE(gap, 6.2) << "at " << moments[i];
      }
      // Gaps in tenths of a second, 2.37 becoming 23; eight different ones show that the waits
      // vary.
      gaps.insert(static_cast<int>(gap * 10));
    }
    EXPECT_GE(doubles, 1);
    EXPECT_LE(doubles, static_cast<int>(moments.size()) / 2);
    EXPECT_GE(gaps.size(), 8u) << "the blinks keep a beat";
  }
}

TEST_F(RigTest, AClipThatGivesTheEyesAnotherPictureKeepsThemFromBlinking) {
  files::Write(folder / "rigs/face.json", kFace);
  rig.SetRig("face");
  const std::array<Rig*, 1> rigs{&rig};
  // The clip is 10 seconds long and so covers the whole watch.
  rig.Play("wink");
  EXPECT_THAT(Blinks(rigs, 10)[0], testing::IsEmpty());
  // A clip that shows the eyes' own picture lets them blink.
  rig.Loop("look");
  EXPECT_THAT(Blinks(rigs, 10)[0], testing::Not(testing::IsEmpty()));
}

TEST(ShippedRigs, NameOnlyPartsAndSpritesThatExist) {
  const std::filesystem::path folder = resources::Root() / "rigs";
  std::error_code noFolder;
  log::Capture log;
  // A missing folder sets the error code and gives an empty range, so the loop does not run.
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder, noFolder)) {
    // A rig's name is its path below the folder without the extension: a/b.json is "a/b".
    if (file.is_regular_file()) Rig(file.path().lexically_relative(folder).replace_extension().string()).NativeSize();
  }
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace morvane
