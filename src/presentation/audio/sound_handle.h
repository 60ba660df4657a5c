#pragma once

#include <memory>

namespace morvane::presentation {

class Sound;

// A sound that plays for as long as its handle is kept, so a loop cannot outlive what makes it. Every call on an empty
// handle is harmless.
class SoundHandle {
 public:
  SoundHandle() = default;
  explicit SoundHandle(Sound& sound) : _sound(&sound) {}

  void SetVolume(float volume);
  void FadeTo(float volume, float duration);
  // The length of its clip; 0 for an empty handle, or where the sound could not be read.
  float Length() const;

  // Both leave the handle empty; with Stop the sound fades out by itself.
  void Stop(float duration = 0.3f);
  void StopMoment() { _sound.reset(); }

 private:
  struct ReturnInPool {
    void operator()(Sound* sound) const;
  };
  std::unique_ptr<Sound, ReturnInPool> _sound;
};

}  // namespace morvane::presentation
