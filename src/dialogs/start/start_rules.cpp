/*
 * Decides which window may open at a level start, with one rule class for each built-in kind and a
 * table through which features add or replace rules. Three of the rules are offers in two steps:
 * Activate arms a stored flag through ActivateDialogIfAvailable, and ShowIfAvailable later spends
 * it through IsAvailable. The welcome gift and the daily order keep flags of their own in the
 * locale settings instead. Features can also answer yes or no to named activities, which two of
 * the rules consult.
 */
#include "dialogs/start/start_rules.h"

#include <map>

#include "dialogs/account/social_login_dialog.h"
#include "dialogs/gifts/gift_dialog.h"
#include "economy/ads/ads_presenter.h"
#include "economy/ads/interstitial_helper.h"
#include "economy/gifts/gifts_place.h"
#include "economy/remuneration/remuneration_manager.h"
#include "engine/util/clock.h"
#include "frame/registry/manager_singletons.h"
#include "frame/startup/application_controller.h"
#include "frame/startup/session_manager.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "frame/storage/storage.h"
#include "frame/world/countries.h"
#include "frame/world/town.h"
#include "meta/daily/daily_level_data.h"
#include "meta/daily/daily_level_suggest_dialog.h"
#include "platform/game_services/game_services.h"
#include "puzzle/flow/game_controller.h"
#include "puzzle/grid/letter_view.h"
#include "puzzle/grid/salver_words.h"
#include "puzzle/screen/game_screen.h"
#include "puzzle/state/level_state.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/config/remote_values.h"
#include "remote/documents/level_flow_documents.h"
#include "remote/social/social_platform.h"

namespace morvane::dialogs {
namespace {

using frame::Prefs;
using remote::TypeDialogs;

const puzzle::LevelState& State() { return frame::Services().GameController().LevelState(); }

class WelcomeGiftHelper : public IShowIfAvailable {
 public:
  bool ShowIfAvailable(DialogHelper& dialogHelper) override {
    auto& received = frame::GameSettings::Instance().LocaleDataBase.ReceivedWelcomeGift;
    // The level must match exactly, so once the player is past it this rule no longer offers the
    // gift, even if it was never received.
    if (State().CurrentLevel != remote::Config().MvWelcomeGiftLvl.Value() || received.Value()) return false;
    // Marked before the gift is applied, so a later level start cannot grant it again.
    received.SetValue(true);
    economy::Remuneration().ApplyGift(economy::GiftsPlace::WelcomeGift, analytics::ResourceType::DefaultDefaultGift);
    ShowGiftDialog(std::string(economy::GiftsPlace::WelcomeGift), GiftDialog::GiftType::WelcomeGift);
    // The event's start window comes in place of the level's tutorial.
    if (IsFeatureActive(FeatureActivity::StartWindowInsteadOfTutorial)) dialogHelper.SetIgnoreTutorial(true);
    return true;
  }
};

class AssessmentHelper : public IShowIfAvailable {
 public:
  static constexpr std::string_view Key = "AssessmentHelper";
  static constexpr int LevelLocaleGroundTour = 0;

  void Activate() override {
    AvailableNextLevelLogic::ActivateDialogIfAvailable(Key, remote::Config().MvFirstAssessmentDialogLvl.Value(),
                                                       remote::Config().MvNextLevelAskingRate.Data().get());
  }

