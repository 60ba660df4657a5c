#pragma once

#include <functional>
#include <vector>

namespace morvane::frame {
class Town;
}

namespace morvane::meta {

// The places of the travels where features take part.
struct TravelHooks {
  // The player picked this town for the grand tour: a feature may fetch what its country needs before the flight.
  std::vector<std::function<void(const frame::Town& town)>> townChosen;
};

// The one set of the travels' hooks, filled at start-up.
TravelHooks& Travel();

}  // namespace morvane::meta
