#include "engine/core/event.h"

#include <algorithm>

namespace morvane {
namespace {

int liveCount = 0;
std::uint64_t lastToken = 0;

}  // namespace

int LiveSubscriptionCount() { return liveCount; }

namespace detail {

EventBase::Handler::Handler(Owner owner) : owner(owner), token(Subscription{++lastToken}) { ++liveCount; }

EventBase::Handler::~Handler() { --liveCount; }

EventBase::Handlers EventBase::Living() const {
  Handlers living = _handlers ? *_handlers : Handlers{};
  std::erase_if(living, [](const auto& handler) { return !handler->owner.IsAlive(); });
  return living;
}

Subscription EventBase::Add(std::shared_ptr<const Handler> handler) {
  Handlers handlers = Living();
  handlers.push_back(handler);
  _handlers = std::make_shared<Handlers>(std::move(handlers));
  return handler->token;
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
