#pragma once

#include <memory>

#include "engine/audio/audio.h"

namespace morvane {

class AudioClip;

// Plays one clip at a time into a mixer group, and falls silent when it is destroyed.
class AudioSource {
 public:
  AudioSource() = default;
  ~AudioSource() { Stop(); }
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  // Replaces whatever was playing. A loop joins its end to its start without a gap.
  void Play(std::shared_ptr<const AudioClip> clip, MixerGroup group, bool loop);
  void Stop();

  // The clip last started, until it is stopped.
  const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
  MixerGroup Group() const { return _group; }
  bool Loop() const { return _loop; }

  float Volume() const { return _volume; }
  void SetVolume(float volume);

 private:
  std::shared_ptr<const AudioClip> _clip;
  MixerGroup _group = MixerGroup::Effects;
  bool _loop = false;
  float _volume = 1;
};

}  // namespace morvane
