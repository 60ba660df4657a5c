#pragma once

namespace morvane::frame {
class Town;
}

namespace morvane::puzzle {

// The town of a game country whose name, flag and place on the map stand for `town`: for the daily town the player's
// own, and for the grand cruise the one that the tour visits.
frame::Town& SceneryTown(frame::Town& town);

}  // namespace morvane::puzzle
