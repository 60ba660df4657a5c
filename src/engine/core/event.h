#pragma once

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/object.h"

namespace morvane {

// The token of one subscription, for ending it before its owner does.
enum class Subscription : std::uint64_t { None = 0 };

int LiveSubscriptionCount();

// One handler that lives, with its owner and the type of its callback, which names where it was subscribed. Handlers
// of owners that are gone count until their event drops them.
struct LiveSubscription {
  Owner owner;
  const std::type_info* callback;
};
std::vector<LiveSubscription> LiveSubscriptions();

namespace detail {

// The part of an Event that does not depend on its arguments.
class EventBase {
 public:
  // Events are made on the main loop, as objects are. A copy shares the subscriptions of the moment.
  EventBase() { Link(); }
  EventBase(const EventBase& other) : _handlers(other._handlers) { Link(); }
  EventBase& operator=(const EventBase& other) {
    _handlers = other._handlers;
    return *this;
  }
  ~EventBase();

  // Every event drops the handlers whose owners are gone, which each would otherwise do only at its next change. The
  // world calls it after a frame that destroyed nodes.
  static void DropGone();

  void Unsubscribe(Subscription token);
  // Ends every subscription of this owner.
  void Unsubscribe(Owner owner);
  void Clear() { _handlers.reset(); }
  bool HasSubscribers() const;

 protected:
  struct Handler {
    Handler(Owner owner, const std::type_info& callback);
    ~Handler();
    Handler(const Handler&) = delete;

    Owner owner;
    Subscription token;
    const std::type_info& callback;
    // All handlers that live are linked, so that tools can list them.
    static inline Handler* first = nullptr;
    Handler* previous = nullptr;
    Handler* next = nullptr;
  };
  friend std::vector<LiveSubscription> morvane::LiveSubscriptions();
  using Handlers = std::vector<std::shared_ptr<const Handler>>;

  Subscription Add(std::shared_ptr<const Handler> handler);
  Handlers Living() const;

  // Replaced rather than changed, which makes a snapshot free.
  std::shared_ptr<const Handlers> _handlers;

 private:
  void Link();

  // All events are linked, for DropGone.
  static inline EventBase* _first = nullptr;
  EventBase* _previous = nullptr;
  EventBase* _next = nullptr;
};

}  // namespace detail

// A list of callbacks, each ending with its owner. Raising it calls those that were subscribed at that moment, in
// order; they may subscribe, unsubscribe, raise it again or destroy it.
template <class... Args>
class Event : public detail::EventBase {
 public:
  // An unset callback is ignored.
  Subscription Subscribe(Owner owner, std::function<void(Args...)> callback) {
    return callback ? Add(std::make_shared<Typed>(owner, std::move(callback))) : Subscription::None;
  }

  void Raise(Args... args) const {
    const auto snapshot = _handlers;
    if (!snapshot) return;
    for (const auto& handler : *snapshot) {
      if (handler->owner.IsAlive()) static_cast<const Typed&>(*handler).callback(args...);
    }
  }

 private:
  struct Typed : Handler {
    Typed(Owner owner, std::function<void(Args...)> callback)
        : Handler(owner, callback.target_type()), callback(std::move(callback)) {}
    std::function<void(Args...)> callback;
  };
};

}  // namespace morvane
