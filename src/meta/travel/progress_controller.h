#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "frame/screens/screen_view.h"

namespace morvane {
class Label;
class Node;
class ScrollView;
}  // namespace morvane

namespace morvane::frame {
class Country;
class Town;
}  // namespace morvane::frame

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
  static constexpr float GrandCruiseHeight = 300;

  // Works out every lock, sticker and souvenir anew from the player's level, and scrolls to the town in play.
  void UpdateState(bool isAwake);
  void StartGame(frame::Town& town);
  void BackOnClick();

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
  };
  struct CountryView {
    const frame::Country* country;
    Ref<Node> block;
    Ref<Node> sticker;
    Ref<Node> reward;
    Ref<Node> rewardHidden;
    std::vector<TownView> towns;
  };

  void OnCreate() override;
  void Layout();
  void LayOutCountry(ui::Box& list, const frame::Country& country);
  void LayOutGrandCruise(ui::Box& list);
  void ScrollToCountries(const frame::Town& town);

  Ref<ui::Button> backButton;
  ScrollView* scroll = nullptr;
  std::vector<CountryView> _countries;
  Ref<ui::Button> grandCruiseButton;
  Ref<Node> grandCruiseLock;
  frame::Town* _currentTownScroll = nullptr;
};

}  // namespace morvane::meta
