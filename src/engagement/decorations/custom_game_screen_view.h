#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engagement/country_pictures/country_decoration_data.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace morvane {
class Image;
}

namespace morvane::puzzle {
class BaseMechanicView;
}

namespace morvane::engagement {

// One place of the frame, where a won decoration lands and stays.
class CustomGameView : public Component {
 public:
  void Hide();
  void ShowMoment();
  void ReInitState(const Sprite& sprite, const engagement::ElementSetting& setting);
  // The decoration appears at its place with a burst, fading in as it grows.
  Tween Show();
  Node& Point() const { return GetNode(); }
  bool IsShown() const;

 private:
  void OnCreate() override;

  Ref<Image> _icon;
  Tween _show;
};

// The six decorations of the country being played, won one by one from the letters that carry them.
class CustomGameScreenView : public Component {
 public:
  static constexpr size_t kSlots = 6;

  // Off while the tester's switch hides the decorations.
  static bool IsCustomViewElementsProhibited();
  static void SetHidden(std::function<bool()> isHidden);

  void ReInit();
  void ReInitState(const std::vector<Sprite>& sprites, const std::vector<engagement::ElementSetting>& settings);
  // The first `index` places show at once.
  void ShowMoment(int index);
  // Flies the marker into place `index`, where the decoration then appears; the marker goes back to its pool.
  void FlyToCustomGameViewAndActivate(puzzle::BaseMechanicView& marker, int index);
  // Place `index` takes its decoration without a flight, as a restored level gives it.
  void Appear(int index);
  int ShownCount() const;

  float stepDuration = 0.0012f;

 private:
  void OnCreate() override;

  std::array<Ref<CustomGameView>, kSlots> _customGameViews;
};

}  // namespace morvane::engagement
