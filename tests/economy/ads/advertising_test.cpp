/*
 * Runs the main scene's advertising against the local client: rewarded videos, the interstitial or
 * own video that stands in for them, the video button and a town's gift with a locked part. Open
 * writes the client's rates, opens the services, adds the components and spawns the start; Show
 * then asks the presenter for a video, Tap and Press stand for the player, and RunFor moves time
 * on. An outcome comes back later through a callback into results, so the tests check acceptance
 * first and the outcome after time has run.
 */
#include <gmock/gmock.h>

#include <future>

#include "dialogs/host/dialog_controller.h"
#include "economy/ads/ad_card.h"
#include "economy/ads/ads_presenter.h"
#include "economy/ads/advertising.h"
#include "economy/ads/interstitial_helper.h"
#include "economy/ads/native_ads.h"
#include "economy/ads/rewarded_button_view.h"
#include "economy/gifts/gifts_place.h"
#include "economy/remuneration/gift_value_handlers.h"
#include "economy/remuneration/remuneration_manager.h"
#include "economy/remuneration/remuneration_view.h"
#include "engine/gfx/video.h"
#include "engine/input/input.h"
#include "engine/input/touchable.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/io/json.h"
#include "engine/rig/rig.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "frame/device/hardware_buttons_controller.h"
#include "frame/loading/visual_cap.h"
#include "frame/pools/pool_manager.h"
#include "frame/registry/main_thread_dispatcher.h"
#include "frame/registry/manager_singletons.h"
#include "frame/startup/async_steps.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "platform/services.h"
#include "presentation/vfx/vfx_manager.h"
#include "remote/config/remote_configs_manager.h"
#include "support/fresh_stores.h"
#include "ui/place.h"
#include "ui/text.h"

namespace morvane::economy {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Hears the application go away and come back, as every running component would.
class PauseRecorder : public Component {
 public:
  // One entry for each change, in order: a full-screen advertisement that opened and closed leaves
  // true, false.
  std::vector<bool> heard;

 private:
  void OnPause(bool paused) override { heard.push_back(paused); }
};

// The main scene's advertising with the local client, and what it stands on.
class Advertisements : public test::FreshStores {
 protected:
  // A fill rate of 0 leaves the client with nothing to show; a failure rate of 1 lets a show be
  // accepted and then fail. The rates are written before the services open on that folder, and the
  // components are registered before the start is spawned. The last second gives the start and the
  // first load time to finish.
  void Open(float fillRate = 1, float failureRate = 0) {
    files::Write(services / "settings.json",
                 Json::Object({{"ads_fill_rate", fillRate}, {"ads_failure_rate", failureRate}}).Dump());
    platform::OpenServices(services.Path());
    Add<frame::HardwareButtonsController>("BackKey");
    cover = &Add<frame::VisualCap>("Cover");
    advertising = &Add<Advertising>("Advertising");
    Add<CollapseExpandGameAds>("AdsOnReturn");
    player = &Add<NativeAdsPlayer>("NativeAds");
    AdMediationInitializer::Initialize();
    Spawn(Owner::Process(), advertising->AwakeCall(breaker));
    RunFor(1);
  }

  // Puts the component under the world's root and registers it as a service, so that code which
  // looks it up through the services finds the same object that the test holds.
  template <class T>
  T& Add(std::string name) {
    return frame::Services().Register(world::Root().AddChild<T>(std::move(name), Placement::Filling()));
  }

  // Asks for a rewarded video, and keeps what the caller is told.
  bool Show() {
    // Gives two separate answers: the return value says whether the request was accepted, and
    // results later receives whether the reward was earned. A show can therefore return true and
    // still end with false. The presenter has to exist, so Open comes first.
    return Presenter()->Show([this](bool earned) { results.push_back(earned); }, TypePlacement::RewardedUnlockGift, 40);
  }

  // The node has to exist, since the result of Find is used at once; a node that exists but is
  // switched off makes Shows return false.
  Node& Named(std::string_view name) const { return *world::Root().Find(name); }
  bool Shows(std::string_view name) const { return Named(name).IsActiveInTree(); }
  // Raises the click on the node itself and passes by the hit test, so it works even on a covered
  // node. What a real touch would reach is checked apart, through input::HitTest.
  void Tap(std::string_view name) { Named(name).GetTouchable()->Click.Raise(); }

