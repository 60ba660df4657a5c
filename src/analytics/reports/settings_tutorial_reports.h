#pragma once

#include <string_view>

namespace morvane::frame {
enum class Language;
}

// What the settings, the language and legal windows and the tutorials tell the backends.
namespace morvane::analytics {

enum class TypeSettingsClick {
  MusicMute,
  MusicUnmute,
  SoundMute,
  SoundUnmute,
  Awards,
  Rating,
  Language,
  SocialLogout,
  VibrationMute,
  AlternateLetteringMute,
  AlternateLetteringUnmute,
};

enum class TermsUseClickUrl { TermsUse, PrivacyPolicy };

// clang-format off
struct SettingsClickReportEvent { static void Send(TypeSettingsClick type); };
struct OpenDialogSettingsReportEvent { static void Send(bool inGame); };
struct SettingsChangeLangReportEvent { static void Send(frame::Language from, frame::Language to); };
struct OpenDialogAboutReportEvent { static void Send(); };
struct OpenDialogGameStateReportEvent { static void Send(); };
// Whether the player kept this device's progress rather than the cloud's.
struct GameStateSelectionReportEvent { static void Send(bool isLocal); };
// 0 is the social network's offer, 1 the cloud's.
struct OpenDialogSocialLoginEvent { static void Send(int socialType); };
struct LeadBoardClickSettingDialogReportEvent { static void Send(); };
struct AchievementsClickSettingDialogReportEvent { static void Send(); };

struct TermsUseOpenDialogReportEvent { static void Send(); };
struct TermsUseAcceptReportEvent { static void Send(); };
struct TermsUseAgreeReportEvent { static void Send(bool agree); };
struct TermsUseClickUrlReportEvent { static void Send(TermsUseClickUrl url); };

// The event's name is the tutorial's own. A show sends "show", a close whether the tutorial was used.
struct TutorialDialogReportEvent { static void Send(std::string_view name, bool isShow, bool isUse); };
struct TutorialDialogButtonReportEvent { static void Send(std::string_view name); };
// clang-format on

}  // namespace morvane::analytics
