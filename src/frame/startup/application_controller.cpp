/*
 * Runs start-up as one coroutine: OnStart spawns RunChains, which awaits the awake steps and then
 * the start steps, passing each the same breaker so that they share one frame budget. AwakeCall is
 * this service's own step, for the first-run bookkeeping, the payment index and the social
 * platform. UpdateStateGame stands apart from start-up and pushes replaced progress into the
 * countries, the award id and whichever screens are loaded.
 */
#include "frame/startup/application_controller.h"

#include "analytics/reports/user_properties.h"
#include "engine/scene/world.h"
#include "frame/loading/load_controller.h"
#include "frame/registry/manager_singletons.h"
#include "frame/screens/scene_controller.h"
#include "frame/storage/prefs.h"
#include "frame/world/countries.h"
#include "frame/world/found_words.h"
#include "meta/kitchen/kitchen_controller.h"
#include "meta/travel/progress_controller.h"
#include "remote/social/social_platform.h"

namespace morvane::frame {
namespace {

constexpr int kLastPaymentStep = 6;

// A function-local static is built on first use, so steps can be added from other files' static
// initialisers in any order.
std::vector<Action>& FirstLoadSteps() {
  static std::vector<Action> steps;
  return steps;
}

}  // namespace

void ApplicationController::AddFirstLoadStep(Action step) { FirstLoadSteps().push_back(std::move(step)); }

void ApplicationController::OnStart() { Spawn(this, RunChains()); }

Task<> ApplicationController::RunChains() {
  // One try covers both loops, so after a failed awake step no start step runs on services that
  // are not ready.
  try {
    for (const auto& participant : objectsInitialized) co_await participant->AwakeCall(_breakerHelper);
    for (const auto& participant : objectsStart) co_await participant->StartCall(_breakerHelper);
  } catch (const std::exception& error) {
    log::Error("Start-up failed: {}", error.what());
    if (auto* loader = world::Find<LoadController>()) loader->ShowFailure();
  }
}

Task<> ApplicationController::AwakeCall(BreakerHelper& breakerHelper) {
  Prefs& prefs = Prefs::Instance();
  _firstLoading = prefs.FirstLoading();
  if (_firstLoading) {
    prefs.SetDateFirstLoad(Clock::Now());
    // The stored flag is cleared before the steps run, so a run that breaks off after this is not
    // a first one again. _firstLoading keeps the answer for the rest of this run.
    prefs.SetFirstLoading(false);
    for (const Action& step : FirstLoadSteps()) step();
  }
  co_await breakerHelper.Await();

  FoundWords::Instance().FirstLoad(_firstLoading);
  // A negative index is taken as not set yet and is seeded from the share step when that lies in 0
  // to 6: step 4 gives 4, while 9 or -1 gives 0.
  if (prefs.MaxPaymentIndex() < 0) {
    const int step = prefs.ShareCurrentStep();
    prefs.SetMaxPaymentIndex(step >= 0 && step <= kLastPaymentStep ? step : 0);
  }
  remote::BaseSocialPlatform& social = remote::CurrentSocialPlatform();
  social.Init([&social] {
    social.ActivateApp();
    analytics::RupSocialNetworkAndSocialIdUserProperty::Send(
        remote::SocialNetworkExtension::StringValue(social.SocialPlatform()),
        social.IsLoggedIn() ? social.UserId() : "");
  });
  co_await breakerHelper.Await();
}

void ApplicationController::UpdateStateGame(bool isCheatPanel) {
  Countries::Instance().UpdateLevels(true);
  Prefs& prefs = Prefs::Instance();
  const int lastAward = prefs.AdwardsLastId();
  // From the cheat panel the shown id rises to at least one below the last award and never moves
  // back: with a last award of 5, a shown 2 becomes 4 and a shown 5 stays 5. Otherwise it simply
  // equals the last award.
  prefs.SetCurrentAdwardShowId(isCheatPanel ? std::max(lastAward - 1, prefs.CurrentAdwardShowId()) : lastAward);
  // While the travel plan is open, it follows.
  if (auto* scenes = Services().Find<SceneController>()) {
    if (auto* plan = scenes->Controller<meta::ProgressController>()) plan->UpdateState(false);
  }
  if (auto* kitchen = meta::KitchenController::Loaded()) kitchen->UpdateState();
}

}  // namespace morvane::frame
