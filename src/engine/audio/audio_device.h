#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <filesystem>
#include <map>
#include <memory>
#include <span>

namespace morvane {

// An open OpenAL output whose context is the current one. Its limiter keeps the sum of all voices from clipping.
class AudioDevice {
 public:
  // Empty when there is no sound device. May take a while, and may be called from any thread.
  static std::unique_ptr<AudioDevice> OpenDefault();
  static std::unique_ptr<AudioDevice> OpenLoopback(int sampleRate);
  ~AudioDevice();

  // The whole file as a buffer, decoded at the first call; 0 when it does not decode.
  ALuint Buffer(const std::filesystem::path& path);
  // A paused device costs no processor time.
  void SetPaused(bool isPaused);
  void Render(std::span<float> stereo);

 private:
  static std::unique_ptr<AudioDevice> Make(ALCdevice* device, const ALCint* attributes, bool isLoopback);
  AudioDevice() = default;

  ALCdevice* _device = nullptr;
  ALCcontext* _context = nullptr;
  bool _isLoopback = false;
  std::map<std::filesystem::path, ALuint> _buffers;
};

}  // namespace morvane
