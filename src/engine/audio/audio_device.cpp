/*
 * Opens an OpenAL output, real or loopback, and makes its context the current one, on which the
 * plain al calls then act. Both ways of opening end in the same private step and differ only in
 * device and attributes. Decoded files collect in a map by path and live as long as the device, so
 * voices playing them must be gone before it.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <vector>

#include "engine/audio/ogg_reader.h"
#include "engine/audio/voice.h"

namespace morvane {

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault() {
  const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
  return Make(alcOpenDevice(nullptr), attributes, false);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate) {
  const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT,
                               ALC_TRUE,
                               ALC_FREQUENCY,
                               sampleRate,
                               ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               0};
  return Make(alcLoopbackOpenDeviceSOFT(nullptr), attributes, true);
}

std::unique_ptr<AudioDevice> AudioDevice::Make(ALCdevice* device, const ALCint* attributes, bool isLoopback) {
  if (!device) return nullptr;
  // From here the object owns the device, so an early return closes it again through the
  // destructor.
  std::unique_ptr<AudioDevice> made(new AudioDevice);
  made->_device = device;
  made->_isLoopback = isLoopback;
  made->_context = alcCreateContext(device, attributes);
  if (!made->_context || !alcMakeContextCurrent(made->_context)) return nullptr;
  return made;
}

AudioDevice::~AudioDevice() {
  // Buffers go while the context is still current, the context once it no longer is, and the
  // device last.
  for (const auto& [path, buffer] : _buffers) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  if (_context) alcDestroyContext(_context);
  alcCloseDevice(_device);
}

ALuint AudioDevice::Buffer(const std::filesystem::path& path) {
  if (const auto found = _buffers.find(path); found != _buffers.end()) return found->second;
  const auto reader = OggReader::Open(path);
  // A failure is not remembered, so the next call tries the file again.
  if (!reader) return 0;
  std::vector<int16_t> samples(static_cast<size_t>(reader->Frames() * reader->Channels()));
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  FillBuffer(buffer, *reader, samples, false);
  return _buffers[path] = buffer;
}

void AudioDevice::SetPaused(bool isPaused) {
  // Loopback sound moves only in Render, so there is nothing to hold.
  if (_isLoopback) return;
  if (isPaused) {
    alcDevicePauseSOFT(_device);
  } else {
    alcDeviceResumeSOFT(_device);
  }
}

void AudioDevice::Render(std::span<float> stereo) {
  // OpenAL counts frames here: 1024 floats are 512 stereo frames.
  if (_isLoopback) alcRenderSamplesSOFT(_device, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

}  // namespace morvane
