/*
 * Checks tweens and timelines by stepping the world and reading the node's values. Callbacks made
 * by Note add to one string, so that it shows which ran and in what order. Some tests step frame
 * by frame through Seconds; others take one long Step, which must give every callback and leftover
 * fraction its due. The easing functions and curves are checked on their own at the end.
 */
#include "engine/tween/polyline.h"
#include "engine/tween/tweens.h"
#include "support/world_test.h"

namespace morvane {
namespace {

class Tweens : public WorldTest {
 protected:
  // The action keeps a pointer to the fixture and its own copy of the text, so a temporary string
  // may be passed.
  Action Note(std::string text) {
    return [this, text] { notes += text; };
  }

  Node& node = scene.AddChild("Node");
  std::string notes;
};

TEST_F(Tweens, ReadTheStartLateAndLandExactly) {
  tween::MoveX(node, 0.3f, 1).SetDelay(0.5f).OnComplete(node, Note("done"));
  node.SetX(100.3f);
  Seconds(1);
  // The start is read after the delay, so it is 100.3 and not 0. Half-way through, the default
  // ease has covered 0.75 of the distance: 100.3 - 0.75 * 100 = 25.3.
  EXPECT_NEAR(node.Position().x, 25.3f, 0.01f);
  Seconds(0.5f);
  // Compared exactly: the last step must set the end value itself and not add up to something near
  // it.
  EXPECT_EQ(node.Position().x, 0.3f);
  EXPECT_EQ(notes, "done");
}

TEST_F(Tweens, OneLongStepPlaysATimelineInOrderAndCarriesTheRest) {
  Timeline timeline(node);
  timeline.Append(tween::MoveX(node, 10, 1)).Join(tween::Fade(node, 0, 2)).AppendCallback(Note("c"));
  timeline.Append(Timeline(node).AppendInterval(1).Append(tween::MoveX(node, 20, 1).SetEase(Ease::Linear)));
  timeline.InsertCallback(-5, Note("a")).InsertCallback(1.5f, Note("b"));
  // The joined fade lasts 2 seconds, so the callback c comes at 2 and the inner timeline takes
  // another 2. The callback at -5 plays at the start without making the whole longer.
  EXPECT_FLOAT_EQ(timeline.Duration(), 4);
  world::Step(3.5f);
  EXPECT_EQ(notes, "abc");
  // At 3.5 the inner timeline is 1.5 in: past its interval and half-way from 10 to 20.
  EXPECT_FLOAT_EQ(node.Position().x, 15);
}

TEST_F(Tweens, KillStopsAndCompleteFinishesOnce) {
  const Tween killed = tween::MoveX(node, 10, 1).OnComplete(node, Note("killed"));
  const Tween completed = Timeline(node).Append(tween::MoveY(node, 10, 1)).AppendCallback(Note("completed"));
  Tween selfKilling;
  // The handle is captured by reference because it is assigned only once the timeline has been
  // built; the callback reads it when it plays.
  selfKilling = Timeline(node).AppendCallback([&] { selfKilling.Kill(); }).AppendCallback(Note("late"));
  killed.Kill();
  completed.Complete();
  completed.Complete();
  Seconds(2);
  completed.Kill();
  EXPECT_THAT(node.Position(), IsAt(0, 10));
  EXPECT_EQ(notes, "completed");
}

// A callback may capture what outlives neither the tween nor its target: a view that animates a shared node, say.
TEST_F(Tweens, ACallbackEndsWithItsOwnerAndAnEndedTimelineTakesNoMoreSteps) {
  Node& view = scene.AddChild("View");
  tween::MoveX(node, 10, 1).OnStart(view, Note("started ")).OnComplete(view, Note("moved "));
  Timeline ended(node);
  ended.AppendCallback(Note("ended"));
  Frames();
  view.Destroy();
  Seconds(1);
  // The timeline has already ended, so the callbacks are dropped. So is the tween, which must not
  // start to run by itself either: the node stays at 10 and nothing is left alive.
  ended.AppendCallback(Note(" stray")).InsertCallback(0, Note(" stray")).Append(tween::MoveX(node, 99, 0.1f));
  Seconds(1);
  EXPECT_THAT(node.Position(), IsAt(10, 0));
  EXPECT_EQ(notes, "started ended");
  EXPECT_EQ(tween::LiveCount(), 0);
}

TEST_F(Tweens, LoopsRestartGoBackAndNeverSpin) {
  Timeline(node).Append(tween::MoveX(node, 10, 1).SetEase(Ease::Linear)).AppendCallback(Note("r")).SetLoops(3);
  tween::MoveY(node, 10, 1).SetEase(Ease::Linear).SetLoops(kForever, LoopType::Yoyo);
  Timeline(node).AppendCallback(Note("z")).SetLoops(kForever);
  world::Step(1.25f);
  EXPECT_THAT(node.Position(), IsAt(2.5f, 7.5f));
  world::Step(5);
  EXPECT_THAT(node.Position(), IsAt(10, 2.5f));
  // The first step ends one round and the second ends the other two, which gives r, then rr. The
  // endless timeline has no length, so it plays once a step instead of going round forever. After
  // 6.25 seconds the yoyo is a quarter into a forward pass, at 2.5.
  EXPECT_EQ(notes, "rzrrz");
}

TEST_F(Tweens, ATimelineOutlivesATargetAndAFailingNeighbour) {
  const log::Capture capture;
  Node& doomed = scene.AddChild("Doomed");
  tween::After(node, 0, [] { throw std::runtime_error("broken"); });
  // A target that has gone and one that never was still take up their second each, so the end
  // comes at 2 seconds. The error thrown by the other tween is logged once and stops neither step.
  Timeline(node).Append(tween::Scale(doomed, 2, 1)).Append(tween::Fade(Ref<Node>(), 0, 1)).AppendCallback(Note("end"));
  doomed.Destroy();
  Seconds(1.9f);
  EXPECT_EQ(notes, "");
  Seconds(0.1f);
  EXPECT_EQ(notes, "end");
  EXPECT_EQ(capture.errors.size(), 1u);
}

TEST_F(Tweens, FollowTimeScalesAndPause) {
  world::SetTimeScale(0.5f);
  // The world's and the tween's scales multiply to 0.25, so x covers a quarter of 8. The unscaled
  // tween has one of its two seconds behind it and stands at 4.
  tween::MoveX(node, 8, 1).SetEase(Ease::Linear).SetTimeScale(0.5f);
  tween::MoveY(node, 8, 2).SetEase(Ease::Linear).SetUnscaled();
  tween::Rotate(node, 720, 1).SetPaused(true);
  Seconds(1);
  EXPECT_THAT(node.Position(), IsAt(2, 4));
  EXPECT_EQ(node.Rotation(), 0);
}

TEST_F(Tweens, JumpsPathsAndPunchesKeepTheirShape) {
  Node& jumper = scene.AddChild("Jumper");
  tween::Jump(jumper, {100, 0}, 50, 1, 1);
  tween::Path(node, {{30, 0}, {30, 10}}, 1, tween::PathType::Linear).SetEase(Ease::Linear);
  tween::PunchRotation(node, 25, 0.9f);
  Seconds(0.5f);
  EXPECT_THAT(jumper.Position(), IsAt(50, 50));
  // Progress goes by length, not by point: the path is 30 + 10 = 40 long, and half of it ends at
  // 20 on the first leg.
  EXPECT_THAT(node.Position(), IsAt(20, 0));
  EXPECT_NE(node.Rotation(), 0);
  Seconds(0.5f);
  EXPECT_THAT(jumper.Position(), IsAt(100, 0));
  EXPECT_EQ(node.Rotation(), 0);
  // Both points are the same, so the line has no length to divide by and must still give its
  // point.
  EXPECT_THAT(Polyline::Smooth(std::vector<Vec2>{{1, 2}, {1, 2}}).At(0.5f), IsAt(1, 2));
}

TEST(Eases, MatchKnownValues) {
  const std::tuple<const char*, float, float> cases[] = {{"OutQuad", 0.5f, 0.75f},
                                                         {"InOutCubic", 0.75f, 0.9375f},
                                                         {"OutBack", 0.5f, 1.0877f},
                                                         {"OutBounce", 0.5f, 0.7656f},
                                                         {"InOutSine", 0.25f, 0.1464f}};
  for (const auto& [name, t, value] : cases) EXPECT_NEAR(Evaluate(*EaseByName(name), t), value, 1e-4) << name;
  const Curve curve{{{0, 0, 0, 2}, {2, 2, 0, 0}}};
  // Between the keys the curve follows their slopes: the middle of 0 and 2 is 1, and the slope of
  // 2 leaving the first key adds 0.125 * 2 * 2 = 0.5. Past the last key its value holds.
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 1.5f);
  EXPECT_EQ(curve.Evaluate(9), 2);
}

}  // namespace
}  // namespace morvane
