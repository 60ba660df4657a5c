#include "frame/startup/shared_models.h"

namespace morvane::frame {

Task<> SharedModels::AwakeCall(BreakerHelper& breakerHelper) {
  // TODO(cloud): make the current GameState.
  // TODO(social): choose the current social platform.
  co_await breakerHelper.Await();
  // TODO(frame): Countries::Instance.
  // TODO(analytics): send NewInstallReportEvent whenever the remote values change.
  // TODO(links): DynamicLinkManager::ActivateDynamicLinkReceived.
  co_await breakerHelper.Await();
}

Task<> SharedModels::StartCall(BreakerHelper& breakerHelper) {
  // TODO(analytics): InitializedUserProfile; send the spend and then the churn prediction whenever the remote values
  // change.
  co_await breakerHelper.Await();
}

void SharedModels::OnPause(bool /*paused*/) {
  // TODO(analytics): AnalyticsManager::OnApplicationPause.
}

}  // namespace morvane::frame
