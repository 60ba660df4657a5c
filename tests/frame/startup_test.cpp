/*
 * Covers how the game comes up and how it counts play time. ApplicationController runs the awake
 * steps of its participants and then their start steps, while BreakerHelper decides when long work
 * gives up a frame. Participant notes its steps in a list that the test compares. The later tests
 * cover the order of posted actions and the sessions that SessionManager stores through Prefs as
 * whole seconds joined by semicolons.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "frame/loading/load_controller.h"
#include "frame/localization/localized.h"
#include "frame/registry/main_thread_dispatcher.h"
#include "frame/startup/application_controller.h"
#include "frame/startup/session_manager.h"
#include "frame/storage/prefs.h"
#include "support/fresh_stores.h"

namespace morvane::frame {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Participant : public Component, public IAsyncAwake, public IAsyncStart {
 public:
  explicit Participant(std::vector<std::string>& steps) : _steps(steps) {}

  Task<> AwakeCall(BreakerHelper&) override {
    // The note is made a frame after the call, so a controller that did not wait for the awake
    // steps would put a start in front of them.
    co_await NextFrame();
    if (GetNode().Name() == "broken") throw std::runtime_error("no oven");
    _steps.push_back("awake " + GetNode().Name());
  }

  Task<> StartCall(BreakerHelper& breakerHelper) override {
    _steps.push_back("start " + GetNode().Name());
    co_await breakerHelper.Await();
  }

 private:
  std::vector<std::string>& _steps;
};

class StartUp : public test::FreshStores {
 protected:
  static std::vector<std::string> StepsOf(std::initializer_list<const char*> names) {
    std::vector<std::string> steps;
    auto& application = world::Root().AddChild<ApplicationController>("Application");
    for (const char* name : names) {
      auto& participant = world::Root().AddChild<Participant>(name, {}, steps);
      application.objectsInitialized.push_back(participant);
      application.objectsStart.push_back(participant);
    }
    RunFor(0.5f);
    return steps;
  }
};

TEST_F(StartUp, EverythingWakesBeforeAnythingStarts) {
  EXPECT_THAT(StepsOf({"a", "b"}), ElementsAre("awake a", "awake b", "start a", "start b"));
}

TEST_F(StartUp, AFailureStopsItAndThePlayerIsTold) {
  Localized::Instance();
  auto& loader = world::Root().AddChild<LoadController>("Loading", Placement::Filling());
  loader.SetEnabled(false);
  const log::Capture log;
  // "broken" throws before it notes anything. After that "b" does not wake, and "a" does not start
  // although it woke.
  EXPECT_THAT(StepsOf({"a", "broken", "b"}), ElementsAre("awake a"));
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("no oven")));
  const Label& title = *loader.GetNode().Find("Title")->Get<Label>();
  EXPECT_THAT(title.Text(), HasSubstr("could not start"));
  EXPECT_FALSE(title.IsClipped());
}

TEST_F(StartUp, TheBreakerGivesUpAFrameAtFirstAndThenOnlyWhenItsBudgetIsSpent) {
  BreakerHelper breaker(1000);
  const auto yields = [&] {
    // A task that is no longer running right after Spawn went through without waiting. One still
    // running waits for a frame, which the step below gives it before the next measurement.
    const bool waiting = Spawn(Owner::Process(), breaker.Await()).IsRunning();
    world::Step(0);
    return waiting;
  };
  EXPECT_TRUE(yields());
  // The budget has to be exceeded, not just reached: 1000 milliseconds pass without a wait, and
  // one more brings it.
  Clock::Advance(TimeSpan::FromMilliseconds(1000));
  EXPECT_FALSE(yields());
  Clock::Advance(TimeSpan::FromMilliseconds(1));
  EXPECT_TRUE(yields());
}

TEST_F(StartUp, TheBarRunsAheadOfTheLoadAndNeverGoesBack) {
  LoadProgress shown;
  // The expected numbers fit a lead of 12 percent: 0.5 gives 62, and 0.9 would give 102 but is
  // held at 100. For 0.3 the sum is 42, less than the 62 already shown, so 62 stays.
  for (const auto [progress, percent] : {std::pair{0.f, 12}, {0.5f, 62}, {0.3f, 62}, {0.9f, 100}}) {
    shown.Advance(progress);
    EXPECT_EQ(shown.percent, percent);
    EXPECT_FLOAT_EQ(shown.amount, percent / 100.f);
  }
}

TEST_F(StartUp, PostedActionsRunInOrderPastOneThatThrowsAndTheirOwnPostsWaitAFrame) {
  auto& dispatcher = MainThreadDispatcher::Instance();
  dispatcher.ActivateIfNeed();
  std::string ran;
  std::thread([&] {
    // The inner post is made while the queue is being run, so "c" waits for the second step, even
    // though "b" was queued later than its outer action.
    dispatcher.Enqueue([&] { ran += 'a', dispatcher.Enqueue([&] { ran += 'c'; }); });
    // An empty action is passed over without an error; the only one logged below is "burnt".
    dispatcher.Enqueue({});
    dispatcher.Enqueue([] { throw std::runtime_error("burnt"); });
    dispatcher.Enqueue([&] { ran += 'b'; });
  }).join();

  const log::Capture log;
  world::Step(0);
  EXPECT_EQ(ran, "ab");
  world::Step(0);
  EXPECT_EQ(ran, "abc");
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("burnt")));
}

class Sessions : public test::FreshStores {
 protected:
  static void PlayThenLeave(double secondsPlayed, double secondsAway) {
    Clock::Advance(TimeSpan::FromSeconds(secondsPlayed));
    world::SetPaused(true);
    Clock::Advance(TimeSpan::FromSeconds(secondsAway));
    world::SetPaused(false);
  }

  SessionManager& sessions = SessionManager::Instance();
  Prefs& prefs = Prefs::Instance();
};

TEST_F(Sessions, ANewOneBeginsAfterMoreThanAMinuteAway) {
  sessions.Init();
  EXPECT_EQ(sessions.AvgDuration(), 0);
  PlayThenLeave(95.9, 60);
  // The fraction is cut off, not rounded: 95.9 seconds are stored as 95.
  EXPECT_EQ(prefs.SessionsData(), "95");
  // Sixty seconds away are not more than a minute, so the session went on and the pause counts in
  // it: 95.9 + 60 + 5 is 160.9, stored as 160. The 61 seconds away now end it, and the next 7 make
  // a new entry.
  PlayThenLeave(5, 61);
  PlayThenLeave(7, 0);
  EXPECT_EQ(prefs.SessionsData(), "160;7");
}

TEST_F(Sessions, StatisticsLeaveOutTheCurrentOneAndDamagedEntries) {
  prefs.SetSessionsData("40;oops;10;31;20");
  const log::Capture log;
  // "oops" is left out with one warning. The other four add up to 101, which gives an average of
  // 25 in whole numbers. Sorted they are 10, 20, 31, 40, and with an even count the median is the
  // lower of the middle two, 20.
  sessions.Init();
  EXPECT_EQ(log.warnings.size(), 1u);
  EXPECT_EQ(sessions.MinimumSessionDuration(), 10);
  EXPECT_EQ(sessions.MaximumSessionDuration(), 40);
  EXPECT_EQ(sessions.AvgDuration(), 25);
  EXPECT_EQ(sessions.MedianDuration(), 20);
}

TEST_F(Sessions, TheOldestMakesRoomForTheHundredAndFirst) {
  // One entry of 1 and ninety-nine of 5 fill the list. Init adds the session that begins, and the
  // minimum of 5 shows that the 1 at the front was dropped.
  prefs.SetSessionsData(fmt::format("1;{}", fmt::join(std::vector(99, 5), ";")));
  sessions.Init();
  EXPECT_EQ(sessions.CountSessions(), 100);
  EXPECT_EQ(sessions.MinimumSessionDuration(), 5);
}

}  // namespace
}  // namespace morvane::frame
