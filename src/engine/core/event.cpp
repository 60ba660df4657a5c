#include "engine/core/event.h"

#include <algorithm>
#include <utility>

namespace morvane {
namespace {

int liveCount = 0;
std::uint64_t lastToken = 0;

}  // namespace

int LiveSubscriptionCount() { return liveCount; }

std::vector<LiveSubscription> LiveSubscriptions() {
  std::vector<LiveSubscription> living;
  for (const auto* handler = detail::EventBase::Handler::first; handler; handler = handler->next) {
    living.push_back({handler->owner, &handler->callback});
  }
  return living;
}

namespace detail {

EventBase::Handler::Handler(Owner owner, const std::type_info& callback)
    : owner(owner), token(Subscription{++lastToken}), callback(callback), next(first) {
  if (next) next->previous = this;
  first = this;
  ++liveCount;
}

EventBase::Handler::~Handler() {
  (previous ? previous->next : first) = next;
  if (next) next->previous = previous;
  --liveCount;
}

void EventBase::Link() {
  _next = std::exchange(_first, this);
  if (_next) _next->_previous = this;
}

EventBase::~EventBase() {
  (_previous ? _previous->_next : _first) = _next;
  if (_next) _next->_previous = _previous;
}

void EventBase::DropGone() {
  // The handlers dropped go only at the end, since their callbacks' captures may own events.
  std::vector<std::shared_ptr<const Handlers>> dropped;
  for (EventBase* event = _first; event; event = event->_next) {
    const auto isGone = [](const auto& handler) { return !handler->owner.IsAlive(); };
    if (!event->_handlers || std::ranges::none_of(*event->_handlers, isGone)) continue;
    dropped.push_back(std::exchange(event->_handlers, std::make_shared<Handlers>(event->Living())));
  }
}

EventBase::Handlers EventBase::Living() const {
  Handlers living = _handlers ? *_handlers : Handlers{};
  std::erase_if(living, [](const auto& handler) { return !handler->owner.IsAlive(); });
  return living;
}

Subscription EventBase::Add(std::shared_ptr<const Handler> handler) {
  const Subscription token = handler->token;
  // While no raise and no copy holds the list, it grows in place, and sheds the handlers whose owners are gone only
  // when it is about to grow its room, so that a window subscribing a thousand labels costs a thousand steps, not a
  // million. Every list is made by make_shared of a plain Handlers, so changing it is sound.
  if (_handlers && _handlers.use_count() == 1) {
    auto& handlers = const_cast<Handlers&>(*_handlers);
    if (handlers.size() == handlers.capacity()) {
      std::erase_if(handlers, [](const auto& held) { return !held->owner.IsAlive(); });
    }
    handlers.push_back(std::move(handler));
    return token;
  }
  Handlers handlers = Living();
  handlers.push_back(std::move(handler));
  _handlers = std::make_shared<Handlers>(std::move(handlers));
  return token;
}

void EventBase::Unsubscribe(Subscription token) {
  Handlers handlers = Living();
  std::erase_if(handlers, [token](const auto& handler) { return handler->token == token; });
  _handlers = std::make_shared<Handlers>(std::move(handlers));
}

void EventBase::Unsubscribe(Owner owner) {
  Handlers handlers = Living();
  std::erase_if(handlers, [owner](const auto& handler) { return handler->owner == owner; });
  _handlers = std::make_shared<Handlers>(std::move(handlers));
}

bool EventBase::HasSubscribers() const {
  return _handlers && std::ranges::any_of(*_handlers, [](const auto& handler) { return handler->owner.IsAlive(); });
}

}  // namespace detail
}  // namespace morvane
