#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engagement/pictures/picture_loader.h"
#include "engine/core/action.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "presentation/animations/skeleton_animations.h"

namespace morvane {
class Image;
class Label;
class Rig;
}  // namespace morvane

namespace morvane::engagement {

// The tap hint of the welcome screen: every `delay` seconds the finger taps again, until the screen is tapped.
class WelcomeScreenTutorialClickView : public presentation::FingerAnimation {
 public:
  void PlayAnimation() override;
  void StopAnimation();

  float delay = 1.5f;
  bool isActivity = false;

 private:
  Task<> Loop();
};

// The chef holding the country's flag, in the New Year's dress during the season.
class ChefWithFlagAnimation : public Component {
 public:
  static constexpr const char* kRig = "chef_flag";

  void ReInitSkin(int indexFlag);
  // Whatever clip the rig names for the time of year.
  std::string_view PlayingClip() const;

  // The pose's clips: [0] in the New Year season, [1] otherwise. Each country has its pose, so that the chef does
  // not stand the same way in every welcome.
  std::array<std::string, 2> animations{"idle_new_year", "idle"};

 private:
  void OnCreate() override;
  void OnEnable() override;
  void Play();

  Ref<Rig> _rig;
};

// The whole screen that welcomes the player to a new country: its picture, the chef with its flag, its decorations,
// a band of its colour with the welcome, and a finger. A tap anywhere lets the level start.
class WelcomeScreenView : public Component {
 public:
  // Design sizes, in canvas units.
  // The pictures are drawn for the tallest phones, and the band covers their foot on the others.
  static constexpr glm::vec2 kBackgroundSize{640, 1500};
  static constexpr float kBandHeight = 330;
  static constexpr float kBandSpacing = 36;

  void ReInit(CountryType country, int indexFlag, const engagement::WelcomeScreenSetting& setting, Sprite background,
              Action onClickAction);
  void OnClick();
  bool IsShown() const;

 private:
  void OnCreate() override;
  void ReInitLayoutView();
  // Shows elements start .. start + count - 1 of the document, or hides them all unless every one of them loads.
  CustomGameLoader::Sprites ReInitElements(size_t start, size_t count,
                                           const std::vector<engagement::ElementSetting>& elements);
  void Hide();

  Ref<Node> _raycast;
  Ref<Image> _background;
  Ref<Node> _band;
  Ref<Image> _bandImage;
  Ref<Label> _bottomText;
  Ref<ChefWithFlagAnimation> _chef;
  std::array<Ref<Image>, 6> _elements;
  Ref<WelcomeScreenTutorialClickView> _finger;

  Action _onClickAction;
  CountryType _countryType = CountryType::Italy;
  CustomGameLoader::Sprites _spritesElementsTop;
  CustomGameLoader::Sprites _spritesElementsBottom;
  Tween _fade;
};

}  // namespace morvane::engagement
