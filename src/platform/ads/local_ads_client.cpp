#include <algorithm>
#include <array>
#include <atomic>
#include <deque>
#include <mutex>
#include <set>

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
constexpr std::array kEcpm{4.0, 0.6, 12.0, 2.0};
constexpr std::array kFormats{AdFormat::Interstitial, AdFormat::Banner, AdFormat::Rewarded, AdFormat::Native};
// The networks that the client mediates. Each load comes from one that is not switched off.
constexpr std::array<std::string_view, 22> kNetworks{
    "admob",      "unity",     "pangle",   "liftoff",    "a4g",        "fyber",    "my_target",  "flurry",
    "mopub",      "mintegral", "vungle",   "bidmachine", "adcolony",   "applovin", "amazon_ads", "inmobi",
    "ironsource", "tapjoy",    "startapp", "smaato",     "chartboost", "ogury"};
// What the test screen keeps of a unit's doings.
constexpr size_t kResultsKept = 3;
constexpr std::string_view kTestPlacement = "test_screen";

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
    _disabled.insert(std::string(network));
  }
  void SetVerboseLog(bool verbose) override { _verbose = verbose; }

  void Initialize(const AdsInitialization& initialization) override {
    Of(AdFormat::Interstitial).wanted = initialization.interstitial;
    Of(AdFormat::Banner).wanted = initialization.banner;
    Of(AdFormat::Rewarded).wanted = initialization.rewarded;
    // Nothing of the game's lays a native advertisement out: it loads for the test screen alone.
    Of(AdFormat::Native).wanted = true;
    for (const AdFormat format : kFormats) Load(format);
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
    if (format == AdFormat::Banner || format == AdFormat::Native || !CanShow(format, placement)) return false;
    return Present(format, placement, Audience::Game);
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

  void ShowTestScreen() override {
    if (!_stage) return log::Warning("Ads: there is nothing to show the test screen on yet.");
    // A unit left waiting for a listener loads for the tester.
    for (const AdFormat format : kFormats) Load(format, Audience::Tester);
    _stage->ShowTestScreen();
  }

  AdsTestReport TestReport() override {
    AdsTestReport report{.testMode = _testing};
    for (const AdFormat format : kFormats) {
      const State& state = Of(format);
      report.units.push_back({.format = format,
                              .wanted = state.wanted,
                              .loading = state.loading,
                              .loaded = state.loaded,
                              .network = state.loaded ? state.network : "",
                              .results = {state.results.begin(), state.results.end()}});
    }
    for (const std::string_view network : kNetworks) {
      (_disabled.contains(std::string(network)) ? report.networksOff : report.networksOn).emplace_back(network);
    }
    return report;
  }

  bool ShowTestUnit(AdFormat format) override {
    if (format != AdFormat::Banner)
      return CanShow(format, kTestPlacement) && Present(format, kTestPlacement, Audience::Tester);
    State& banner = Of(AdFormat::Banner);
    if (!_stage || !banner.loaded) return false;
    if (_testBanner) {
      _testBanner = false;
      // The game's own banner stays where it was.
      if (!_bannerShown) _stage->HideBanner();
      Record(AdFormat::Banner, "Hidden");
      return true;
    }
    _testBanner = true;
    _stage->ShowBanner(kTestPlacement, [this] { Record(AdFormat::Banner, "Clicked"); });
    Record(AdFormat::Banner, "Shown");
    return true;
  }

 private:
  // Who hears of a show: the game's listener, or the tester alone.
  enum class Audience { Game, Tester };

  struct State {
    AdsListener* listener = nullptr;
    bool wanted = false;
    bool loading = false;
    std::atomic<bool> loaded = false;
    std::string network;
    std::deque<std::string> results;
  };

  State& Of(AdFormat format) { return _states.at(static_cast<size_t>(format)); }

  // On the main loop only.
  void Record(AdFormat format, std::string result) {
    std::deque<std::string>& results = Of(format).results;
    results.push_front(std::move(result));
    if (results.size() > kResultsKept) results.pop_back();
  }

  std::vector<std::string_view> NetworksOn() const {
    std::vector<std::string_view> on;
    std::ranges::copy_if(kNetworks, std::back_inserter(on),
                         [this](std::string_view network) { return !_disabled.contains(std::string(network)); });
    return on;
  }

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

  // A unit loads once the game has asked for it and given it a listener, or once the tester looks at it. The
  // advertisement comes from one of the networks still on: with every one switched off, none comes.
  void Load(AdFormat format, Audience audience = Audience::Game) {
    State& state = Of(format);
    if (!state.wanted || (!state.listener && audience == Audience::Game && !_tested.contains(format))) return;
    if (state.loaded || state.loading) return;
    if (audience == Audience::Tester) _tested.insert(format);
    state.loading = true;
    const std::vector<std::string_view> on = NetworksOn();
    const bool reachable = http::IsReachable();
    const bool filled = reachable && !on.empty() && Random::Shared().Chance(Settings().adsFillRate);
    std::string network = filled ? std::string(on[Random::Shared().Range(0, static_cast<int>(on.size()))]) : "";
    std::string result = filled       ? "Loaded from " + network
                         : !reachable ? "No fill: offline"
                         : on.empty() ? "No fill: every network is off"
                                      : "No fill";
    Tell(
        format,
        [&state, filled](AdsListener& listener) {
          state.loaded = filled;
          filled ? listener.OnLoaded() : listener.OnLoadFailed();
        },
        [this, format, filled, network = std::move(network), result = std::move(result)] {
          State& loaded = Of(format);
          loaded.loading = false;
          // With no listener to hear of it, the load was not told on the way.
          if (!loaded.listener) loaded.loaded = filled;
          loaded.network = network;
          Record(format, result);
          if (!filled) Spawn(Owner::Process(), LoadLater(format));
        });
  }

  Task<> LoadLater(AdFormat format) {
    co_await Delay(kRetrySeconds, TimeBase::Unscaled);
    Load(format);
  }

  bool Present(AdFormat format, std::string_view placement, Audience audience) {
    Of(format).loaded = false;
    _showing = true;
    Spawn(Owner::Process(), Presenting(format, std::string(placement), audience));
    return true;
  }

  // The phone would switch to the advertisement's own screen: the game hears a pause, and a resume on the way back.
  Task<> Presenting(AdFormat format, std::string placement, Audience audience) {
    const bool toGame = audience == Audience::Game;
    co_await NextFrame();
    // The stage may have gone with its scene meanwhile.
    if (!_stage || Random::Shared().Chance(Settings().adsFailureRate)) {
      _showing = false;
      Record(format, "Show failed");
      if (toGame) Tell(format, &AdsListener::OnShowFailed);
      Load(format, audience);
      co_return;
    }
    // A tester's look at a unit is no trip away from the game.
    if (toGame) world::NotifyPause(true);
    _stage->ShowCard(
        format, placement,
        [this, format, toGame, audience](bool watched) {
          _showing = false;
          Record(format, format == AdFormat::Rewarded ? (watched ? "Closed, watched" : "Closed early") : "Closed");
          if (toGame) {
            world::NotifyPause(false);
            Tell(format, [watched](AdsListener& listener) { listener.OnClosed(watched); });
          }
          Load(format, audience);
        },
        [this, format, toGame] {
          Record(format, "Clicked");
          if (toGame) Tell(format, &AdsListener::OnClicked);
        });
    Record(format, "Shown");
    if (toGame) Tell(format, &AdsListener::OnShown);
  }

  std::array<State, kFormats.size()> _states;
  std::set<std::string> _disabled;
  // The units that the tester has looked at, which load again after each show.
  std::set<AdFormat> _tested;
  // Over the listeners, which the main loop sets while workers call them.
  std::mutex _listeners;
  AdsStage* _stage = nullptr;
  bool _testing = false;
  bool _verbose = false;
  bool _showing = false;
  bool _bannerShown = false;
  bool _testBanner = false;
};

}  // namespace

AdsClient& Ads() {
  static LocalAdsClient client;
  return client;
}

}  // namespace morvane::platform
