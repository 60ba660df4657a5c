/*
 * Holds the one shared set of hooks, made on first use.
 */
#include "meta/travel/travel_hooks.h"

namespace morvane::meta {

TravelHooks& Travel() {
  static TravelHooks hooks;
  return hooks;
}

}  // namespace morvane::meta
