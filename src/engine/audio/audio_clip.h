#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace morvane {

// An Ogg Vorbis file that an AudioSource can play. A short one is decoded when it is first heard and then kept; a long
// one is streamed from its file at every play.
class AudioClip {
 public:
  // Empty when the file is missing or does not decode.
  static std::shared_ptr<const AudioClip> Open(const std::filesystem::path& path, std::string name);

  AudioClip(std::filesystem::path path, std::string name, float length)
      : _path(std::move(path)), _name(std::move(name)), _length(length) {}

  const std::filesystem::path& Path() const { return _path; }
  const std::string& Name() const { return _name; }
  // In seconds.
  float Length() const { return _length; }

 private:
  std::filesystem::path _path;
  std::string _name;
  float _length;
};

}  // namespace morvane
