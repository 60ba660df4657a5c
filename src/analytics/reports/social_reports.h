#pragma once

// What signing in to the social network reports.
namespace morvane::analytics {

// The player signed in, and from where.
struct SocialAuthReportEvent {
  enum class TypeSocialAuth { FinalDialogShare, SelectLevels, ReminderDialog, HintShare };

  static void Send(TypeSocialAuth typeSocialAuth);
};

}  // namespace morvane::analytics
