/*
 * Plans up to four reminders, one for each day of the plan, and pays the gift that one of them
 * promised. The constructor gathers the candidates from the built-in table and from the features'
 * reminders that are due. Scheduling picks one per day at random, hands them to the platform and
 * stores the plan as text. Later the stored plan, or a push message, sets the pending gift and its
 * event name, and GetGift pays it out when no dialog or inactive game stands in the way.
 */
#include "remote/notifications/notifications_manager.h"

#include <array>

#include "analytics/reports/resource_type.h"
#include "dialogs/gifts/gift_dialog.h"
#include "dialogs/host/dialog_controller.h"
#include "economy/gifts/gift.h"
#include "economy/gifts/gifts_place.h"
#include "economy/remuneration/remuneration_manager.h"
#include "engine/util/clock.h"
#include "engine/util/enums.h"
#include "engine/util/random.h"
#include "engine/util/strings.h"
#include "frame/localization/localized.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/game_settings.h"
#include "puzzle/flow/game_controller.h"

namespace morvane::remote {
namespace {

using Type = NotificationsManager::NotificationType;
using Gift = NotificationsManager::NotificationGift;

// Must stay in ascending order: the plan is written in this order, and the search for the latest
// reminder that is due reads it from the back.
constexpr std::array kDays{1, 7, 14, 28};
// How many gifts "only N left" claims.
constexpr int kGiftsLeftMin = 10;
constexpr int kGiftsLeftMax = 50;
// These amounts serve both the text of the reminder and the gift that is paid, so that the promise
// and the payment agree.
constexpr int kCoinsOnly = 200;
constexpr int kCoinsWithHints = 300;
constexpr int kHintsWithCoins = 10;

// One row of the table. The index is stored in the plan and looked up again later, so it must be
// unique; a lookup stops at the first match. The request code is a position in kDays and must stay
// within it.
struct Template {
  int index;
  int requestCode;
  int itemNumber;
  Type type;
  bool onlyNotPattern;
  std::string_view nameEvent;
  Gift gift;
};

// The reminders, by day: the first day's speak of the level, the later ones bring gifts.
constexpr std::array<Template, 10> kTemplates{{
    {1, 0, 1, Type::BodyPattern, false, "notification_1_day_guess_word_pattern", Gift::Nothing},
    {2, 0, 2, Type::BodyPattern, false, "notification_1_day_training_brain_pattern", Gift::Nothing},
    {3, 0, 3, Type::BodyPattern, false, "notification_1_day_Tavisco_help_pattern", Gift::Nothing},
    {4, 0, 4, Type::TitleWord, true, "notification_1_day_Tavisco_help_word", Gift::Nothing},
    {5, 1, 0, Type::GiftSimple, true, "notification_7_day_Tavisco_gift", Gift::RandomFromGift},
    {6, 1, 1, Type::GiftSimple, true, "notification_7_day_take_gift_before_lost", Gift::RandomFromGift},
    {7, 1, 2, Type::GiftBodyTimer, true, "notification_7_day_only_N_gift_left", Gift::RandomFromGift},
    {8, 1, 3, Type::GiftSimple, true, "notification_7_day_get_free_gift", Gift::RandomFromGift},
    {9, 2, 0, Type::GiftBodyCoins, true, "notification_14_day_coins_reward", Gift::Coins},
    {10, 3, 0, Type::GiftBodyCoinsAndHints, true, "notification_28_day_coins_hints_reward", Gift::CoinsAndHint},
}};

// The day comes from the request code and, with the item number, forms the text keys. Row 7 has
// code 1 and number 2, hence day 7 and "notification_title_7_2".
NotificationsManager::NotificationItem ItemOf(const Template& t) {
  const int day = kDays[t.requestCode];
  return {.IndexNotification = t.index,
          .RequestCode = t.requestCode,
          .Day = day,
          .TitleKey = fmt::format("notification_title_{}_{}", day, t.itemNumber),
          .BodyKey = fmt::format("notification_body_{}_{}", day, t.itemNumber),
          .NotificationType = t.type,
          .OnlyNotPattern = t.onlyNotPattern,
          .NameEvent = std::string(t.nameEvent),
          .Gift = t.gift};
}

// A reminder together with the condition that is asked once, when the manager is built.
struct FeatureReminder {
  NotificationsManager::NotificationItem item;
  std::function<bool()> isDue;
};

// Built at first use, so that features can register before the manager exists, even during static
// initialization.
std::vector<FeatureReminder>& FeatureReminders() {
  static std::vector<FeatureReminder> reminders;
  return reminders;
}

economy::Gift CoinsGift() { return {{{economy::GiftValueType::Coins, kCoinsOnly}}}; }
economy::Gift CoinsAndHintsGift() {
  return {{{economy::GiftValueType::Coins, kCoinsWithHints}, {economy::GiftValueType::Hint, kHintsWithCoins}}};
}

std::string Text(std::string_view key) { return frame::Localized::Instance().GetLanguageText(key); }

}  // namespace

NotificationsManager::NotificationsManager() : _notifications(platform::NotificationsFactory::Make()) {
  _startInfo = _notifications->GetStartGameNotificationInfo();
  for (const Template& t : kTemplates) _notificationItems.push_back(ItemOf(t));
  // The list is read only here. A reminder registered after the manager was made, or one that
  // becomes due later, does not join it.
  for (const FeatureReminder& reminder : FeatureReminders()) {
    if (reminder.isDue()) _notificationItems.push_back(reminder.item);
  }
}

void NotificationsManager::AddFeatureReminder(NotificationItem item, std::function<bool()> isDue) {
  FeatureReminders().push_back({std::move(item), std::move(isDue)});
}

void NotificationsManager::RegisterNotification() { _notifications->RegisterNotification(); }

const NotificationsManager::NotificationItem* NotificationsManager::Find(int indexNotification) const {
  for (const NotificationItem& item : _notificationItems) {
    if (item.IndexNotification == indexNotification) return &item;
  }
  return nullptr;
}

// Fills the texts with what the reminder's type calls for: the word goes into the title, while the
// pattern, the number of gifts left or the amounts go into the body. Other types take their texts
// as they are.
platform::PlannedNotification NotificationsManager::Plan(const NotificationItem& item, std::string_view pattern,
                                                         std::string_view word, int delaySeconds) const {
  std::string title = Text(item.TitleKey);
  if (item.NotificationType == Type::TitleWord) title = strings::Format(title, word);
  std::string body = Text(item.BodyKey);
  switch (item.NotificationType) {
    case Type::BodyPattern: body = strings::Format(body, pattern); break;
    case Type::GiftBodyTimer:
      // The upper bound of Range is left out, so the + 1 lets 50 be drawn as well.
      body = strings::Format(body, Random::Shared().Range(kGiftsLeftMin, kGiftsLeftMax + 1));
      break;
    case Type::GiftBodyCoins: body = strings::Format(body, kCoinsOnly); break;
    case Type::GiftBodyCoinsAndHints: body = strings::Format(body, kCoinsWithHints, kHintsWithCoins); break;
    default: break;
  }
  return {.requestCode = item.RequestCode,
          .indexNotification = item.IndexNotification,
          .title = std::move(title),
          .body = std::move(body),
          .delaySeconds = delaySeconds};
}

void NotificationsManager::Schedule(std::string_view pattern, std::string_view word, bool onlyNotPattern) {
  _notifications->ClearNotification();
  const DateTime start = Clock::Now();
  // Before six, the time left until eight in the evening of the same day is added to each delay.
  // Planned at 03:00, that is 17 hours, so the reminder of day 1 comes the next day at 20:00.
  // Planned at 10:00, nothing is added and it comes the next day at 10:00.
  const double extraSeconds = start.Hour() < MinHour ? (start.Date().AddHours(GoalHour) - start).TotalSeconds() : 0.0;

  std::vector<NotificationItem> working = _notificationItems;
  std::vector<platform::PlannedNotification> planned;
  std::string plan;
  for (const int day : kDays) {
    std::vector<size_t> candidates;
    for (size_t i = 0; i < working.size(); ++i) {
      // An item whose Day is not in kDays is never chosen. With the flag set, row 4 is the only
      // built-in candidate for day 1, while the later days keep all of theirs.
      if (working[i].Day == day && (!onlyNotPattern || working[i].OnlyNotPattern)) candidates.push_back(i);
    }
    // A day without candidates is left out of the plan, and the other days are still planned.
    if (candidates.empty()) continue;
    const size_t chosen = candidates[Random::Shared().Range(0, static_cast<int>(candidates.size()))];
    const NotificationItem item = working[chosen];
    working.erase(working.begin() + static_cast<ptrdiff_t>(chosen));

    const DateTime now = Clock::Now();
    const int delay = static_cast<int>((now.AddDays(day) - start).TotalSeconds() + extraSeconds);
    planned.push_back(Plan(item, pattern, word, delay));
    if (!plan.empty()) plan += ';';
    // An entry is the index and the due time in ticks, joined by ":" and separated by ";".
    // CheckGiftAvailable splits the text at these same signs, so both must change together.
    plan += fmt::format("{}:{}", item.IndexNotification, now.AddSeconds(delay).Ticks());
  }
  _notifications->Schedule(planned);
  // Stored even when it is empty, so that no entry of an earlier plan can still promise a gift.
  frame::GameSettings::Instance().LocaleDataBase.LocaleNotifications.SetValue(plan);
}

bool NotificationsManager::IsNotificationWithPatternWord(const platform::NotificationInfo& info) const {
  // A negative index counts as no reminder and is not looked up.
  const NotificationItem* item = info.IndexNotification < 0 ? nullptr : Find(info.IndexNotification);
  return item && !item->OnlyNotPattern;
}

std::string NotificationsManager::NameEventOf(int indexNotification) const {
  const NotificationItem* item = Find(indexNotification);
  return item ? item->NameEvent : std::string();
}

void NotificationsManager::CheckGiftAvailable(bool grantNow) {
  const std::string plan = frame::GameSettings::Instance().LocaleDataBase.LocaleNotifications.Value();
  if (plan.empty()) return;
  const std::vector<std::string> entries = strings::Split(plan, ';');
  const int64_t now = Clock::Now().Ticks();
  // Runs from the last day to the first, so the first entry that is due is the latest. Ten days
  // after planning, the entries of days 28 and 14 are still ahead, and the one of day 7 is taken.
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    const std::vector<std::string> parts = strings::Split(*entry, ':');
    const auto index = parts.size() == 2 ? strings::ParseInt(parts[0]) : std::nullopt;
    const auto ticks = parts.size() == 2 ? strings::ParseLong(parts[1]) : std::nullopt;
    // Only planning writes the plan; an entry that does not read is passed over.
    if (!index || !ticks || now < *ticks) continue;
    const NotificationItem* item = Find(*index);
    if (!item) return;
    _nameEvent = item->NameEvent;
    // May be Nothing, as in the built-in reminders of day 1; GetGift then gives nothing.
    _notificationGift = item->Gift;
    break;
  }
  if (grantNow) GetGift(nullptr, true);
}

