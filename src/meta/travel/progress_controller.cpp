/*
 * Shows the journey as a scrolled list of countries and towns, with each row set from the player's
 * level and sign-in state. UpdateState makes one pass over the list, finding the town to scroll to
 * and the places for the sign-in row and the player's picture, then hands them to SetSocialIn,
 * SetFriend and ScrollToCountries. A successful sign-in runs it again. The back button's
 * interactable state doubles as the gate of the screen: leaving or starting a game turns it off,
 * and ShowFinishScreen turns it on.
 */
#include "meta/travel/progress_controller.h"

#include <array>

#include "analytics/reports/map_reports.h"
#include "analytics/reports/navigation_reports.h"
#include "analytics/reports/resource_type.h"
#include "analytics/reports/social_reports.h"
#include "dialogs/messages/universal_dialog.h"
#include "economy/ads/interstitial_helper.h"
#include "engine/core/action.h"
#include "engine/gfx/image.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/util/random.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/stack.h"
#include "frame/localization/localized.h"
#include "frame/registry/manager_singletons.h"
#include "frame/screens/scene_controller.h"
#include "frame/screens/screens_controller.h"
#include "frame/startup/application_controller.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "frame/world/countries.h"
#include "presentation/animations/loop_animations.h"
#include "presentation/audio/audio_manager.h"
#include "puzzle/flow/game_controller.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/social/cache_controller.h"
#include "remote/social/social_platform.h"
#include "ui/button.h"
#include "ui/text.h"
#include "ui/theme.h"

