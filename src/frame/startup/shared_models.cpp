/*
 * Makes the shared models in a fixed order while waking and ties analytics reports to updates of
 * the remote values. The install report is subscribed in the awake step, the prediction reports in
 * the start step, when the other services are awake.
 */
#include "frame/startup/shared_models.h"

#include "analytics/core/analytics_manager.h"
#include "analytics/reports/lifecycle_reports.h"
#include "frame/world/countries.h"
#include "remote/cloud/state_game_controller.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/links/dynamic_link_manager.h"
#include "remote/social/social_platform.h"

namespace morvane::frame {

Task<> SharedModels::AwakeCall(BreakerHelper& breakerHelper) {
  // These calls are made for their effect, so the unused results are no reason to remove them.
  remote::CurrentGameState();
  remote::SocialPlatformFactory::Instance();
  co_await breakerHelper.Await();
  Countries::Instance();
  remote::Config().SubscribeEventUpdateChangeStateValuesEvent(this, analytics::NewInstallReportEvent::Send);
  remote::DynamicLinkManager::Instance().ActivateDynamicLinkReceived();
  co_await breakerHelper.Await();
}

Task<> SharedModels::StartCall(BreakerHelper& breakerHelper) {
  analytics::AnalyticsManager::InitializedUserProfile();
  remote::Config().SubscribeEventUpdateChangeStateValuesEvent(this, [] {
    analytics::SpendPredictionReportEvent::Send();
    analytics::ChurnPredictionReportEvent::Send();
  });
  co_await breakerHelper.Await();
}

void SharedModels::OnPause(bool paused) {
  remote::BaseSocialPlatform& social = remote::CurrentSocialPlatform();
  // Until the platform is initialized there is nothing to activate here; the callback that
  // ApplicationController passes to Init does it then.
  if (!paused && social.IsInitialized()) social.ActivateApp();
}

}  // namespace morvane::frame
