/*
 * Counts a label between two integers by tweening a fraction from 0 to 1 and computing the number
 * from it.
 */
#include "frame/util/animation_of_accrual.h"

#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/util/strings.h"
#include "presentation/audio/audio_manager.h"

namespace morvane::frame {

Tween AnimationOfAccrual::AnimationAccrual(Label& label, int start, int finish, float duration,
                                           presentation::SoundType soundType, std::string format) {
  const bool sounds = start < finish && soundType != presentation::SoundType::Ignore;
  // The tween runs over a fraction, because a float cannot hold every large balance exactly.
  auto show = [=, &label, shown = start](float fraction) mutable {
    // In double, so the difference cannot overflow int. The cast truncates: from 100 to 103, a
    // fraction of 0.5 gives 101.
    const int number = static_cast<int>(start + (static_cast<double>(finish) - start) * fraction);
    // Skips both text and sound while the number stands still.
    if (number == std::exchange(shown, number)) return;
    label.SetText(strings::Format(format, number));
    if (sounds) presentation::AudioManager::Play(soundType);
  };
  return tween::Value(label, 0, 1, duration, show).SetEase(Ease::InOutQuad);
}

}  // namespace morvane::frame
