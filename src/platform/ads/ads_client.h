#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The advertising client. Its listeners are called on a thread of the client's own, never inside the call that caused
// them; everything else belongs to the main loop.
namespace morvane::platform {

// The game asks for the first three; a native unit, which the game would lay out itself, only shows on the test screen.
enum class AdFormat { Interstitial, Banner, Rewarded, Native };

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
  // The client's own screen for testers, over the game and under the cards, until its close. It reads the client's
  // TestReport as it goes and shows a unit through ShowTestUnit.
  virtual void ShowTestScreen() = 0;
};

// What the test screen tells of one unit.
struct AdUnitReport {
  AdFormat format = AdFormat::Interstitial;
  // Whether the game asked for the unit; a unit not asked for does not load.
  bool wanted = false;
  bool loading = false;
  bool loaded = false;
  // The network whose advertisement is loaded.
  std::string network;
  // What the unit did lately, the latest first: "Loaded from admob", "No fill: every network is off", "Closed"...
  std::vector<std::string> results;
};

struct AdsTestReport {
  std::vector<AdUnitReport> units;
  // The networks that the client may load from, and those that the game switched off as it started.
  std::vector<std::string> networksOn;
  std::vector<std::string> networksOff;
  bool testMode = false;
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

  // Opens the test screen on the stage.
  virtual void ShowTestScreen() = 0;
  virtual AdsTestReport TestReport() = 0;
  // Shows a unit for the tester, the banner until asked again, without a word to the game's listeners. False when it
  // has nothing to show.
  virtual bool ShowTestUnit(AdFormat format) = 0;
};

// The one client of the process.
AdsClient& Ads();

}  // namespace morvane::platform