namespace morvane::meta {
namespace {

using frame::Countries;
using frame::Services;

// After the last town of the last country, the invitation still has a place.
constexpr int kLastCountry = 14;
constexpr int kLastTown = 9;

// In Russian, Naples is announced with one letter more than its longest word.
int LetterCount(const frame::Country& country, const frame::Town& town) {
  const bool isNaplesInRussian =
      frame::Prefs::Instance().CurrentLanguage() == frame::Language::Ru && country.Id() == 0 && town.Id() == 1;
  return town.MaxLengthWord() + (isNaplesInRussian ? 1 : 0);
}

constexpr float kScrollSeconds = 0.3f;

// The player's picture on the grand cruise: one of these places beside the globe, taken at random each time.
constexpr Vec2 kFriendSize{64, 64};
constexpr std::array<Vec2, 4> kGrandCruiseFriendPlaces{{{-108, 24}, {108, 24}, {-96, -34}, {96, -34}}};

}  // namespace

// Layout comes first, because UpdateState writes to the controls it makes. The true passed on
// keeps this first pass from scrolling; ShowStartScreen asks for the jump instead.
void ProgressController::OnCreate() {
  Layout();
  auto& view = GetNode().Add<frame::ScreenView>();
  view.SetInterface(this);
  Services().ScreensController().SetScreenView(frame::ScreensState::Progress, view);
  Services().SceneController().SetControllerScene(*this);
  UpdateState(true);
}

void ProgressController::UpdateState(bool isAwake) {
  const int level = frame::Prefs::Instance().CurrentLevel();
  const bool signedIn = remote::CurrentSocialPlatform().IsLoggedIn();
  frame::Town* current = nullptr;
  CountryView* inviteCountry = nullptr;
  int inviteAfter = 0;
  TownView* friendTown = nullptr;
  TownView* lastOpen = nullptr;
  for (CountryView& view : _countries) {
    // For a country with levels 10 to 19, level 9 leaves it locked, 10 to 19 open, and 20
    // finished, with its sticker and reward shown.
    const bool locked = level < view.country->MinGlobalLevel();
    const bool finished = view.country->MaxGlobalLevel() < level;
    view.block->SetGrey(locked);
    view.sticker->SetActive(finished);
    view.reward->SetActive(finished);
    view.rewardHidden->SetActive(!finished);
    for (TownView& row : view.towns) {
      const bool townLocked = level < row.town->MinGlobalLevel();
      row.button->SetInteractable(!townLocked);
      row.button->SetGrey(townLocked);
      row.lock->SetActive(townLocked);
      // Stopped on every row, as an earlier pass may have left another town breathing; at most one
      // is started after the loop.
      row.breath->Clear();
      if (!townLocked) lastOpen = &row;
      row.check->SetActive(!row.town->FirstGame());
      ui::SetText(*row.progress,
                  ui::Literal(fmt::format("{}/{}", row.town->CurrentLevelMax(), row.town->CountLevel())));
      ui::SetText(*row.letters, {"travel_plan_letters", LetterCount(*view.country, *row.town)});
      // Ends on the last open town whose FirstGame() holds. If none does, the first open town
      // stays, because later ones no longer find the pointer null.
      if (!townLocked && (row.town->FirstGame() || !current)) current = row.town;
      // The invitation follows the first town still to finish, or the very last town once all are.
      const bool isLastTown = view.country->Id() == kLastCountry && row.town->Id() == kLastTown;
      if (row.town->FirstGame() && !friendTown) friendTown = &row;
      if ((row.town->FirstGame() || isLastTown) && !inviteCountry) {
        inviteCountry = &view;
        inviteAfter = row.town->Id();
      }
    }
  }
  // The sign-in row and the picture exclude each other: a signed-in player gets no invitation, and
  // a signed-out one gets no picture.
  SetSocialIn(signedIn ? nullptr : inviteCountry, inviteAfter);
  const bool cruiseOpen = level >= Countries::Instance().GrandCruise().MinGlobalLevel();
  SetFriend(signedIn ? friendTown : nullptr, signedIn && cruiseOpen);
  // Until the cruise opens, the town that is open last breathes; the cruise's own button shows the way after that.
  if (!cruiseOpen && lastOpen) lastOpen->breath->Play();
  grandCruiseButton->SetInteractable(cruiseOpen);
  grandCruiseButton->SetGrey(!cruiseOpen);
  grandCruiseLock->SetActive(!cruiseOpen);
  // This is set even when nothing scrolls now, since LateUpdate reads it for the jump.
  _currentTownScroll = cruiseOpen ? Countries::Instance().GrandCruise().Towns().front() : current;
  if (_currentTownScroll && !isAwake) ScrollToCountries(*_currentTownScroll, true);
}

void ProgressController::SetSocialIn(CountryView* country, int townId) {
  // The country that held the row gets its own height back first, so repeated calls do not make
  // its block grow.
  if (_socialCountry) {
    _socialCountry->block->SetHeight(_socialCountry->height);
    _socialCountry = nullptr;
  }
  Node& row = socialIn->GetNode();
  if (!country) {
    row.SetActive(false);
    // The hidden row is parked under the scroll content, out of any country's column.
    row.SetParent(scroll->Content(), Keep::LocalPlace);
    return;
  }
  const int coins = remote::Config().MvCountMoneyInSocial.Value();
  std::string body = frame::Localized::Instance().GetLanguageText("button_friends_body");
  // The coins are promised only while InSocial() is unset, the same flag that lets
  // IsActivityToSetHintSocial pay them out.
  if (!frame::Prefs::Instance().InSocial()) {
    body += fmt::format(" <voffset=0.085em><size=72%><sprite name=\"coin\"></size></voffset>+{}", coins);
  }
  ui::SetText(*socialInText, ui::Literal(body));
  row.SetParent(*country->townsColumn, Keep::LocalPlace);
  // The row goes in one place past the town's id: after town 2 it takes index 3.
  row.SetSiblingIndex(townId + 1);
  row.SetActive(true);
  // Makes room for the added row; the reset at the top takes it away again.
  country->block->SetHeight(country->height + TownHeight);
  _socialCountry = country;
}

void ProgressController::SetFriend(TownView* town, bool onGrandCruise) {
  // The picture takes the place of a row's letter count, so the count hidden by the last call is
  // shown again before another row is chosen. On the cruise no count is hidden, and nothing is
  // remembered.
  if (_friendTown) _friendTown->letters->GetNode().SetActive(true);
  _friendTown = onGrandCruise ? nullptr : town;
  if (onGrandCruise) {
    iFriendView->SetParent(*grandCruiseFriends, Keep::LocalPlace);
    iFriendView->SetPlacement({.position = Random::Shared().Pick(kGrandCruiseFriendPlaces), .sizeDelta = kFriendSize});
  } else if (town) {
    town->letters->GetNode().SetActive(false);
    iFriendView->SetParent(*town->friends, Keep::LocalPlace);
    iFriendView->SetPlacement(Placement::Filling());
  } else {
    iFriendView->SetActive(false);
    iFriendView->SetParent(scroll->Content(), Keep::LocalPlace);
    return;
  }
  iFriendView->SetActive(true);
  // The default picture shows until the callback brings the player's photo, and stays if none
  // arrives.
  iFriendPhoto->SetSprite(Sprite("map/friend"));
  Services().CacheController().LoadIcon(remote::CurrentSocialPlatform().UserId(),
                                        WhileAlive(this, [this](const Sprite& photo) {
                                          if (iFriendPhoto) iFriendPhoto->SetSprite(photo);
                                        }));
}

void ProgressController::SocialInOnClick() {
  presentation::AudioManager::Play(presentation::SoundType::BSocial, true);
  // Signing in sends the game to the background; coming back from it is no return from afar.
  if (auto* ads = Services().Find<economy::CollapseExpandGameAds>()) ads->SetBlock();
  // Disabled until the platform answers, so a second press cannot begin another sign-in. The
  // callback enables it before checking the result, which lets the player try again after a
  // failure.
  socialIn->SetInteractable(false);
  remote::CurrentSocialPlatform().LogIn(WhileAlive(this, [this] {
    socialIn->SetInteractable(true);
    if (!remote::CurrentSocialPlatform().IsLoggedIn()) return;
    SetSocialIn(nullptr, 0);
    analytics::SocialAuthReportEvent::Send(analytics::SocialAuthReportEvent::TypeSocialAuth::SelectLevels);
    if (IsActivityToSetHintSocial()) {
      dialogs::ShowUniversalDialog(dialogs::UniversalDialogTypesConfig::TypeDialog::InSocial,
                                   remote::Config().MvCountMoneyInSocial.Value());
    }
    // Rebuilds the rows for the signed-in state, which places the picture, and scrolls there with
    // animation.
    UpdateState(false);
  }));
}

// More than a question: the first call sets the flag, adds the coins and returns true, and later
// calls return false without paying. The caller shows the reward dialog on true.
bool ProgressController::IsActivityToSetHintSocial() {
  frame::Prefs& prefs = frame::Prefs::Instance();
  if (prefs.InSocial()) return false;
  prefs.SetInSocial(true);
  frame::GameSettings::Instance().LocaleData.CoinsData.ChangeValue(
      analytics::ResourceType::Social, remote::Config().MvCountMoneyInSocial.Value(),
      remote::SocialNetworkExtension::StringValue(remote::SocialPlatform::SocialNetwork), false);
  return true;
}

// The offset is the sum of the blocks and gaps above the town's country.
void ProgressController::ScrollToCountries(const frame::Town& town, bool isAnimation) {
  float offset = 0;
  for (const CountryView& view : _countries) {
    if (view.country == &town.CurrentCountry()) {
      const float block = view.block->Height();
      // Towns from id 5 on sit low in their block. With a block of 900 in a view of 600, 300 more
      // is scrolled, which brings the block's end to the bottom of the view.
      if (town.Id() >= 5 && block > scroll->GetNode().Height()) offset += block - scroll->GetNode().Height();
      break;
    }
    offset += view.block->Height() + ui::kGap;
  }
  // A town whose country is not in the list adds up every block, and the limit then stops at the
  // list's end.
  const float target = std::min(offset, scroll->MaxOffset());
  // A tween still running would go on writing its own offsets over the new target.
  _scrollTween.Kill();
  if (!isAnimation) return scroll->SetOffset(target);
  _scrollTween = tween::Value(this, scroll->Offset(), target, kScrollSeconds, [this](float at) {
                   scroll->SetOffset(at);
                 }).SetEase(Ease::InOutCubic);
}

void ProgressController::StartGame(frame::Town& town) {
  // Presses are dropped while a screen change runs or once a way out has been taken, so a double
  // press starts one game.
  if (Services().ScreensController().IsProcessing() || !backButton->IsInteractable()) return;
  backButton->SetInteractable(false);
  Services().PlayGame(analytics::PlayTypeClick::PlayProgressChoice, &town);
}

void ProgressController::ShowDialogReward(RewardType rewardType) {
  if (backButton->IsInteractable()) frame::ApplicationController::ShowDialogReward(rewardType);
}

void ProgressController::BackOnClick() {
  if (Services().ScreensController().IsProcessing() || !backButton->IsInteractable()) return;
  backButton->SetInteractable(false);
  Services().GameController().ShowMapOnClick();
}

// Claims the gate for whoever wants to hide the screen: true for the first to ask, false if it is
// already closed.
bool ProgressController::LetHide() {
  if (!backButton->IsInteractable()) return false;
  backButton->SetInteractable(false);
  return true;
}

void ProgressController::ShowStartScreen() {
  analytics::SelectPackScreenReportEvent::Send();
  // The list is laid out by the end of the frame; it jumps then.
  _isJumpPending = true;
}

void ProgressController::LateUpdate() {
  // The flag is cleared even when there is no town to go to, so each showing jumps once at most.
  if (!std::exchange(_isJumpPending, false) || !_currentTownScroll) return;
  // The rows are arranged at once, as the jump reads block heights and the scroll's limit.
  if (auto* lines = scroll->Content().Get<Stack>()) lines->Arrange();
  ScrollToCountries(*_currentTownScroll, false);
}

void ProgressController::ShowFinishScreen() { backButton->SetInteractable(true); }

}  // namespace morvane::meta
