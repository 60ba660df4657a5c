#pragma once

#include "engine/core/action.h"

namespace morvane::mechanics {

struct HintUseMechanicHelper {
  // After a letter hint: offers another letter for a video, when one can be had, the pause since the last such video
  // is over and the chance says so. `success` opens the free letter. Whether the offer opened.
  static bool ShowVideoAdsDialog(Action success, Action closeFinish = {});
};

}  // namespace morvane::mechanics
