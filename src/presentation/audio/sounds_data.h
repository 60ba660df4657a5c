#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "frame/registry/singleton.h"
#include "presentation/audio/sound_type.h"

namespace morvane::presentation {

using SoundData = std::shared_ptr<const AudioClip>;
using Playlist = std::vector<SoundData>;

// The clips of one sound type, picked at random but never the same twice running.
class SoundsGroup {
 public:
  SoundsGroup(MixerGroup mixerGroup, Playlist sounds) : _mixerGroup(mixerGroup), _sounds(std::move(sounds)) {}

  MixerGroup AudioMixerGroup() const { return _mixerGroup; }
  // What is picked from: the loaded tracks as soon as there are any, else the packaged clips.
  const Playlist& Sounds() const { return _soundsLoad && !_soundsLoad->empty() ? *_soundsLoad : _sounds; }
  // The list may still grow as its tracks arrive.
  void SetSoundsLoad(std::shared_ptr<const Playlist> soundsLoad) { _soundsLoad = std::move(soundsLoad); }

  // The next clip, or the first one with `isFirstSoundPlay`. Empty when there are none.
  SoundData GetSoundData(bool isFirstSoundPlay);
  // The packaged clip of that name, if any.
  SoundData FindSoundData(std::string_view name) const;

 private:
  int GetIndex(int count);

  MixerGroup _mixerGroup;
  Playlist _sounds;
  std::shared_ptr<const Playlist> _soundsLoad;
  std::deque<int> _indexes;
};

// The catalogue of packaged sounds. A type's files are first touched when it is first asked for.
class SoundsData : public frame::Singleton<SoundsData> {
 public:
  // Null for Ignore.
  SoundsGroup* GetSoundsGroup(SoundType soundType);
  // The names of the packaged music tracks.
  std::vector<std::string> LocaleMusicNames() const;

 private:
  friend Singleton;
  SoundsData();

  struct Entry {
    MixerGroup mixerGroup;
    std::vector<std::string> clipNames;
    std::unique_ptr<SoundsGroup> group;
  };
  std::vector<Entry> _entries;
};

}  // namespace morvane::presentation