  bool ShowIfAvailable(DialogHelper& /*dialogHelper*/) override {
    // Not straight after an interstitial; the offer stays armed for a later level.
    if (economy::AdsPresenter* ads = economy::Presenter(); ads && ads->GetInterstitialHelper().IsShowedInterstitial()) {
      return false;
    }
    Prefs& prefs = Prefs::Instance();
    // During the cooldown this is false, and IsAvailable then drops the arming rather than keeping
    // it. With a cooldown of 60 minutes, an offer armed half an hour after the last one is lost if
    // it reaches IsAvailable at that point.
    const bool logic = prefs.BeggarDialogShow() && prefs.BeggarDateTime() < Clock::Now();
    if (!AvailableNextLevelLogic::IsAvailable(Key, remote::Config().MvFirstAssessmentDialogLvl.Value(), logic,
                                              LevelLocaleGroundTour, 1)) {
      return false;
    }
    prefs.SetBeggarDateTime(Clock::Now() + TimeSpan::FromMinutes(remote::Config().MvAssessmentDialogCoolDown.Value()));
    frame::ApplicationController::ShowBeggar(analytics::OpenDialogRateUsReportEvent::RateType::Game, nullptr);
    return true;
  }
};

// Offers the cloud save to a player who is not signed in to the game services, until the offer is turned down for good.
class AppStorePlayMarketAuthorizationHelper : public IShowIfAvailable {
 public:
  static constexpr std::string_view Key = "AppStorePlayMarketAuthorizationHelper";
  static constexpr int LevelLocaleGroundTour = 4;

  void Activate() override {
    AvailableNextLevelLogic::ActivateDialogIfAvailable(
        Key, remote::Config().MvFirstAppStorePlayMarketAuthorizationLvl.Value(),
        remote::Config().MvNextLevelAppStorePlayMarketAuthorization.Data().get());
  }

  bool ShowIfAvailable(DialogHelper& /*dialogHelper*/) override {
    // Once the player signs in or the offer is turned off, this is false and IsAvailable clears a
    // flag armed earlier.
    const bool logic = Prefs::Instance().IsActivityCloudDialog() && !platform::GameServices().IsAuthenticated();
    if (!AvailableNextLevelLogic::IsAvailable(Key, remote::Config().MvFirstAppStorePlayMarketAuthorizationLvl.Value(),
                                              logic, LevelLocaleGroundTour, 1)) {
      return false;
    }
    ShowSocialLoginDialog(SocialLoginDialog::ShowSocialType::SocialCloud);
    return true;
  }
};

// Offers the social network's sign-in (with its one-time coins) to a player who is not signed in to it.
class SocialNetworkAuthorizationHelper : public IShowIfAvailable {
 public:
  static constexpr std::string_view Key = "SocialNetworkAuthorizationHelper";
  static constexpr int LevelLocaleGroundTour = 9;

  void Activate() override {
    AvailableNextLevelLogic::ActivateDialogIfAvailable(
        Key, remote::Config().MvFirstSocialNetworkAuthorizationLvl.Value(),
        remote::Config().MvNextLevelSocialNetworkAuthorizationLvl.Data().get());
  }

  bool ShowIfAvailable(DialogHelper& /*dialogHelper*/) override {
    const bool logic =
        Prefs::Instance().IsActivitySocialNetworkDialog() && !remote::CurrentSocialPlatform().IsLoggedIn();
    // The closing 1 asks for at least one level completed in the session, so the offer does not
    // open before that.
    if (!AvailableNextLevelLogic::IsAvailable(Key, remote::Config().MvFirstSocialNetworkAuthorizationLvl.Value(), logic,
                                              LevelLocaleGroundTour, 1)) {
      return false;
    }
    ShowSocialLoginDialog(SocialLoginDialog::ShowSocialType::SocialNetwork);
    return true;
  }
};

// Offers the current daily order between ordinary levels, once per order, and not too soon after a refusal.
class DailyLevelSuggestHelper : public IShowIfAvailable {
 public:
  static constexpr int kMinMinutesLeft = 60;

  bool ShowIfAvailable(DialogHelper& /*dialogHelper*/) override {
    frame::LocaleDataBase& settings = frame::GameSettings::Instance().LocaleDataBase;
    // The checks stop at the first that holds. The opened flag comes last, so it is read after
    // GenerateTasksIfNeed has settled which order is current.
    if (DailyLevelSuggestDialogHelper::IsBlockedByTutorSession() || IsUnavailableLevel() || IsNotFinishedCooldown() ||
        IsUnavailableCurrentDailyOrder() || settings.IsOpenedSuggestInCurrentDailyOrder.Value()) {
      return false;
    }
    // Leaves before the flag is set, so the same order can still be offered at a later level
    // start.
    if (IsFeatureActive(FeatureActivity::HoldsDailyOffer)) return false;
    settings.IsOpenedSuggestInCurrentDailyOrder.SetValue(true);
    meta::ShowDailyLevelSuggestDialog();
    return true;
  }