  // The place where the own video for English is kept: a folder named after the language, then the
  // file name from the address.
  std::filesystem::path OwnVideo() const { return dataFolder / "AdVideos/En/morvane_en.ogv"; }

  test::TempFolder services;
  frame::BreakerHelper breaker{1000};
  // Added while the fixture is built, before Open, so that it hears the very first pause.
  PauseRecorder& pauses = world::Root().AddChild<PauseRecorder>("Pauses");
  frame::VisualCap* cover = nullptr;
  Advertising* advertising = nullptr;
  NativeAdsPlayer* player = nullptr;
  std::vector<bool> results;
};

TEST_F(Advertisements, ARewardedVideoPaysOnlyWhenWatchedForItsFiveSecondsAndPausesTheGameMeanwhile) {
  Open();
  // The card is watched for 0.2 s plus the given time: 2.2 s falls short of the five seconds and
  // earns nothing, 5.7 s is past them and earns the reward.
  for (const auto& [seconds, earned] : {std::pair{2.f, false}, {5.5f, true}}) {
    SCOPED_TRACE(seconds);
    // Both rounds share one fixture, so the first round's entries have to go before the second is
    // judged.
    results.clear();
    pauses.heard.clear();
    ASSERT_TRUE(Show());
    RunFor(0.2f);
    ASSERT_TRUE(Shows("Card"));
    EXPECT_GT(Named("AdCard").EffectiveSorting(), Named("Cover").EffectiveSorting())
        << "The card lies above the game's own covers.";
    EXPECT_TRUE(Shows("AdsCover"));
    EXPECT_THAT(pauses.heard, ElementsAre(true));
    RunFor(seconds);
    Tap("Close");
    RunFor(0.2f);
    EXPECT_THAT(results, ElementsAre(earned));
    EXPECT_THAT(pauses.heard, ElementsAre(true, false));
    EXPECT_FALSE(Shows("Card"));
    EXPECT_FALSE(Shows("AdsCover"));
    // The next round needs a new video to be accepted, so some time passes first.
    RunFor(1);
  }
}

TEST_F(Advertisements, AFullScreenAdvertisementCoversTheBannerAndTakesItsTouches) {
  Open();
  int bannerTaps = 0;
  world::Root().GetInChildren<AdCard>()->ShowBanner("game", [&] { ++bannerTaps; });
  ASSERT_TRUE(Show());
  RunFor(0.2f);
  ASSERT_TRUE(Shows("Card"));
  ASSERT_TRUE(Shows("Banner"));
  // The banner is still active under the card, so its visibility proves nothing about touches. The
  // hit test at the banner's own position must land on a node inside the card.
  const Touchable* hit = input::HitTest(Named("Banner").WorldPosition());
  ASSERT_NE(hit, nullptr);
  EXPECT_TRUE(hit->GetNode().IsInside(Named("Card"))) << "reached " << hit->GetNode().Path();
  RunFor(5.5f);
  Tap("Close");
  RunFor(0.2f);
  EXPECT_EQ(bannerTaps, 0);
}

TEST_F(Advertisements, TheClientTellsItsListenersOnlyOnceTheyAreAttachedAndFromAnotherThread) {
  // The counters are atomic because the client calls OnLoaded from a thread of its own while the
  // test reads them. The main thread's id is taken when the listener is built, which happens on
  // the test's thread.
  struct Listener : platform::AdsListener {
    std::atomic<int> loaded = 0;
    std::atomic<bool> onMainThread = false;
    std::thread::id main = std::this_thread::get_id();
    void OnLoaded() override {
      ++loaded;
      if (std::this_thread::get_id() == main) onMainThread = true;
    }
  };
  Listener listener;
  platform::OpenServices(services.Path());
  platform::Ads().Initialize({.applicationKey = "test", .interstitial = true, .banner = false, .rewarded = false});
  RunFor(1);
  // A whole second without a listener loads nothing, while half a second is enough once one is
  // attached.
  EXPECT_FALSE(platform::Ads().IsLoaded(platform::AdFormat::Interstitial));
  platform::Ads().SetListener(platform::AdFormat::Interstitial, &listener);
  RunFor(0.5f);
  EXPECT_EQ(listener.loaded, 1);
  EXPECT_FALSE(listener.onMainThread);
  EXPECT_TRUE(platform::Ads().IsLoaded(platform::AdFormat::Interstitial));
  // The listener lives on this function's stack, so it is detached before it goes out of scope.
  platform::Ads().SetListener(platform::AdFormat::Interstitial, nullptr);
}

// A listener that the game lets go while the client's call to it is still on its way: the call ends first, and no
// later one reaches it.
TEST_F(Advertisements, AListenerLetGoWhileItIsBeingCalledIsWaitedForAndNeverCalledAgain) {
  // Two promises hold the call in a known state: called tells the test that OnLoaded has begun,
  // and letGo keeps it there until the test allows it to go on. The count goes up after the wait,
  // so it shows whether the call ran to its end.
  struct Listener : platform::AdsListener {
    std::promise<void> called, letGo;
    std::shared_future<void> isLetGo = letGo.get_future().share();
    std::atomic<int> calls = 0;
    void OnLoaded() override {
      // A promise can be set once, so a second call would throw here.
      called.set_value();
      isLetGo.wait();
      ++calls;
    }
  };
  platform::OpenServices(services.Path());
  platform::Ads().Initialize({.applicationKey = "test", .interstitial = true, .banner = false, .rewarded = false});
  auto listener = std::make_unique<Listener>();
  platform::Ads().SetListener(platform::AdFormat::Interstitial, listener.get());
  // This blocks the main thread without running its loop, so it ends only because the client calls
  // from another thread.
  listener->called.get_future().wait();
  // Released before the detaching below, which waits for the running call. The other way round,
  // each side would wait for the other forever.
  listener->letGo.set_value();
  platform::Ads().SetListener(platform::AdFormat::Interstitial, nullptr);
  EXPECT_EQ(listener->calls, 1);
  // From here a late call would reach a destroyed object; the second that follows gives such a
  // call its chance.
  listener.reset();
  RunFor(1);
}

// The game quits as the player closes an advertisement: the client is still telling its listener, which posts the
// rest to the main loop. Nothing of it may run once the scene is gone, even on a loop that starts again.
TEST_F(Advertisements, QuittingWhileAnAdvertisementsCallbackIsOnItsWayLeavesNothingToRunLater) {
  Open();
  ASSERT_TRUE(Show());
  RunFor(0.2f);
  ASSERT_TRUE(Shows("Card"));
  Tap("Close");
  // No time runs between the tap and the shutdown, so whatever the closing has posted to the main
  // loop is still pending when the scene goes.
  world::Shutdown();
  EXPECT_EQ(Presenter(), nullptr);
  // Starts the dispatcher again, so that an action left over from the old scene would run now and
  // add to results.
  frame::MainThreadDispatcher::Instance().ActivateIfNeed();
  RunFor(0.1f);
  EXPECT_THAT(results, IsEmpty());
}

TEST_F(Advertisements, AShowThatFailsAfterItWasAcceptedFinishesOnceWithNothing) {
  // The advertisement is there to show, yet each show fails after it was accepted: Show returns
  // true and the callback then gets false.
  Open(1, 1);
  ASSERT_TRUE(Show());
  RunFor(2);
  EXPECT_THAT(results, ElementsAre(false));
  EXPECT_FALSE(Shows("AdsCover"));
  EXPECT_THAT(pauses.heard, IsEmpty()) << "Nothing went full screen.";
}

TEST_F(Advertisements, AnInterstitialStandingInPaysOnceAndAFailedOneLeavesNoRewardForTheNext) {
  remote::Config().MvRewardedAdsNotAvailableLogic.SetTestValue(
      R"({"rewarded_ad_not_available_logic": "interstitial"})");
  SetAdTesting({.isKindOn = [](std::string_view kind) { return kind != "Rewarded"; }});
  Open(1, 1);
  ASSERT_TRUE(Show());
  RunFor(2);
  EXPECT_THAT(results, ElementsAre(false));

  // The failed show's caller was told; the next interstitial pays only its own.
  files::Write(services / "settings.json", R"({"ads_failure_rate": 0})");
  // Opens the services anew, since the failure rate has changed in their settings file.
  platform::OpenServices(services.Path());
  RunFor(1);
  results.clear();
  ASSERT_TRUE(Show());
  RunFor(0.2f);
  // Closed after 0.2 s, far short of a video's five seconds; for an interstitial the time watched
  // does not count.
  Tap("Close");
  RunFor(0.5f);
  EXPECT_THAT(results, ElementsAre(true)) << "An interstitial in place of a video always earns the reward.";
}

TEST_F(Advertisements, WithNoFillTheOwnVideoStandsInAndOnlyATapAfterItsEndEarnsTheReward) {
  Open(0);
  ASSERT_TRUE(Show());
  EXPECT_TRUE(Shows("Cover"));
  RunFor(0.5f);
  EXPECT_TRUE(files::Exists(OwnVideo())) << "Fetched from the packaged content and kept.";
  ASSERT_TRUE(Shows("NativeAds"));
  EXPECT_GT(Named("NativeAds").EffectiveSorting(), Named("Cover").EffectiveSorting());
  // The taps come about 0.5 s, 3.5 s and 7 s after the show. The first two fall while the video
  // plays and are ignored; the third comes after its end and pays.
  Tap("Touch");
  RunFor(3);
  Tap("Touch");
  EXPECT_THAT(results, IsEmpty()) << "A tap while it plays does nothing.";
  RunFor(3.5f);
  Tap("Touch");
  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_FALSE(Shows("Cover"));
  EXPECT_FALSE(Shows("NativeAds"));

  EXPECT_FALSE(NativeCheckAvailable::Instance().IsAvailableNative()) << "Ten minutes must pass.";
  // One second past the ten minutes. The clock is moved instead of waiting, and the cool-down
  // being over is then shown not to be enough without a connection.
  Clock::Advance(TimeSpan::FromSeconds(601));
  EXPECT_TRUE(NativeCheckAvailable::Instance().IsAvailableNative());
  http::SetReachable(false);
  EXPECT_FALSE(NativeCheckAvailable::Instance().IsAvailableNative());
}

TEST_F(Advertisements, WithoutARewardedVideoTheOwnOneAndThenAnInterstitialStandInInTheDocumentsOrder) {
  SetAdTesting({.isKindOn = [](std::string_view kind) { return kind != "Rewarded"; }});
  Open();
  ASSERT_TRUE(Show());
  RunFor(0.5f);
  EXPECT_TRUE(Shows("NativeAds"));
  EXPECT_FALSE(Shows("Card"));
  RunFor(7);
  Tap("Touch");
  ASSERT_THAT(results, ElementsAre(true));

  ASSERT_TRUE(Show()) << "The own video waits out its cool-down; the interstitial comes next.";
  RunFor(0.2f);
  EXPECT_FALSE(Shows("NativeAds"));
  EXPECT_TRUE(Shows("Card"));
  Tap("Close");
  RunFor(0.5f);
  EXPECT_THAT(results, ElementsAre(true, true));
}

TEST_F(Advertisements, AnOwnVideoThatCannotPlayIsAFailureThatTakesTheCoverAndTheFileAway) {
  // Written before the start, so a file is already in place and playing it fails instead of the
  // download.
  files::Write(OwnVideo(), "no video at all");
  Open(0);
  ASSERT_TRUE(Show());
  RunFor(1);
  EXPECT_THAT(results, ElementsAre(false));
  EXPECT_FALSE(Shows("Cover"));
  EXPECT_FALSE(Shows("NativeAds"));
  EXPECT_FALSE(files::Exists(OwnVideo())) << "The next show fetches it anew.";
  // A further second shows that the failure is not reported twice.
  RunFor(1);
  EXPECT_THAT(results, ElementsAre(false));
}

TEST_F(Advertisements, AnAddressWithoutAPlainFileNameIsAFailedDownload) {
  for (const char* url : {"https://content.morvane.invalid/ads/..", "https://content.morvane.invalid/"}) {
    SCOPED_TRACE(url);
    // The doubled braces are literal ones for fmt; the single pair takes the address. What follows
    // the last slash is \"..\" in the first round and empty in the second, and neither can name a
    // file.
    remote::Config().MvRewardedAdsNotAvailableLogic.SetTestValue(fmt::format(
        R"({{"rewarded_ad_not_available_logic": "native", "native_ad": {{"native_ad_links": {{"en": ["{}"]}}}}}})",
        url));
    // The first round opens the scene after its value is set; the second changes the value in the
    // running scene.
    if (!advertising) Open(0);
    results.clear();
    ASSERT_TRUE(Show());
    RunFor(1);
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_FALSE(Shows("Cover"));
    EXPECT_FALSE(files::Exists(NativeAdsCache::ParentDirectory())) << "Nothing is written.";
  }
}

TEST_F(Advertisements, OfflineAVideoButtonGoesGreySaysWhyAndATapPaysNothing) {
  // Counts how the button reports back, so that a refused tap is seen as one failure and not as
  // silence.
  struct ButtonOwner : Object, IResultRewardedButton {
    int successes = 0;
    int failures = 0;
    void Success() override { ++successes; }
    void Failure() override { ++failures; }
  } owner;
  Open();
  auto& button =
      world::Root().AddChild<RewardedButtonView>("Video", ui::Center().Sized(320, 100), ui::Text("gift_open_by_video"));
  button.ReInit(TypePlacement::RewardedUnlockGift, 40, owner);
  RunFor(0.5f);
  const Node& reason = *button.GetNode().Find("Reason");
  const Rig& television = *button.GetNode().GetInChildren<Rig>();
  EXPECT_EQ(reason.Alpha(), 0) << "Lit while a video is to be had.";
  EXPECT_EQ(television.SkinName(), "play");

  http::SetReachable(false);
  RunFor(0.5f);
  EXPECT_EQ(reason.Alpha(), 1);
  EXPECT_EQ(reason.Get<Label>()->Text(), "No connection");
  EXPECT_EQ(television.SkinName(), "noise") << "The television turns to static.";
  // The click is raised although the button is grey: the refusal has to come from the button's own
  // handling.
  button.GetNode().Find("Button")->GetTouchable()->Click.Raise();
  RunFor(0.5f);
  EXPECT_EQ(owner.failures, 1);
  EXPECT_EQ(owner.successes, 0);
  EXPECT_FALSE(Shows("Card"));

  http::SetReachable(true);
  RunFor(0.5f);
  EXPECT_EQ(reason.Alpha(), 0) << "Back online, it lights up again.";
  EXPECT_EQ(television.SkinName(), "play");
}

// A town's gift: its free part is credited at once, its locked part by a watched video or not at all.
class CityGift : public Advertisements {
 protected:
  // Applies the gift, notes in coins what its free and locked boxes are worth, then shows it and
  // waits until the box has opened. A failed ASSERT leaves this function but not the test that
  // called it, and it requires the function to return void.
  void OpenGift() {
    // The chains burst as they break.
    Add<frame::PoolManager>("Pools");
    Add<presentation::VfxManager>("Vfx");
    Add<dialogs::DialogController>("Dialogs");
    Add<RemunerationManager>("Gift");
    Open();
    Remuneration().ApplyGift(GiftsPlace::CityFinalDialog, analytics::ResourceType::DefaultDefaultGift);
    const RemunerationManager::Entry& kept = *Remuneration().Kept(GiftsPlace::CityFinalDialog);
    free = kept.freeBox.ValuesToCoins();
    locked = kept.lockedBox.ValuesToCoins();
    ASSERT_GT(locked, 0) << "The town's gift has a locked part.";
    Remuneration().Show(BoxSkeletonType::YellowGift, GiftsPlace::CityFinalDialog, [this] { ++finished; });
    RunFor(8);
    ASSERT_TRUE(Shows("Take")) << "The box opened by itself.";
  }
  static int Coins() { return frame::GameSettings::Instance().LocaleData.CoinsData.Amount(); }
  // Takes the first touchable at or below the named node, where Tap expects it on the node itself.
  void Press(std::string_view name) { Named(name).GetInChildren<Touchable>()->Click.Raise(); }

