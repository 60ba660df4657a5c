#pragma once

#include <functional>
#include <string>
#include <string_view>

// The advertising client. Its listeners are called on a thread of the client's own, never inside the call that caused
// them; everything else belongs to the main loop.
namespace morvane::platform {

enum class AdFormat { Interstitial, Banner, Rewarded };

// What a listener hears about one format. Every call may come on any thread.
class AdsListener {
 public:
  virtual ~AdsListener() = default;

  virtual void OnLoaded() {}
  virtual void OnLoadFailed() {}
  virtual void OnShown() {}
  virtual void OnShowFailed() {}
  virtual void OnClicked() {}
  // `watched` is true for a rewarded video that played to its end; always false for the others.
  virtual void OnClosed([[maybe_unused]] bool watched) {}
  virtual void OnExpired() {}
};

// Draws what the client shows. The game gives one, so that a card looks like the rest of the game; it lies above
// everything, the game's own covers included.
class AdsStage {
 public:
  virtual ~AdsStage() = default;

  // A full-screen card; `closed` is called on the main loop once the player has closed it, with whether it was watched
  // for as long as it asks. `clicked` when its offer is tapped.
  virtual void ShowCard(AdFormat format, std::string_view placement, std::function<void(bool watched)> closed,
                        std::function<void()> clicked) = 0;
  // A strip along the bottom, until HideBanner.
  virtual void ShowBanner(std::string_view placement, std::function<void()> clicked) = 0;
  virtual void HideBanner() = 0;
};

struct AdsInitialization {
  std::string applicationKey;
  bool interstitial = true;
  bool banner = true;
  bool rewarded = true;
  bool consent = true;
};

class AdsClient {
 public:
  virtual ~AdsClient() = default;

  // Before Initialize.
  virtual void SetTestMode(bool testing) = 0;
  virtual void SetExtraData(std::string_view key, std::string_view value) = 0;
  virtual void DisableNetwork(std::string_view network) = 0;
  virtual void SetVerboseLog(bool verbose) = 0;

  // Loading starts once a format has both been asked for here and been given its listener.
  virtual void Initialize(const AdsInitialization& initialization) = 0;
  virtual void SetListener(AdFormat format, AdsListener* listener) = 0;
  virtual void SetStage(AdsStage* stage) = 0;

  virtual bool IsLoaded(AdFormat format) = 0;
  virtual bool CanShow(AdFormat format, std::string_view placement) = 0;
  // False when there is nothing to show; otherwise the listener hears the rest. Not for the banner.
  virtual bool Show(AdFormat format, std::string_view placement) = 0;
  // False when no banner is loaded yet.
  virtual bool ShowBanner(std::string_view placement) = 0;
  virtual void HideBanner() = 0;
  // Dollars per thousand shows.
  virtual double PredictedEcpm(AdFormat format) = 0;
  virtual void ShowTestScreen() = 0;
};

// The one client of the process.
AdsClient& Ads();

}  // namespace morvane::platform
