#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "frame/registry/singleton.h"
#include "platform/notifications/notifications.h"

namespace morvane::remote {

// Plans the reminders of the next four weeks, and gives the gift that a reminder promised once its day has come. Each
// planning replaces the last. The plan is kept, so a player who comes back can be given what it promised.
class NotificationsManager : public frame::Singleton<NotificationsManager>, public Object {
 public:
  // Planned before six in the morning, a reminder comes at eight in the evening.
  static constexpr int MinHour = 6;
  static constexpr int GoalHour = 20;

  enum class NotificationType {
    Simple,
    BodyPattern,
    TitleWord,
    GiftSimple,
    GiftBodyTimer,
    GiftBodyCoins,
    GiftBodyCoinsAndHints
  };
  enum class NotificationGift { Nothing, RandomFromGift, Coins, CoinsAndHint };

  struct NotificationItem {
    int IndexNotification = 0;
    // The index of its day among the days of a plan.
    int RequestCode = 0;
    int Day = 0;
    std::string TitleKey;
    std::string BodyKey;
    NotificationsManager::NotificationType NotificationType = NotificationsManager::NotificationType::Simple;
    // May be used when the level's letters must not be shown.
    bool OnlyNotPattern = false;
    std::string NameEvent;
    NotificationGift Gift = NotificationGift::Nothing;
  };

  // A feature's reminder: it joins the list when the manager is made, if `isDue` holds then.
  static void AddFeatureReminder(NotificationItem item, std::function<bool()> isDue);

  void RegisterNotification();
  // Plans one reminder for each of the days 1, 7, 14 and 28. `pattern` and `word` are the level's letters and its
  // long word, shown in some of them; with `onlyNotPattern` only reminders that show neither are chosen.
  void Schedule(std::string_view pattern, std::string_view word, bool onlyNotPattern);

  platform::NotificationInfo GetStartGameNotificationInfo() const { return _startInfo; }
  // Whether the reminder that opened the game shows the level's letters, so that the level comes first.
  bool IsNotificationWithPatternWord(const platform::NotificationInfo& info) const;
  // The analytics name of a reminder; empty for none.
  std::string NameEventOf(int indexNotification) const;

  // Looks for the latest planned reminder whose time has passed, and keeps its gift; with `grantNow` gives it too.
  void CheckGiftAvailable(bool grantNow);
  // Gives the kept gift if nothing stands in the way; `finish` learns whether it did, once its window has closed.
  void GetGift(std::function<void(bool)> finish, bool checkPlayActivity);
  // A push message's gift: a member's name or number. Anything else is ignored.
  void CallbackNotification(std::string_view giftText, std::string_view nameEvent);

  const std::vector<NotificationItem>& NotificationItems() const { return _notificationItems; }

 private:
  friend Singleton;
  NotificationsManager();

  const NotificationItem* Find(int indexNotification) const;
  platform::PlannedNotification Plan(const NotificationItem& item, std::string_view pattern, std::string_view word,
                                     int delaySeconds) const;

  std::unique_ptr<platform::INotifications> _notifications;
  platform::NotificationInfo _startInfo;
  std::vector<NotificationItem> _notificationItems;
  NotificationGift _notificationGift = NotificationGift::Nothing;
  std::string _nameEvent;
};

}  // namespace morvane::remote
