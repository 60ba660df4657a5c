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

// Sees which list of handlers an event holds.
struct WatchedEvent : Event<> {
  const void* List() const { return _handlers.get(); }
};

// A window that subscribes a label at a time must not copy the whole list at each: while nothing holds the list, it
// grows where it is. A copy of the event, or a raise under way, keeps the list of its moment.
TEST(Event, SubscribingGrowsTheListInPlaceUnlessACopyHoldsIt) {
  const Object owner;
  WatchedEvent event;
  int calls = 0;
  event.Subscribe(owner, [&] { ++calls; });
  const void* list = event.List();
  for (int i = 0; i < 1000; ++i) event.Subscribe(owner, [&] { ++calls; });
  EXPECT_EQ(event.List(), list);

  const Event<> copy = event;
  event.Subscribe(owner, [&] { calls += 1000; });
  EXPECT_NE(event.List(), list);
  copy.Raise();
  EXPECT_EQ(calls, 1001) << "The copy keeps the subscriptions of its moment.";
  event.Raise();
  EXPECT_EQ(calls, 1001 + 2001);

  // Owners that went are shed as the list grows.
  const int before = LiveSubscriptionCount();
  {
    const Object passing;
    for (int i = 0; i < 5000; ++i) event.Subscribe(passing, [&] { ++calls; });
  }
  for (int i = 0; i < 5000; ++i) event.Subscribe(owner, [] {});
  EXPECT_LT(LiveSubscriptionCount() - before, 10000);
}

}  // namespace
}  // namespace morvane
