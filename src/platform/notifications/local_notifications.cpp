/*
 * Keeps the reminder plan as a JSON array and tells whether a tap opened the run. Schedule and
 * ClearNotification share Write, so each call replaces the whole plan, and clearing leaves an
 * empty array. SetLaunchNotification must come before NotificationsFactory::Make, because the
 * constructor takes the index.
 */
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "platform/notifications/notifications.h"
#include "platform/services.h"

namespace morvane::platform {
namespace {

int launchNotification = -1;

class LocalNotifications final : public INotifications {
 public:
  LocalNotifications() {
    // Index 0 is a real notification, so only a negative one means no tap: 0 gives true and 0, -1
    // gives false and -1.
    _start = {.IsOnClickNotification = launchNotification >= 0, .IndexNotification = launchNotification};
    // Forgotten here so that a second object made in the same run does not report the tap again.
    launchNotification = -1;
  }

  void RegisterNotification() override {}
  void ClearNotification() override { Write({}); }
  void Schedule(const std::vector<PlannedNotification>& notifications) override { Write(notifications); }
  NotificationInfo GetStartGameNotificationInfo() override { return _start; }

 private:
  static void Write(const std::vector<PlannedNotification>& notifications) {
    // Without services the plan is dropped silently.
    if (!HasServices()) return;
    std::vector<Json> alarms;
    for (const PlannedNotification& planned : notifications) {
      alarms.push_back(Json::Object({{"requestCode", planned.requestCode},
                                     {"indexNotification", planned.indexNotification},
                                     {"title", planned.title},
                                     {"body", planned.body},
                                     {"delaySeconds", planned.delaySeconds}}));
    }
    files::Write(ServicesPath("notifications.json"), Json::Array(std::move(alarms)).Dump() + "\n");
  }

  NotificationInfo _start;
};

}  // namespace

std::unique_ptr<INotifications> NotificationsFactory::Make() { return std::make_unique<LocalNotifications>(); }

void SetLaunchNotification(int indexNotification) { launchNotification = indexNotification; }

}  // namespace morvane::platform
