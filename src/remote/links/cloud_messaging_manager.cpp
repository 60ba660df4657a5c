/*
 * Waits for the backend, then keeps polling the push inbox and hands each message that carries a
 * type to the handler, which reports its event name and may pass its gift to the notifications
 * manager.
 */
#include "remote/links/cloud_messaging_manager.h"

#include "analytics/reports/link_reports.h"
#include "engine/task/waits.h"
#include "platform/push/push_inbox.h"
#include "remote/backend/backend_manager.h"
#include "remote/notifications/notifications_manager.h"

namespace morvane::remote {
namespace {

// How often the inbox is looked at.
constexpr float kPollSeconds = 1;

}  // namespace

void CloudMessagingManager::Init() {
  // Later calls end here, so only one polling loop is started.
  if (std::exchange(_isStarted, true)) return;
  Spawn(this, InitIsActivityBackend());
}

Task<> CloudMessagingManager::InitIsActivityBackend() {
  co_await Until([] { return BackendManager::Instance().IsActivityBackend(); });
  // Until this line has run, Token() returns an empty string.
  Instance()._token = platform::PushInbox::Token();
  for (;;) {
    for (const platform::PushInbox::Data& data : platform::PushInbox::Take()) {
      if (data.contains(std::string(Type))) Instance().Handler(data);
    }
    co_await Delay(kPollSeconds, TimeBase::Unscaled);
  }
}

void CloudMessagingManager::Handler(const std::map<std::string, std::string>& data) {
  const auto value = [&data](std::string_view key) {
    const auto found = data.find(std::string(key));
    return found == data.end() ? std::string() : found->second;
  };
  // A named event is reported whatever the type of the message. A gift needs both the type "Gift"
  // and the gift key.
  const std::string nameEvent = value(NameEvent);
  if (!nameEvent.empty()) analytics::GetPushNotificationReportEvent::Send(nameEvent);
  if (value(Type) == "Gift" && data.contains(std::string(Gift))) {
    NotificationsManager::Instance().CallbackNotification(value(Gift), nameEvent);
  }
}

}  // namespace morvane::remote
