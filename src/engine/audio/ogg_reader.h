#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct OggVorbis_File;

namespace morvane {

// Decodes a mono or stereo Ogg Vorbis file into interleaved 16-bit samples.
class OggReader {
 public:
  // Empty when the file is missing or holds anything else.
  static std::unique_ptr<OggReader> Open(const std::filesystem::path& path);
  ~OggReader();

  int Channels() const { return _channels; }
  int SampleRate() const { return _sampleRate; }
  int64_t Frames() const { return _frames; }

  // Fills `samples`, going round to the start when `loop` is set, and returns the part that was filled.
  std::span<int16_t> Read(std::span<int16_t> samples, bool loop);

 private:
  explicit OggReader(std::unique_ptr<OggVorbis_File> file);

  std::unique_ptr<OggVorbis_File> _file;
  int _channels;
  int _sampleRate;
  int64_t _frames;
};

}  // namespace morvane