  // Read while the fixture is built, before the gift is applied, so each later balance can be
  // checked as before plus what was credited.
  int before = Coins();
  int free = 0;
  int locked = 0;
  int finished = 0;
};

TEST_F(CityGift, TheLockedPartOpensByAWatchedVideo) {
  OpenGift();
  EXPECT_EQ(Coins(), before + free);
  Press("Video");
  RunFor(0.2f);
  ASSERT_TRUE(Shows("Card"));
  // With the 0.2 s above, the video has run for 5.7 s when it is closed, which is past its five
  // seconds.
  RunFor(5.5f);
  Tap("Close");
  RunFor(2);
  EXPECT_EQ(Coins(), before + free + locked);
  Press("Take");
  RunFor(6);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(Remuneration().IsActivity());
  EXPECT_EQ(Coins(), before + free + locked) << "Paid once.";
}

// A feature that owns a type of value hears of each gift that holds it once, and may fly its prizes itself.
TEST_F(CityGift, AHandlerOfAValueTypeHearsOfTheGiftAndItsUnlockingOnceAndFliesItsPrizes) {
  int prepared = 0, unlocked = 0, flown = 0, finishedBox = 0;
  // Set before OpenGift, because prepare is called while the gift is being applied. It adds 1 for
  // the town's place and 0 for another, so the check below also proves which place was passed.
  SetGiftValueHandler(GiftValueType::Coins,
                      {.prepare = [&](std::string_view place, std::string_view, Gift&, const BoxProduct&,
                                      BoxProduct&) { prepared += place == "city_final_dialog"; },
                       .unlocked = [&](const Gift&) { ++unlocked; },
                       .flight =
                           [&](remuneration::RemunerationElement& prize, Vec2 box) {
                             // How often this runs depends on the prizes in the box, so the test
                             // asks for more than none. The value returned is that of the prize's
                             // usual flight.
                             ++flown;
                             return prize.FlyToCoinsViewOrBox(box, 0.1f);
                           },
                       .finished = [&] { ++finishedBox; }});
  OpenGift();
  EXPECT_EQ(prepared, 1);
  Press("Video");
  RunFor(5.7f);
  Tap("Close");
  RunFor(2);
  EXPECT_EQ(unlocked, 1);
  Press("Take");
  RunFor(6);
  EXPECT_EQ(finished, 1);
  EXPECT_GT(flown, 0);
  EXPECT_EQ(finishedBox, 1);
}

TEST_F(CityGift, AVideoClosedEarlyOrNoneAtAllLeavesTheLockedPartUnpaid) {
  OpenGift();
  Press("Video");
  RunFor(0.2f);
  // 2.2 s in all, too short to earn the locked part.
  RunFor(2);
  Tap("Close");
  RunFor(2);
  EXPECT_EQ(Coins(), before + free);
  Press("Take");
  RunFor(6);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Coins(), before + free) << "The locked prizes flew back into the box.";
}

