/*
 * Checks how shared objects are reached and how work crosses from other threads to the main one. A
 * registered service can be found only while its component lives, and a Singleton makes one
 * instance however many threads ask first. MainThreadDispatcher takes posts from a thread and runs
 * them in a later frame, once it has been activated. Where NDEBUG is not defined, a worker that
 * touches the preferences or the scene must bring the process down.
 */
#include <gmock/gmock.h>

#include <latch>
#include <thread>

#include "engine/core/main_thread.h"
#include "engine/io/preferences.h"
#include "engine/scene/world.h"
#include "frame/registry/main_thread_dispatcher.h"
#include "frame/registry/manager_singletons.h"
#include "frame/screens/scene_controller.h"
#include "support/world_test.h"

namespace morvane::frame {
namespace {

using Registry = WorldTest;

TEST_F(Registry, AServiceIsFoundOnlyWhileItLives) {
  auto& scenes = Services().Register(scene.AddChild<SceneController>("Scenes"));
  EXPECT_EQ(Services().Find<SceneController>(), &scenes);
  scenes.GetNode().Destroy();
  Frames();
  EXPECT_EQ(Services().Find<SceneController>(), nullptr);
  EXPECT_THROW(Services().SceneController(), std::logic_error);
}

// Slow to make, and asks for itself while it is being made.
class Slow : public Singleton<Slow> {
 public:
  bool IsWhole() const { return _whole; }
  const Slow* Inside() const { return _inside; }

 private:
  friend Singleton;
  Slow() {
    for (int i = 0; i < 1000; ++i) std::this_thread::yield();
    // The constructing thread gets the address of the unfinished object here instead of waiting
    // for itself. _whole is set only afterwards, so another thread let in too early would read
    // false.
    _inside = &Instance();
    _whole = true;
  }

  const Slow* _inside = nullptr;
  bool _whole = false;
};

TEST(Singletons, ThreadsThatAskAtOnceGetOneWholeInstanceAndItsMakerMayAskToo) {
  constexpr int kThreads = 8;
  // Opens when all eight threads have arrived, which brings their first calls of Instance close
  // together.
  std::latch start(kThreads);
  std::vector<const Slow*> seen(kThreads);
  std::vector<bool> whole(kThreads);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&, i] {
      start.arrive_and_wait();
      const Slow& slow = Slow::Instance();
      seen[i] = &slow;
      whole[i] = slow.IsWhole();
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_THAT(seen, testing::Each(&Slow::Instance()));
  EXPECT_THAT(whole, testing::Each(true));
  EXPECT_EQ(Slow::Instance().Inside(), &Slow::Instance());
}

TEST_F(Registry, AWorkerMayBeTheFirstToPostAndTheMainLoopRunsWhatItPosted) {
  std::string ran;
  // Joined before any frame runs, so the post is already queued and the empty result below cannot
  // be a matter of timing.
  std::thread([&] {
    MainThreadDispatcher::Instance().Enqueue([&] { ran += IsMainThread() ? "main" : "worker"; });
  }).join();
  Frames();
  EXPECT_EQ(ran, "") << "The queue waits for the main loop to start it.";
  MainThreadDispatcher::Instance().ActivateIfNeed();
  Frames();
  EXPECT_EQ(ran, "main");
}

// In its first update, before the queue's turn in that frame, has another thread post the frame that runs the post,
// and waits until it has.
class QuickPoster : public Component {
 public:
  QuickPoster(std::int64_t& postedIn, std::int64_t& ranIn) : _postedIn(postedIn), _ranIn(ranIn) {}

 private:
  void Update() override {
    if (_postedIn != 0) return;
    _postedIn = world::FrameCount();
    // The join holds this update until the post is in the queue, so it arrives within the frame
    // noted in _postedIn. A post that came in frame 7 has to set _ranIn to 8.
    std::thread([this] { MainThreadDispatcher::Instance().Enqueue([this] { _ranIn = world::FrameCount(); }); }).join();
  }

  std::int64_t& _postedIn;
  std::int64_t& _ranIn;
};

TEST_F(Registry, APostFromAnotherThreadRunsInTheNextFrameHoweverSoonItCame) {
  MainThreadDispatcher::Instance().ActivateIfNeed();
  Frames();
  std::int64_t postedIn = 0;
  std::int64_t ranIn = 0;
  scene.Add<QuickPoster>(postedIn, ranIn);
  Frames(3);
  ASSERT_NE(postedIn, 0);
  EXPECT_EQ(ranIn, postedIn + 1);
}

TEST_F(Registry, APostForAnOwnerThatIsGoneIsDropped) {
  auto& dispatcher = MainThreadDispatcher::Instance();
  dispatcher.ActivateIfNeed();
  Node& owner = scene.AddChild("Owner");
  // Taken while the node still lives; it outlasts the node, so the first post below names an owner
  // that is already gone and only the second one counts.
  const Owner gone(owner);
  owner.Destroy();
  Frames();
  int ran = 0;
  std::thread([&] {
    dispatcher.Enqueue(gone, [&] { ++ran; });
    dispatcher.Enqueue(scene, [&] { ++ran; });
  }).join();
  Frames();
  EXPECT_EQ(ran, 1);
}

#ifndef NDEBUG
TEST(MainThreadDeathTest, AWorkerThatTouchesTheStoresOrTheSceneTreeStopsTheGame) {
  // This style runs the test binary anew for each death check instead of only forking, which suits
  // statements that start threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(std::thread([] { preferences::Set("coins", int64_t{1}); }).join(), "another thread: the preferences");
  Node& node = world::Root().AddChild("Node");
  EXPECT_DEATH(std::thread([&] { node.SetActive(false); }).join(), "another thread: the scene tree");
  EXPECT_DEATH(std::thread([] { Node("Made elsewhere"); }).join(), "another thread: an object of the scene");
  // There is no fixture here, so the test shuts down the world it added a node to.
  world::Shutdown();
}
#endif

}  // namespace
}  // namespace morvane::frame
