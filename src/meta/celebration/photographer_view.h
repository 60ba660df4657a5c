#pragma once

#include <vector>

#include "engine/core/action.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "frame/screens/screen_view.h"

namespace morvane {
class Image;
class Label;
class Node;
class Particles;
class Rig;
}  // namespace morvane

namespace morvane::ui {
class Button;
}

namespace morvane::meta {

// The photo shoot for a country finished for the first time: the chef claps, the curtains open, spotlights sweep, the
// press takes pictures, and the country's souvenir is handed over. Taking it hands control back to the journey; before
// the grand tour a word of congratulation comes first. The back key does nothing here.
class PhotographerView : public Component, public frame::IScreen {
 public:
  // The show's base duration, and the souvenir panel's.
  static constexpr float duration = 1;
  static constexpr float panelDuration = 0.5f;

  void Show(int idCountry, bool isNextGrandCruise, Action pickPrizeAction);

  bool LetHide() override { return true; }
  void HideStartScreen() override;

  // What the layout makes.
  Ref<Node> curtainTop;
  Ref<Node> curtainLeft;
  Ref<Node> curtainRight;
  Ref<Node> layerFour;
  Ref<Node> paparazzi;
  std::vector<Ref<Node>> sparks;
  Ref<Node> sparkBackground;
  struct Projector {
    Ref<Node> lamp;
    Ref<Image> beam;
    float rotation = 0;
    // Turning, and tinting; each starts its next round as it ends.
    Tween turn;
    Tween tint;
  };
  std::vector<Projector> projectors;
  Ref<Node> lightChef;
  // Dust that glitters in the beams while the lights are on.
  Ref<Particles> dust;
  Ref<Rig> photographer;
  Ref<Node> title;
  // Where flashes may go off: the press's band, in the group's own space.
  Rect flashArea;
  Ref<Node> rewards;
  Ref<Label> completedCountryText;
  Ref<Node> ribbon;
  Ref<Rig> souvenir;
  // Comes with the watch only: the time it keeps.
  Ref<Node> clockHelper;
  Ref<ui::Button> takeButton;
  Ref<Node> congratulations;
  Ref<ui::Button> congratulationsButton;

 private:
  void OnCreate() override;
  void Layout();
  void LayOutStage(Node& screen);
  void LayOutPress(Node& screen);
  void LayOutRewards(Node& screen);

  void ShowRewards(int idCountry);
  void ShowClockHelper();
  void HideClockHelper();
  void ShowLights();
  void HideLights();
  void DoRotate(size_t projector);
  void DoColor(size_t projector);
  // The chef plays to the press through the show: a turn at a time, never the same one twice running.
  void Act();
  void PlaySparks();
  void StopSparks();
  void PickPrize();
  void ShowDescription();
  void NextOnClick();

  struct Start {
    Vec2 top, left, right, paparazzi, layerFour, ribbon, take;
  } _start;
  int _idCountry = 0;
  bool _isNextGrandCruise = false;
  bool _isGrandTourCongratulation = false;
  Action _pickPrizeAction;
  Tween _sequence;
  Tween _rewardsSequence;
  Tween _sparksSequence;
  Tween _takeSequence;
  Tween _clockFade;
  int _randomIndex = 0;
  bool _isActing = false;
};

}  // namespace morvane::meta
