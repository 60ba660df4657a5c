#pragma once

#include "economy/ads/type_placement.h"
#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "engine/task/task.h"
#include "platform/ads/ads_client.h"

namespace morvane::economy {

// The banner along the bottom: whether it may show, for which placement, the strip of its height that views lay
// themselves out against, and a retry every 5 s while the client has none.
class BannerHelper final : public platform::AdsListener, public Object {
 public:
  // In canvas units: 50 at 160 dpi, on a canvas 640 wide.
  static constexpr float Height = 90;

  // Whether a banner shows.
  Event<bool> BannerStateEvent;

  void Init(Node& strip) { _bannerRectTransform = &strip; }

  bool IsActivityBanner() const;
  // The band at the foot of the screen that a window must leave free, known before it is laid out: the banner's
  // height while one shows or may show on this screen, else 0.
  float ReservedHeight() const;
  static bool IsActivitySelectLevel();
  void ShowBanner(BannerPlacement placement, bool force);
  void HideBanner(bool force);

  bool IsActivityBannerCurrentPlacement() const { return _isActivityBannerCurrentPlacement; }
  BannerPlacement CurrentTypePlacement() const { return _currentTypePlacement; }

  void OnLoaded() override;
  void OnShown() override;
  void OnClicked() override;

 private:
  Task<> WaitForShowingAgain();

  Ref<Node> _bannerRectTransform;
  BannerPlacement _currentTypePlacement = BannerPlacement::BannerOnGameScreen;
  BannerPlacement _typePlacement = BannerPlacement::BannerOnGameScreen;
  bool _isActivityBannerCurrentPlacement = false;
  bool _isWaitForShowingAgain = false;
  TaskHandle _waitForShowingAgainTask;
  double _currentBannerEcpm = 0;
};

// The main scene's, or null before it exists.
BannerHelper* Banner();

}  // namespace morvane::economy
