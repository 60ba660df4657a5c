#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "frame/registry/singleton.h"

namespace morvane::presentation {

class SoundsGroup;

// One pooled audio source. Its delays and fades run in real time. After ReturnInPool it belongs to the next caller.
class Sound : public Object {
 public:
  // Plays one clip of the group and then returns to the pool by itself.
  void Play(SoundsGroup& group, bool isReturnInPause);
  // Plays one clip of the group and stays with the caller.
  void PlaySound(SoundsGroup& group, bool loop);
  // Plays one track of the group after another, and reports each.
  void PlayMusic(SoundsGroup& group, bool isFirstSoundPlay, std::string place);

  // Either of these ends a fade that is under way.
  void SetVolume(float volume);
  Tween FadeTo(float volume, float duration);

  // Fades out, starting no further track, and returns to the pool.
  void Stop(float duration, Action stopped = {});
  void ReturnInPool();
  // The length of the clip playing, or 0.
  float Length() const;

 private:
  friend class SoundPool;

  AudioSource _audioSource;
  Tween _finish;
  Tween _fade;
  bool _isInUse = false;
  bool _isReturnInPause = false;
};

class SoundPool : public frame::Singleton<SoundPool> {
 public:
  Sound& Pop();
  // Ends the effects that should not outlast a pause of the application.
  void ReturnInPause();

 private:
  friend Singleton;
  SoundPool() = default;

  std::vector<std::unique_ptr<Sound>> _sounds;
};

}  // namespace morvane::presentation
