#pragma once

#include <string_view>

#include "puzzle/levels/descriptions_helper.h"
#include "puzzle/mechanics/base_mechanic_with_pool.h"

namespace morvane::puzzle {
class BaseMechanicView;
}

namespace morvane::mechanics {

// The clips of the marker rig that every coin-paying mark on a cell wears; its skin says which mark it is.
namespace MarkerClip {
inline constexpr std::string_view Idle = "idle";
inline constexpr std::string_view Show = "show";
inline constexpr std::string_view Up = "up";
inline constexpr std::string_view Down = "down";
inline constexpr std::string_view Empty = "empty";
}  // namespace MarkerClip

// A mechanic whose cells wear the marker rig in one skin. The marker sits still until the level's show, or breathes
// at once when it comes later.
class MarkerMechanic : public puzzle::BaseMechanicWithPool {
 public:
  explicit MarkerMechanic(std::string_view skin);

  puzzle::BaseMechanicView* GetBaseMechanicView(puzzle::LetterView& cell) override;

 protected:
  // Takes a marker from the pool in the given skin, at rest.
  puzzle::BaseMechanicView& PopMarker(std::string_view skin);

 private:
  std::string_view _skin;
};

// The markers of this mechanic pop up one after the other from `time` on, and then breathe; nothing while every cell
// that carries it is open.
void ShowMarkers(puzzle::Mechanic mechanic, float time);

// Plays the clip once, then breathes.
void PlayThenIdle(puzzle::BaseMechanicView& marker, std::string_view clip);

}  // namespace morvane::mechanics
