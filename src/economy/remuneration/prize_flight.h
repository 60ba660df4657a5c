#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/tween/tween.h"
#include "presentation/audio/sound_type.h"
#include "presentation/vfx/fly_settings.h"
#include "presentation/vfx/vfx_type.h"
#include "ui/place.h"

namespace morvane {
class Component;
class Image;
class Node;
class Touchable;
}  // namespace morvane

namespace morvane::ui {
class Box;
}

namespace morvane::economy {
class ReceptionsView;
}

// What the presentations of a gift box and of a bought box share: their background, and the flight of their goods.
namespace morvane::economy::remuneration {

// One pace for both presentations: the booster panel's slide, its wait after the last good, and the gap between goods.
inline constexpr float kBoostersSeconds = 0.3f;
inline constexpr float kBoostersHideDelay = 0.15f;
inline constexpr float kFlightGap = 0.15f;
// The goods line up this far under the top of the screen, as the booster counters below them do, so that on a tall
// screen they do not come down among the counters.
inline constexpr float kGoodsDown = 318;
// The "tap to collect" line's dark plate, and its words within it.
inline constexpr Vec2 kTapPlate{460, 64};
inline constexpr ui::Margins kTapText{26, 4, 26, 8};

// The booster counter panel, where there are fly effects to hold it.
ReceptionsView* Boosters();

// A way from one point to another, bowed upwards when it is long enough to show it.
std::vector<Vec2> PrizeWay(Vec2 from, Vec2 to);

// A good leaves for its counter: `icons` of them fly there, to the booster panel's counter of the kind when there is
// one, while the good itself fades. Coins keep their picture while they go; others leave it to the flight.
struct PrizeFlight {
  presentation::VfxType counter = presentation::VfxType::Coins;
  std::optional<presentation::SoundType> sound;
  int icons = 1;
  bool keepsIcon = false;
  presentation::FlySettingType flySetting = presentation::FlySettingType::Gift;
};
Tween FlyPrizeToCounter(Component& prize, Image& icon, const PrizeFlight& flight);

// The dimmed screen behind a presentation, which takes the taps that close it.
Touchable& PresentationBackground(ui::Box& view);

// The coin counter and the booster panel go over the presentation, so that what flies lands in sight; and back.
void LiftCounters(const Node& presentation);
void LowerCounters();

}  // namespace morvane::economy::remuneration
