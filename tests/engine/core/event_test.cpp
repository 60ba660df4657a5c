#include "engine/core/event.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(Ref, StaysEmptyWhenItsSlotIsUsedAgain) {
  auto first = std::make_unique<Object>();
  const Ref<Object> ref = *first;
  first.reset();
  const Object second;
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_THROW(ref->Id(), std::logic_error);
}

TEST(Event, HandlersMaySubscribeUnsubscribeAndReenter) {
  const Object owner;
  Event<int> event;
  std::string calls;
  Subscription first = event.Subscribe(owner, [&](int depth) {
    calls += "a";
    event.Unsubscribe(first);
    event.Subscribe(owner, [&](int) { calls += "c"; });
    event.Raise(depth + 1);
  });
  event.Subscribe(owner, [&](int depth) { calls += "b" + std::to_string(depth); });
  event.Raise(0);
  EXPECT_EQ(calls, "ab1cb0");
}

TEST(Event, SurvivesItsOwnAndASubscribersEndDuringDispatch) {
  const Object owner;
  auto doomed = std::make_unique<Object>();
  auto event = std::make_unique<Event<>>();
  const int before = LiveSubscriptionCount();
  std::string calls;
  event->Subscribe(owner, [&] {
    doomed.reset();
    event.reset();
  });
  event->Subscribe(*doomed, [&] { calls += "doomed"; });
  event->Subscribe(owner, [&] { calls += "last"; });
  event->Raise();
  EXPECT_EQ(calls, "last");
  EXPECT_EQ(LiveSubscriptionCount(), before);
}

}  // namespace
}  // namespace morvane