 private:
  static bool IsUnavailableLevel() {
    const puzzle::GameController& game = frame::Services().GameController();
    const auto& cells = game.Screen().salverWords->LetterViews();
    if (cells.empty()) return true;
    // A board that was resumed has been played already.
    if (std::ranges::any_of(cells, [](const puzzle::LetterView* cell) { return cell->IsSuccessLetter; })) return true;
    if (game.IsStartedLevelFromKitchen()) return true;
    // The offer starts one level early: with a remote start level of 10, a current level of 9
    // passes and 8 does not.
    if (Prefs::Instance().CurrentLevel() < remote::Config().MvDailyOrderStartLvl.Value() - 1) return true;
    const frame::Town& town = frame::Countries::Instance().CurrentTown();
    // Leaves out the town's first level and its last ones: with CountLevel 10, LocalCurrentLevel 7
    // gives 8 < 9 and passes, while 8 gives 9 and does not.
    return town.IsFirstLevel() || town.LocalCurrentLevel() + 1 >= town.CountLevel() - 1;
  }

  static bool IsNotFinishedCooldown() {
    const DateTime now = Clock::Now();
    const double sinceStart = (now - frame::SessionManager::Instance().StartSession()).TotalSeconds();
    // Two waits apply: one in seconds from the session's start, and one until the stored date that
    // ClearSuggestDialogCooldown writes.
    if (sinceStart < remote::Config().MvDailyLevelSuggestDialogStartCooldownSec.Value()) return true;
    return frame::Storage::Read<DateTime>(DailyLevelSuggestDialogHelper::KeyDailyLevelSuggestDialogCooldown,
                                          DateTime()) > now;
  }

