/*
 * Decides whether to offer a free letter for a video and, if so, opens the dialog with the
 * caller's two callbacks.
 */
#include "mechanics/hints/hint_use_mechanic_helper.h"

#include "dialogs/ads/video_advertising_dialog.h"
#include "economy/ads/ads_presenter.h"
#include "economy/ads/advertising.h"
#include "engine/util/clock.h"
#include "engine/util/random.h"
#include "frame/storage/prefs.h"
#include "remote/config/remote_configs_manager.h"

namespace morvane::mechanics {

// When the result is false neither callback has been called, so a caller that waits for one has to
// go on by itself.
bool HintUseMechanicHelper::ShowVideoAdsDialog(Action success, Action closeFinish) {
  const remote::RemoteConfigsManager& config = remote::Config();
  const economy::AdsPresenter* presenter = economy::Presenter();
  if (!presenter || !presenter->IsLoaded()) return false;
  // After a video at 12:00 with a pause of 5 minutes, 12:04 is refused and 12:05 passes.
  if (frame::Prefs::Instance().VideoTime().AddMinutes(config.MvPauseStoreVideo.Value()) > Clock::Now()) return false;
  // A player who bought their way out of advertisements has a chance of their own.
  const int chance = economy::Advertising::IsActivityAds() ? config.MvRewardedOfferProb.Value()
                                                           : config.MvRewardedOfferProbPremium.Value();
  if (Random::Shared().Range(0, 100) >= chance) return false;
  dialogs::ShowVideoAdversingDialog(std::move(success), std::move(closeFinish));
  return true;
}

}  // namespace morvane::mechanics
