#include <array>
#include <atomic>
#include <mutex>

#include "engine/core/log.h"
#include "engine/io/http.h"
#include "engine/scene/world.h"
#include "engine/task/waits.h"
#include "engine/task/worker.h"
#include "engine/util/random.h"
#include "platform/ads/ads_client.h"
#include "platform/services.h"

namespace morvane::platform {
namespace {

// After a load that found nothing.
constexpr float kRetrySeconds = 15;
constexpr std::array kEcpm{4.0, 0.6, 12.0};

// Stands in for a mediation service: it "loads" by chance, shows the game's own cards, and calls its listeners from a
// worker thread, as a real one would from its own. A call looks its listener up as it is made, under the lock that
// SetListener takes, so a listener that has been replaced is never called again and may go at once.
class LocalAdsClient final : public AdsClient {
 public:
  void SetTestMode(bool testing) override { _testing = testing; }
  void SetExtraData(std::string_view key, std::string_view value) override {
    if (_verbose) log::Info("Ads: extra data {} = {}", key, value);
  }
  void DisableNetwork(std::string_view network) override {
    if (_verbose) log::Info("Ads: network {} is off", network);
  }
  void SetVerboseLog(bool verbose) override { _verbose = verbose; }

  void Initialize(const AdsInitialization& initialization) override {
    Of(AdFormat::Interstitial).wanted = initialization.interstitial;
    Of(AdFormat::Banner).wanted = initialization.banner;
    Of(AdFormat::Rewarded).wanted = initialization.rewarded;
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Banner, AdFormat::Rewarded}) Load(format);
  }

  void SetListener(AdFormat format, AdsListener* listener) override {
    {
      const std::lock_guard guard(_listeners);
      Of(format).listener = listener;
    }
    Load(format);
  }

  void SetStage(AdsStage* stage) override { _stage = stage; }

  bool IsLoaded(AdFormat format) override { return Of(format).loaded; }
  bool CanShow(AdFormat format, std::string_view) override { return Of(format).loaded && _stage && !_showing; }

  bool Show(AdFormat format, std::string_view placement) override {
    if (format == AdFormat::Banner || !CanShow(format, placement)) return false;
    State& state = Of(format);
    state.loaded = false;
    _showing = true;
    Spawn(Owner::Process(), Present(format, std::string(placement)));
    return true;
  }

  bool ShowBanner(std::string_view placement) override {
    State& state = Of(AdFormat::Banner);
    if (!state.loaded || !_stage) return false;
    _stage->ShowBanner(placement, [this] { Tell(AdFormat::Banner, &AdsListener::OnClicked); });
    if (!_bannerShown) Tell(AdFormat::Banner, &AdsListener::OnShown);
    _bannerShown = true;
    return true;
  }

  void HideBanner() override {
    if (_stage) _stage->HideBanner();
    _bannerShown = false;
  }

  double PredictedEcpm(AdFormat format) override { return _testing ? 0 : kEcpm.at(static_cast<size_t>(format)); }

  void ShowTestScreen() override { log::Info("Ads: the local client has no test screen."); }

 private:
  struct State {
    AdsListener* listener = nullptr;
    bool wanted = false;
    bool loading = false;
    std::atomic<bool> loaded = false;
  };

  State& Of(AdFormat format) { return _states.at(static_cast<size_t>(format)); }

  // Calls the format's listener of the moment on a thread other than the main loop's, then `done` on the main loop.
  void Tell(AdFormat format, std::function<void(AdsListener&)> call, Action done = {}) {
    worker::Run(
        Owner::Process(),
        [this, format, call = std::move(call)] {
          const std::lock_guard guard(_listeners);
          if (AdsListener* listener = Of(format).listener) call(*listener);
        },
        std::move(done));
  }
  void Tell(AdFormat format, void (AdsListener::*call)()) {
    Tell(format, [call](AdsListener& listener) { (listener.*call)(); });
  }

  void Load(AdFormat format) {
    State& state = Of(format);
    if (!state.wanted || !state.listener || state.loaded || state.loading) return;
    state.loading = true;
    const bool filled = http::IsReachable() && Random::Shared().Chance(Settings().adsFillRate);
    Tell(
        format,
        [&state, filled](AdsListener& listener) {
          state.loaded = filled;
          filled ? listener.OnLoaded() : listener.OnLoadFailed();
        },
        [this, format, filled] {
          Of(format).loading = false;
          if (!filled) Spawn(Owner::Process(), LoadLater(format));
        });
  }

  Task<> LoadLater(AdFormat format) {
    co_await Delay(kRetrySeconds, TimeBase::Unscaled);
    Load(format);
  }

  // The phone would switch to the advertisement's own screen: the game hears a pause, and a resume on the way back.
  Task<> Present(AdFormat format, std::string placement) {
    co_await NextFrame();
    // The stage may have gone with its scene meanwhile.
    if (!_stage || Random::Shared().Chance(Settings().adsFailureRate)) {
      _showing = false;
      Tell(format, &AdsListener::OnShowFailed);
      Load(format);
      co_return;
    }
    world::NotifyPause(true);
    _stage->ShowCard(
        format, placement,
        [this, format](bool watched) {
          _showing = false;
          world::NotifyPause(false);
          Tell(format, [watched](AdsListener& listener) { listener.OnClosed(watched); });
          Load(format);
        },
        [this, format] { Tell(format, &AdsListener::OnClicked); });
    Tell(format, &AdsListener::OnShown);
  }

  std::array<State, 3> _states;
  // Over the listeners, which the main loop sets while workers call them.
  std::mutex _listeners;
  AdsStage* _stage = nullptr;
  bool _testing = false;
  bool _verbose = false;
  bool _showing = false;
  bool _bannerShown = false;
};

}  // namespace

AdsClient& Ads() {
  static LocalAdsClient client;
  return client;
}

}  // namespace morvane::platform