using OwnVideoCache = test::FreshStores;

// An address without a slash is its own file name, and one that ends in a slash gives an empty
// name, which the download treats as a failure.
TEST_F(OwnVideoCache, AnAddressNamesItsFileByWhatFollowsTheLastSlash) {
  const std::pair<const char*, const char*> cases[] = {
      {"https://content.morvane.invalid/ads/morvane_en.ogv", "morvane_en.ogv"},
      {"morvane_en.ogv", "morvane_en.ogv"},
      {"https://content.morvane.invalid/ads/", ""},
  };
  for (const auto& [url, name] : cases) EXPECT_EQ(NativeAdsCache::Substring(url), name) << url;
}

TEST_F(OwnVideoCache, AStartKeepsOnlyTheListedVideosOfTheCurrentLanguage) {
  remote::Config().MvRewardedAdsNotAvailableLogic.SetTestValue(R"({"rewarded_ad_not_available_logic": "native",
    "native_ad": {"native_ad_links": {"en": ["https://a.invalid/one.ogv", "https://b.invalid/x/two.ogv"],
                                      "de": ["https://a.invalid/drei.ogv"]}}})");
  const std::filesystem::path folder = NativeAdsCache::ParentDirectory();
  for (const char* file : {"En/one.ogv", "En/two.ogv", "En/old.ogv", "De/drei.ogv", "en/one.ogv"}) {
    files::Write(folder / file, "video");
  }
  // One.ogv and two.ogv in En are listed and stay. Old.ogv is not listed, drei.ogv belongs to
  // another language, and the folder en differs from En in case, so it goes too where the file
  // system tells them apart.
  NativeAdsCache::CleanAdsCacheButCurrentAd();
  EXPECT_THAT(files::List(folder), ElementsAre(folder / "En"));
  EXPECT_THAT(files::List(folder / "En"), ElementsAre(folder / "En/one.ogv", folder / "En/two.ogv"));

  // With no links at all, the language's own folder goes as well.
  remote::Config().MvRewardedAdsNotAvailableLogic.SetTestValue(R"({"rewarded_ad_not_available_logic": "native"})");
  NativeAdsCache::CleanAdsCacheButCurrentAd();
  EXPECT_THAT(files::List(folder), IsEmpty()) << "A language without videos keeps none.";
}

}  // namespace
}  // namespace morvane::economy
