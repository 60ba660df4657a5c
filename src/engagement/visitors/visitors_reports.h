#pragma once

#include <cstdint>
#include <string_view>

#include "puzzle/levels/descriptions_helper.h"

namespace morvane::engagement {

// The event that a visitor's reports go under: "ladybug_mechanic" and the like; empty for a mechanic that no visitor
// has, whose reports then send nothing.
std::string_view VisitorEventName(puzzle::Mechanic mechanic);

// A visitor landed on the board; `key` is the happening ("show").
struct RetentionMechanicShowReportEvent {
  static void Send(puzzle::Mechanic mechanic, std::string_view key);
};

// The visitor's cell was opened and it is on its way to its button.
struct RetentionMechanicActivateReportEvent {
  static void Send(puzzle::Mechanic mechanic);
};

// The visitor's button gave what it holds; `number` counts the golden butterfly's chests.
struct RetentionMechanicOpenReportEvent {
  static void Send(puzzle::Mechanic mechanic, int number);
};

// The visitor's countdown ran out.
struct RetentionMechanicReadyForUse {
  static void Send(puzzle::Mechanic mechanic);
};

// At start-up: how far the last visitor got whose countdowns were left unfinished. Reports once, and forgets it.
struct RetentionMechanicFailRepeatNumberReportEvent {
  static void Send();
};

}  // namespace morvane::engagement
