#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "frame/screens/screen_view.h"
#include "meta/souvenirs/reward_type.h"

namespace morvane {
class Image;
class Label;
class Node;
class ScrollView;
}  // namespace morvane

namespace morvane::frame {
class Country;
class Town;
}  // namespace morvane::frame

namespace morvane::presentation {
class Breath;
}  // namespace morvane::presentation

namespace morvane::ui {
class Box;
class Button;
}  // namespace morvane::ui

namespace morvane::meta {

// The travel plan: every country with its towns and their progress, its souvenir, and the grand cruise at the end.
// A town that has been reached can be played from here. The back button and key lead to the map.
class ProgressController : public Component, public frame::IScreen {
 public:
  static constexpr float TownHeight = 112;
  static constexpr float CountryHeight = 250;
  static constexpr float GrandCruiseHeight = 340;

  // Works out every lock, sticker and souvenir anew from the player's level, and scrolls to the town in play.
  void UpdateState(bool isAwake);
  void StartGame(frame::Town& town);
  void BackOnClick();
  // Only while the screen is not busy.
  void ShowDialogReward(RewardType rewardType);

  // Grants the coins for signing in, once per player, and says whether it did.
  static bool IsActivityToSetHintSocial();

  bool LetHide() override;
  void ShowStartScreen() override;
  void ShowFinishScreen() override;

 private:
  struct TownView {
    frame::Town* town;
    Ref<ui::Button> button;
    Ref<Node> check;
    Ref<Node> lock;
    Ref<Label> progress;
    Ref<Label> letters;
    // Where the player's own picture goes.
    Ref<Node> friends;
    // Draws the eye to the town that is open last.
    Ref<presentation::Breath> breath;
  };
  struct CountryView {
    const frame::Country* country;
    Ref<Node> block;
    Ref<Node> sticker;
    Ref<Node> reward;
    Ref<Node> rewardHidden;
    Ref<Node> townsColumn;
    float height = 0;
    std::vector<TownView> towns;
  };

  void OnCreate() override;
  void LateUpdate() override;
  void Layout();
  void LayOutCountry(ui::Box& list, const frame::Country& country);
  void LayOutGrandCruise(ui::Box& list);
  void LayOutSocial(ui::Box& list);
  void ScrollToCountries(const frame::Town& town, bool isAnimation);
  // Puts the invitation to sign in right after that town of that country, or takes it away.
  void SetSocialIn(CountryView* country, int townId);
  // Puts the player's picture on that town, or on the grand cruise, or takes it away when given neither.
  void SetFriend(TownView* town, bool onGrandCruise = false);
  void SocialInOnClick();

  Ref<ui::Button> backButton;
  Ref<ScrollView> scroll;
  std::vector<CountryView> _countries;
  Ref<ui::Button> grandCruiseButton;
  Ref<Node> grandCruiseLock;
  Ref<Node> grandCruiseFriends;
  frame::Town* _currentTownScroll = nullptr;
  Tween _scrollTween;
  bool _isJumpPending = false;
  Ref<ui::Button> socialIn;
  Ref<Label> socialInText;
  CountryView* _socialCountry = nullptr;
  // The player's picture, once signed in, on the town in play, or on the grand cruise once it is open.
  Ref<Node> iFriendView;
  Ref<Image> iFriendPhoto;
  TownView* _friendTown = nullptr;
};

}  // namespace morvane::meta
