#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "presentation/audio/sound_type.h"

namespace morvane {
class Label;
}

namespace morvane::frame {

struct AnimationOfAccrual {
  // Counts the label from one number to the other, each filled into `format`. Counting up, every new number plays the
  // sound. The label keeps its text until the number first changes, and owns the tween.
  static Tween AnimationAccrual(Label& label, int start, int finish, float duration,
                                presentation::SoundType soundType = presentation::SoundType::Ignore,
                                std::string format = "{0}");
};

}  // namespace morvane::frame
