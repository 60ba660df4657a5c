#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "frame/startup/async_steps.h"
#include "presentation/audio/sound_handle.h"
#include "presentation/audio/sound_type.h"

namespace morvane::frame {
class Town;
}

namespace morvane::presentation {

// Plays every effect and the music of each place. The static calls work at any time and never fail; the one in the
// main scene makes the sound follow the player's two switches and the application's pauses.
class AudioManager : public Component, public frame::IAsyncAwake {
 public:
  static constexpr std::string_view KitchenPlace = "kitchen";

  // Plays an effect once. `vibration` adds a haptic tap, unless the player has switched those off.
  static void Play(SoundType soundType, bool vibration = false, bool isReturnInPause = true);
  // The haptic tap alone.
  static void Vibrate();
  // For a sound that lasts as long as something moves.
  [[nodiscard]] static SoundHandle PlaySound(SoundType soundType, bool loop = true);

  // A new place cross-fades from the old one. With `isPreLoad` the music starts a moment later, once it has been read.
  static void PlayKitchenMusic(bool isPreLoad = false);
  static void PlayGameMusic(const frame::Town& town);
  // Plays the latest place again.
  static void RestartPlayMusic(bool isFirstSoundPlay = false);
  static void MusicStopFade(float duration = 0.3f);
  static void MusicStop();

  // Silences and restores everything, effects too.
  static void OffMusic();
  static void OnMusic();

  // The place whose music belongs to a town; empty for an unknown country.
  static std::string PlaceGameMusic(const frame::Town& town);
  // Fetches the tracks of a place ahead of the visit.
  static void PreLoadMusic(std::string_view place);
  // The music of the town's place, fetched ahead of the player's arrival there.
  static void PreLoadTownMusic(const frame::Town& town);
  // Once at start: fetches the tracks of the places reached so far, and deletes those that no place lists.
  static void ActualizeMusic();

  Task<> AwakeCall(frame::BreakerHelper& breakerHelper) override;

 private:
  void OnPause(bool paused) override;
};

}  // namespace morvane::presentation
