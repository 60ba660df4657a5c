#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/action.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "presentation/audio/sound_type.h"

namespace morvane {
class Label;
class Rig;
}  // namespace morvane

namespace morvane::ui {
class Button;
}

namespace morvane::economy {

class Sector;
struct StepSector;

// One sector of the wheel: its highlight, its prize's icon and the amount. The icon changes at the "icon_change" event
// of its clip, so that the new prize appears in the middle of the change.
class SectorView : public Component {
 public:
  static constexpr float kSize = 560;

  // A null sector leaves the place empty.
  void ReInit(const Sector* sector, int colourIndex);
  void ReInitIcon(const StepSector& step);
  // Drawn on top of its neighbours while it plays.
  void PlayAnimation(const Sector& sector, bool isDrop);

  Ref<Rig> sectorSkeletonView;
  Ref<Rig> changeIconSkeletonView;
  Ref<Label> amountText;

 private:
  void OnCreate() override;
  void OnIconChange();

  const Sector* _sector = nullptr;
};

// The wheel: the disc that turns with its ten sectors, the bulbs on its rim, the middle that counts the day's spins,
// and the pointer.
class SectorsView : public Component {
 public:
  static constexpr int kSectors = 10;
  static constexpr float kSectorDegrees = 36;
  // A tap during the spin runs it this much faster.
  static constexpr float forcedSpinScale = 12;

  // Each place shows the sector of its own index, so that the wheel stops on the prize that is paid.
  void ReInit(const std::vector<const Sector*>& sectors);
  void PlayAnimation(const Sector& sector, Action callback);
  void PlayAnimationBulbs(std::string_view clip);
  void PlayAnimationSegment(const Sector& sector, bool isDrop, presentation::SoundType sound);
  void PlayAnimationMiddlePartChange(float delay);
  void ForceSpinAnimation(std::string_view clickType);

  SectorView* ViewAt(int index) const;

  float durationSegment = 0.09f;
  std::array<int, 2> rangeAmountCirclesSpin{4, 6};
  float soundRepeatAngle = 36;
  float minimumTimeBetweenSounds = 0.05f;

 private:
  void OnCreate() override;
  void ApplyMiddleSkin();
  void PlaySounds(float value);
  void SetSkipActive(bool active);

  Ref<Node> _disc;
  std::array<Ref<SectorView>, kSectors> _views;
  Ref<Rig> _bulbs;
  Ref<Rig> _middle;
  Ref<Node> _stick;
  Ref<ui::Button> _skip;
  Tween _spinSequence;
  Tween _stickLoop;
  float _nextTickAngle = 0;
  float _nextTickTime = 0;
};

}  // namespace morvane::economy