  static bool IsUnavailableCurrentDailyOrder() {
    if (Prefs::Instance().IsActivityTutorialDialog("KitchenVisitorGameScreenButton")) return true;
    const meta::DailyLevelInfo order = meta::DailyLevelData::Instance().GenerateTasksIfNeed();
    if (order.IsSuccessComplete()) return true;
    // An order that has run out gives a negative number, so it is refused here as well.
    if ((order.FinishDateTime - Clock::Now()).TotalMinutes() < kMinMinutesLeft) return true;
    return frame::GameSettings::Instance().LocaleDataBase.IsEnteredCurrentDailyOrder.Value();
  }
};

// Built on first use, so the built-in rules are in place before a feature's are added, even when
// RegisterStartRule is called from a static initialiser.
std::map<TypeDialogs, StartRuleFactory>& StartRules() {
  // The game's own rules; the features add theirs through RegisterStartRule.
  static std::map<TypeDialogs, StartRuleFactory> rules = {
      {TypeDialogs::WelcomeGift, [] { return std::make_unique<WelcomeGiftHelper>(); }},
      {TypeDialogs::Assessment, [] { return std::make_unique<AssessmentHelper>(); }},
      {TypeDialogs::DailyLevelSuggest, [] { return std::make_unique<DailyLevelSuggestHelper>(); }},
      {TypeDialogs::AppStorePlayMarketAuthorization,
       [] { return std::make_unique<AppStorePlayMarketAuthorizationHelper>(); }},
      {TypeDialogs::SocialNetworkAuthorization, [] { return std::make_unique<SocialNetworkAuthorizationHelper>(); }},
  };
  return rules;
}

}  // namespace

// Assignment replaces a rule already held for this kind, a built-in one included. A DialogHelper
// that has made its rule keeps the old one.
void RegisterStartRule(TypeDialogs type, StartRuleFactory make) { StartRules()[type] = std::move(make); }

std::unique_ptr<IShowIfAvailable> MakeStartRule(TypeDialogs type) {
  const auto found = StartRules().find(type);
  return found == StartRules().end() ? nullptr : found->second();
}

namespace {

std::multimap<FeatureActivity, std::function<bool()>>& Activities() {
  static std::multimap<FeatureActivity, std::function<bool()>> activities;
  return activities;
}

}  // namespace

void AddFeatureActivity(FeatureActivity activity, std::function<bool()> isActive) {
  Activities().emplace(activity, std::move(isActive));
}

// One yes is enough and ends the search; an empty function counts as no, and so does an activity
// nobody registered.
bool IsFeatureActive(FeatureActivity activity) {
  const auto [first, last] = Activities().equal_range(activity);
  return std::any_of(first, last, [](const auto& answer) { return answer.second && answer.second(); });
}

namespace AvailableNextLevelLogic {
namespace {

constexpr std::string_view kGrandTourSuffix = ":GrandTour";

bool IsGrandCruise(const frame::Town& town) { return town.TownTypeValue() == frame::Town::TownType::GrandCruise; }

}  // namespace

// An armed offer is left alone, so it waits until IsAvailable spends or drops it. Otherwise the
// flag is written anew at each eligible start, and a null nextLevel writes false. The grand cruise
// arms nothing, since IsAvailable uses a separate key there.
void ActivateDialogIfAvailable(std::string_view key, int startLevel, const remote::NextLevelData* nextLevel) {
  Prefs& prefs = Prefs::Instance();
  const puzzle::LevelState& state = State();
  const frame::Town& town = *state.CurrentTownGame;
  if (prefs.IsActivateDialog(key, false) || state.CurrentSelectedLevel < startLevel || IsGrandCruise(town)) return;
  prefs.SetActivateDialog(
      key, nextLevel && nextLevel->IsAvailable(town.CurrentCountry().Id(), town.Id(), town.LocalCurrentLevel()));
}

// Spends the flag when it returns true. False logic is checked first and clears the ordinary flag
// even below the start level, whereas too low a level or too few completed levels leave it armed
// for later. For example, with startLevel 50, MinGlobalLevel 40 and LocalCurrentLevel 5 the sum is
// 45, so an armed offer waits.
bool IsAvailable(std::string_view key, int startLevel, bool isAvailableLogic, int localLevelGrandTour,
                 int countLevelCompleteSession) {
  Prefs& prefs = Prefs::Instance();
  if (!isAvailableLogic) {
    prefs.SetActivateDialog(key, false);
    return false;
  }
  const puzzle::LevelState& state = State();
  const frame::Town& town = *state.CurrentTownGame;
  if (town.MinGlobalLevel() + town.LocalCurrentLevel() < startLevel ||
      state.CountLevelCompleteSession < countLevelCompleteSession) {
    return false;
  }
  if (IsGrandCruise(town)) {
    if (localLevelGrandTour == kNeverInGrandTour || localLevelGrandTour != town.LocalCurrentLevel()) return false;
    const std::string grandTourKey = std::string(key) + std::string(kGrandTourSuffix);
    // The default is true, unlike for the ordinary key: a flag never written counts as armed, and
    // storing false afterwards makes the offer a one-time one.
    if (!prefs.IsActivateDialog(grandTourKey, true)) return false;
    prefs.SetActivateDialog(grandTourKey, false);
    return true;
  }
  if (!prefs.IsActivateDialog(key, false)) return false;
  prefs.SetActivateDialog(key, false);
  return true;
}

}  // namespace AvailableNextLevelLogic

namespace DailyLevelSuggestDialogHelper {
namespace {

// Held in memory only, with nothing here to turn it off, so it lasts until the process ends.
bool isBlockedByTutorSession = false;

}  // namespace

void BlockCurrentSession() { isBlockedByTutorSession = true; }
bool IsBlockedByTutorSession() { return isBlockedByTutorSession; }

// Starts a new wait by storing its end: with 3 remote days, IsNotFinishedCooldown refuses the
// offer until three days from now.
void ClearSuggestDialogCooldown() {
  frame::Storage::SetDateTime(KeyDailyLevelSuggestDialogCooldown,
                              Clock::Now().AddDays(remote::Config().MvDailyLevelSuggestDialogCooldownDays.Value()));
}

}  // namespace DailyLevelSuggestDialogHelper

}  // namespace morvane::dialogs
