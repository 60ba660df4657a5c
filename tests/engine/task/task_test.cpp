/*
 * Checks tasks, which are coroutines owned by a node, and the worker threads they can wait for.
 * The waits are judged by the frame count at which a task goes on, cancelling by what still gets
 * counted and freed. Results from a worker reach a task during a frame, so those tests let the
 * worker finish before they step. The last test fixes the order at shutdown: quit, finish the
 * work, destroy.
 */
#include <future>

#include "engine/task/worker.h"
#include "support/world_test.h"

namespace morvane {
namespace {

using Tasks = WorldTest;
using Frame = std::int64_t;

Task<Frame> AfterDelay(float seconds) {
  co_await Delay(seconds);
  co_return world::FrameCount();
}

TEST_F(Tasks, WaitsThatAreOverCostNoFrame) {
  std::vector<Frame> frames;
  // The lambda captures nothing and takes a pointer instead: captures live in the lambda object,
  // which ends with this statement, while parameters are copied into the coroutine.
  Spawn(scene, [](std::vector<Frame>* seen) -> Task<> {
    co_await Until([text = std::string(40, 'x')] { return !text.empty(); });
    co_await Callback([](Action done) { done(); });
    seen->push_back(co_await AfterDelay(0));
    co_await NextFrame();
    co_await EndOfFrame();
    seen->push_back(world::FrameCount());
    seen->push_back(co_await AfterDelay(0.5f));
  }(&frames));
  Seconds(1);
  // The waits already over leave the count at 0. NextFrame makes it 1, EndOfFrame stays within
  // that frame, and half a second adds 30.
  EXPECT_THAT(frames, testing::ElementsAre(0, 1, 31));
}

Task<> Count(std::shared_ptr<int> count, TaskHandle* cancelsItself) {
  co_await NextFrame();
  ++*count;
  if (cancelsItself) cancelsItself->Cancel();
  // A zero delay does not hold the task up, so it is the cancel that keeps the second count from
  // happening.
  co_await Delay(0);
  ++*count;
}

TEST_F(Tasks, CancellingEndsATaskAndFreesWhatItHolds) {
  const auto count = std::make_shared<int>(0);
  Spawn(scene, Count(count, nullptr)).Cancel();
  TaskHandle self;
  self = Spawn(scene, Count(count, &self));
  Frames(2);
  EXPECT_EQ(*count, 1);
  EXPECT_EQ(count.use_count(), 1);
  EXPECT_FALSE(self.IsRunning());
}

TEST_F(Tasks, AWorkersResultOrExceptionReachesItsTask) {
  const log::Capture capture;
  int result = 0;
  Spawn(scene, [](int* out) -> Task<> {
    *out = co_await worker::Await([] { return 7; });
    co_await worker::Await([] { throw std::runtime_error("broken"); });
    *out = -1;
  }(&result));
  // The task waits for a worker twice, and each wait needs the work done and then a frame to bring
  // it back.
  for (int i = 0; i < 4; ++i) {
    worker::WaitUntilIdle();
    Frames();
  }
  EXPECT_EQ(result, 7);
  EXPECT_THAT(capture.errors, testing::ElementsAre(testing::HasSubstr("broken")));
}

// Work that reads what a component owns, the way an outside client calls a listener from its own thread.
class Listened : public Component {
 public:
  explicit Listened(bool& heardBeforeGone) : _heardBeforeGone(heardBeforeGone) {}

  std::promise<void> quitting;
  std::atomic<bool> heard = false;

 private:
  void OnQuit() override { quitting.set_value(); }
  void OnDestroy() override { _heardBeforeGone = heard; }

  bool& _heardBeforeGone;
};

TEST_F(Tasks, QuittingWaitsForWorkUnderWayBeforeTheSceneGoes) {
  bool heardBeforeGone = false;
  auto& listened = scene.AddChild<Listened>("Listened", {}, heardBeforeGone);
  worker::Run(Owner::Process(), [&listened, quitting = listened.quitting.get_future().share()] {
    // The work can only end after OnQuit has run, and it then writes to the component, so shutdown
    // must wait for it between OnQuit and OnDestroy.
    quitting.wait();
    listened.heard = true;
  });
  Frames();
  world::Shutdown();
  EXPECT_TRUE(heardBeforeGone);
}

}  // namespace
}  // namespace morvane
