#pragma once

#include <memory>
#include <string>
#include <vector>

namespace morvane::platform {

// How the game was opened: by a tap on one of its notifications, or not.
struct NotificationInfo {
  bool IsOnClickNotification = false;
  int IndexNotification = -1;
};

// One alarm of a plan.
struct PlannedNotification {
  int requestCode = 0;
  int indexNotification = 0;
  std::string title;
  std::string body;
  int delaySeconds = 0;
};

// The system's alarms for the game's reminders. A desktop keeps the plan in notifications.json of the services folder
// and shows nothing: no reminder fires while the game is closed. The tap that opened the game is given by an option.
class INotifications {
 public:
  virtual ~INotifications() = default;

  virtual void RegisterNotification() = 0;
  // Cancels every alarm of the game.
  virtual void ClearNotification() = 0;
  virtual void Schedule(const std::vector<PlannedNotification>& notifications) = 0;
  // The tap that opened this run; it is told once.
  virtual NotificationInfo GetStartGameNotificationInfo() = 0;
};

struct NotificationsFactory {
  static std::unique_ptr<INotifications> Make();
};

// Set by the options before the game starts: the notification whose tap opened it, or -1.
void SetLaunchNotification(int indexNotification);

}  // namespace morvane::platform