// Calls `finish` with false at once when nothing is given. Otherwise the callback goes to the gift
// window. An empty callback is allowed.
void NotificationsManager::GetGift(std::function<void(bool)> finish, bool checkPlayActivity) {
  const auto tell = [&finish](bool given) {
    if (finish) finish(given);
  };
  if (_notificationGift == Gift::Nothing) return tell(false);
  frame::ManagerSingletons services = frame::Services();
  const dialogs::DialogController* host = services.Find<dialogs::DialogController>();
  puzzle::GameController* game = services.Find<puzzle::GameController>();
  const bool playing = game && game->GameStateProcess().GameActivity();
  // The pending gift is kept on this path, so a later call can still give it. With
  // checkPlayActivity set, a game controller that is absent counts as not playing.
  if ((host && host->ActivityDialog()) || (checkPlayActivity && !playing)) return tell(false);

  std::optional<economy::Gift> gift;
  if (_notificationGift == Gift::Coins) gift = CoinsGift();
  if (_notificationGift == Gift::CoinsAndHint) gift = CoinsAndHintsGift();
  if (!gift && _notificationGift != Gift::RandomFromGift) {
    _notificationGift = Gift::Nothing;
    return tell(false);
  }
  // Cleared before the payment, so that a further call finds nothing pending and cannot pay the
  // same gift twice.
  _notificationGift = Gift::Nothing;
  // For RandomFromGift the optional is still empty here, as only the two coin gifts have fixed
  // contents.
  economy::Remuneration().ApplyGift(economy::GiftsPlace::ReturnGift, analytics::ResourceType::DefaultDefaultGift, gift);
  // The window tells `finish` that a gift was given once its box has been opened.
  if (game) game->GameStateProcess().SetGameActivity(false);
  dialogs::ShowGiftDialog(std::string(economy::GiftsPlace::ReturnGift), dialogs::GiftDialog::GiftType::Notification,
                          std::move(finish), _nameEvent);
}

void NotificationsManager::CallbackNotification(std::string_view giftText, std::string_view nameEvent) {
  std::optional<Gift> gift = ParseEnum<Gift>(giftText);
  // The number is tried only when the text is no member's name, and it must equal a member's
  // value: "2" means Coins, while "9" matches none and is ignored.
  if (const std::optional<int> number = strings::ParseInt(giftText); !gift && number) {
    for (const Gift member : EnumValues<Gift>()) {
      if (static_cast<int>(member) == *number) gift = member;
    }
  }
  if (!gift) return;
  // Replaces a gift that was still pending from the plan, along with its event name.
  _notificationGift = *gift;
  _nameEvent = std::string(nameEvent);
  GetGift(nullptr, true);
}

}  // namespace morvane::remote
