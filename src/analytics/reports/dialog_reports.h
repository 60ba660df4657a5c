#pragma once

#include <string_view>

namespace morvane::meta {
enum class RewardType;
}

// The reports of the windows: messages, the rating, words, gifts and souvenirs.
namespace morvane::analytics {

struct OpenDialogNoInternetReportEvent {
  static void Send();
};

struct OpenDialogRateUsReportEvent {
  enum class RateType { Setting, Pause, Game };

  // `action` says how the window was left: "yes" by its button, else "later".
  static void Send(std::string_view action, RateType rateType);
};

struct InfoWordDialogReportEvent {
  static void Send(std::string_view word, std::string_view place);
};

struct BadWordMessageReportEvent {
  // An empty comment is not sent.
  static void Send(std::string_view word, std::string_view messageType, std::string_view comment);
};

struct WelcomeGiftDialogShowReportEvent {
  static void Send();
};

struct ReturnGiftShowDialog {
  // `type` is "show" or "close"; an empty name is not sent.
  static void Send(std::string_view type, std::string_view nameNotification);
};

struct OpenDialogRewardDescReportEvent {
  static void Send(meta::RewardType rewardType);
};

}  // namespace morvane::analytics
