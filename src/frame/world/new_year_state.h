#pragma once

#include "engine/util/clock.h"
#include "frame/registry/singleton.h"

namespace morvane::frame {

// Whether the game wears its New Year dress. It is decided once, so that a run never shows half of it.
class NewYearState : public Singleton<NewYearState> {
 public:
  static bool IsInSeason(DateTime time) { return time >= DateTime(2022, 12, 7) && time <= DateTime(2023, 1, 9); }

  bool IsActivity() const { return _active; }

 private:
  friend Singleton;
  NewYearState() = default;

  bool _active = IsInSeason(Clock::Now());
};

}  // namespace morvane::frame
