/*
 * Reads a catalogue of clip names, opens the files of a type on first request and picks the next
 * clip of a group. A short history of picks is kept by index, and it carries over when a group
 * changes from packaged to loaded tracks.
 */
#include "presentation/audio/sounds_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "engine/util/random.h"

namespace morvane::presentation {
namespace {

// How many of the latest picks the next one avoids.
constexpr size_t kDoNotPutTheLast = 1;

Playlist OpenClips(MixerGroup mixerGroup, const std::vector<std::string>& names) {
  Playlist clips;
  for (const std::string& name : names) {
    const auto path = fmt::format("audio/{}/{}.ogg", mixerGroup == MixerGroup::Music ? "music" : "effects", name);
    const auto file = resources::Find(path);
    if (SoundData clip = file ? AudioClip::Open(*file, name) : nullptr) {
      // A clip that cannot be opened is left out, so the list holds no null and the later clips
      // move up one index.
      clips.push_back(std::move(clip));
    } else {
      log::Error("The sound {} is missing or damaged.", path);
    }
  }
  return clips;
}

}  // namespace

SoundData SoundsGroup::GetSoundData(bool isFirstSoundPlay) {
  const Playlist& sounds = Sounds();
  if (sounds.empty()) return nullptr;
  if (isFirstSoundPlay) _indexes.clear();
  const int index = isFirstSoundPlay ? 0 : GetIndex(static_cast<int>(sounds.size()));
  // With a single clip the index is already there, and is not stored twice.
  if (std::ranges::count(_indexes, index) == 0) _indexes.push_back(index);
  return sounds[index];
}

// Walks on from a random start to the first index not in the history. With 3 clips, history {2}
// and start 2, index 2 is refused and 0 is returned. If all are refused, as with one clip, the
// start is used again.
int SoundsGroup::GetIndex(int count) {
  if (_indexes.size() > kDoNotPutTheLast) _indexes.pop_front();
  const int start = Random::Shared().Range(0, count);
  for (int step = 0; step < count; ++step) {
    const int index = (start + step) % count;
    if (std::ranges::count(_indexes, index) == 0) return index;
  }
  return start;
}

SoundData SoundsGroup::FindSoundData(std::string_view name) const {
  const auto found = std::ranges::find(_sounds, name, &AudioClip::Name);
  return found == _sounds.end() ? nullptr : *found;
}

SoundsData::SoundsData() {
  for (const Json& entry : resources::ReadJson("audio/sounds.json")) {
    const auto mixerGroup = entry["group"].Text() == "music" ? MixerGroup::Music : MixerGroup::Effects;
    // The position in the file is the numeric value of the sound type, so both must keep the same
    // order.
    _entries.push_back({mixerGroup, entry["clips"].Texts(), nullptr});
  }
}

SoundsGroup* SoundsData::GetSoundsGroup(SoundType soundType) {
  // A negative value becomes a huge index here, and is caught by the range check.
  const auto index = static_cast<size_t>(soundType);
  if (index >= _entries.size()) return nullptr;
  Entry& entry = _entries[index];
  if (!entry.group) {
    entry.group = std::make_unique<SoundsGroup>(entry.mixerGroup, OpenClips(entry.mixerGroup, entry.clipNames));
  }
  return entry.group.get();
}

std::vector<std::string> SoundsData::LocaleMusicNames() const {
  std::vector<std::string> names;
  for (const Entry& entry : _entries) {
    if (entry.mixerGroup == MixerGroup::Music)
      names.insert(names.end(), entry.clipNames.begin(), entry.clipNames.end());
  }
  return names;
}

}  // namespace morvane::presentation
