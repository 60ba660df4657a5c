/*
 * Reports a sign-in twice over: as an event saying where it came from, and as profile properties
 * holding the network and the user's id. The id is read from the current social platform at the
 * moment of the call.
 */
#include "analytics/reports/social_reports.h"

#include "analytics/core/report.h"
#include "analytics/reports/user_properties.h"
#include "remote/social/social_platform.h"

namespace morvane::analytics {
namespace {

const char* From(SocialAuthReportEvent::TypeSocialAuth type) {
  switch (type) {
    case SocialAuthReportEvent::TypeSocialAuth::FinalDialogShare: return "final_dialog_share";
    case SocialAuthReportEvent::TypeSocialAuth::SelectLevels: return "select_levels";
    case SocialAuthReportEvent::TypeSocialAuth::ReminderDialog: return "reminder_dialog";
    case SocialAuthReportEvent::TypeSocialAuth::HintShare: break;
  }
  // HintShare leaves the switch to end here, so the function returns a name on every path.
  return "hint_share";
}

}  // namespace

void SocialAuthReportEvent::Send(TypeSocialAuth typeSocialAuth) {
  const std::string network = remote::SocialNetworkExtension::StringValue(remote::SocialPlatform::SocialNetwork);
  Report("social_auth", {{"network", network}, {"from", From(typeSocialAuth)}});
  remote::BaseSocialPlatform& social = remote::CurrentSocialPlatform();
  // An empty id makes the profile say "none" for both network and id.
  RupSocialNetworkAndSocialIdUserProperty::Send(network, social.IsLoggedIn() ? social.UserId() : "");
}

}  // namespace morvane::analytics
