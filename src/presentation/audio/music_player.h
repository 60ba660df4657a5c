#pragma once

#include <string>

#include "engine/core/object.h"
#include "frame/registry/singleton.h"
#include "presentation/audio/sound_type.h"

namespace morvane::presentation {

class Sound;

// Keeps the one current music, and the place that it belongs to.
class MusicPlayer : public frame::Singleton<MusicPlayer>, public Object {
 public:
  struct Options {
    // Afterwards, frees the loaded tracks that this place does not list.
    bool isUnloadNotUseMusic = false;
    bool isFirstSoundPlay = true;
  };

  // Fetches the tracks that the music list names for a place.
  static void PreLoad(const std::string& place);

  // Cross-fades to the place's tracks, or to the packaged ones of `soundType` while it has none.
  void PlayMusic(std::string place, SoundType soundType, Options options);
  // Does nothing before the first music.
  void Restart(bool isFirstSoundPlay);
  void StopFade(float duration);
  void Stop();

 private:
  friend Singleton;
  MusicPlayer() = default;

  std::string _place;
  SoundType _soundType = SoundType::Ignore;
  Sound* _soundBackground = nullptr;
};

}  // namespace morvane::presentation
