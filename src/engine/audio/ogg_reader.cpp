/*
 * Wraps vorbisfile so that opening gives either a reader for an unchained stream of one or two
 * channels with a known length, or nothing. Each read goes on from where the last one ended, so
 * two plays of one file need two readers.
 */
#include "engine/audio/ogg_reader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>

namespace morvane {

std::unique_ptr<OggReader> OggReader::Open(const std::filesystem::path& path) {
  auto file = std::make_unique<OggVorbis_File>();
  if (ov_fopen(path.c_str(), file.get()) != 0) return nullptr;
  // A chained file may change its format midway.
  const bool isChained = ov_streams(file.get()) != 1;
  // The reader owns the file before the checks, so a rejected one is still cleared.
  std::unique_ptr<OggReader> reader(new OggReader(std::move(file)));
  if (isChained || reader->_channels > 2 || reader->_frames <= 0) return nullptr;
  return reader;
}

OggReader::OggReader(std::unique_ptr<OggVorbis_File> file)
    : _file(std::move(file)),
      _channels(ov_info(_file.get(), -1)->channels),
      _sampleRate(static_cast<int>(ov_info(_file.get(), -1)->rate)),
      _frames(ov_pcm_total(_file.get(), -1)) {}

OggReader::~OggReader() { ov_clear(_file.get()); }

std::span<int16_t> OggReader::Read(std::span<int16_t> samples, bool loop) {
  constexpr int kBigEndian = std::endian::native == std::endian::big;
  constexpr int kSigned = 1;
  size_t filled = 0;
  bool mayRewind = loop;
  while (filled < samples.size()) {
    const auto rest = samples.subspan(filled);
    // One call may return far less than was asked for, hence the loop.
    const long bytes = ov_read(_file.get(), reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()),
                               kBigEndian, sizeof(int16_t), kSigned, nullptr);
    // The count is in bytes: 4096 of them are 2048 samples. A hole is a gap after which decoding
    // goes on, while the end or another error rewinds or stops.
    if (bytes > 0) {
      filled += static_cast<size_t>(bytes) / sizeof(int16_t);
      mayRewind = loop;
    } else if (bytes != OV_HOLE) {
      // Rewinding twice without a sample between would never end.
      if (!mayRewind || ov_raw_seek(_file.get(), 0) != 0) break;
      mayRewind = false;
    }
  }
  return samples.first(filled);
}

}  // namespace morvane
