#pragma once

namespace morvane::meta {
class DailyLevelInfo;
}

namespace morvane::remote {
enum class SkipType;
}

// The reports of the kitchen and of the daily orders.
namespace morvane::analytics {

struct KitchenScreenReportEvent {
  static void Send();
};

// Once per touch that drags the kitchen, and at every press of an arrow.
struct KitchenSwipeReportEvent {
  static void Send(bool isFinger);
};

// An order has been replaced by a new one.
struct DailyOrderFinishReportEvent {
  static void Send(const meta::DailyLevelInfo& order);
};

// The cook button of the order in the kitchen.
struct CookButtonReportEvent {
  static void Send();
};

// A daily level's stars were booked; `missingStars` is how many more the smallest open pizza wanted.
struct CompleteDailyLevelReportEvent {
  static void Send(int stars, int missingStars, int patternLength);
};

// The button that skips the wait for the next order, and the one that adds a missed star to a daily level's result:
// shown with the kind of button, pressed, and paid for, by a video or by coins.
struct DailyOrderSkipTimeShowReportEvent {
  static void Send(remote::SkipType skipType);
};
struct DailyOrderSkipTimeClickReportEvent {
  static void Send(bool isRewarded);
};
struct DailyOrderSkipTimeGetReportEvent {
  static void Send(bool isRewarded);
};
struct DailyLevelAddStarShowReportEvent {
  static void Send(remote::SkipType skipType);
};
struct DailyLevelAddStarClickReportEvent {
  static void Send(bool isRewarded);
};
struct DailyLevelAddStarGetReportEvent {
  static void Send(bool isRewarded);
};

// The window that asks before either of them spends coins: shown, and answered.
struct DailyOrderSkipTimeAgreeDialogShowReportEvent {
  static void Send();
};
struct DailyOrderSkipTimeAgreeDialogClickReportEvent {
  static void Send(bool isAgree);
};
struct DailyLevelAddStarAgreeDialogShowReportEvent {
  static void Send();
};
struct DailyLevelAddStarAgreeDialogClickReportEvent {
  static void Send(bool isAgree);
};

// The window that offers a daily level at a level's start.
struct DailyLevelSuggestDialogShowReportEvent {
  static void Send(const meta::DailyLevelInfo& order);
};
struct DailyLevelSuggestDialogClickReportEvent {
  static void Send(const meta::DailyLevelInfo& order, bool isAgree);
};

}  // namespace morvane::analytics
