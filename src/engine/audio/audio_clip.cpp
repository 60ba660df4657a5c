/*
 * Opens the file only to check it and measure its length, frames over sample rate: 66150 frames at
 * 44100 Hz give 1.5 seconds.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/ogg_reader.h"

namespace morvane {

std::shared_ptr<const AudioClip> AudioClip::Open(const std::filesystem::path& path, std::string name) {
  const auto reader = OggReader::Open(path);
  if (!reader) return nullptr;
  const double length = static_cast<double>(reader->Frames()) / reader->SampleRate();
  return std::make_shared<AudioClip>(path, std::move(name), static_cast<float>(length));
}

}  // namespace morvane
