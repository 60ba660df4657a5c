#pragma once

#include <AL/al.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>

namespace morvane {

class AudioClip;
class AudioDevice;
class OggReader;

// Decodes the reader's next samples into an OpenAL buffer, by way of `scratch`. False when there are no more.
bool FillBuffer(ALuint buffer, OggReader& reader, std::span<int16_t> scratch, bool loop);

// One play of one clip on the device, from its construction to its destruction.
class Voice {
 public:
  Voice(AudioDevice& device, const AudioClip& clip, bool loop, float gain);
  ~Voice();
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  void SetGain(float gain);
  void SetPaused(bool isPaused);
  // Refills a stream. False once the clip has been played to its end.
  bool Update();

 private:
  ALint Get(ALenum property) const;
  void Queue(ALuint buffer);

  ALuint _source = 0;
  bool _loop;
  std::unique_ptr<OggReader> _stream;
  // About a second in all, which outlasts any slow frame.
  std::array<ALuint, 10> _streamBuffers{};
};

}  // namespace morvane
