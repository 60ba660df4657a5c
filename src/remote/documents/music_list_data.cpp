/*
 * Builds the track addresses of each place and tells which of them the current and the available
 * places use.
 */
#include "remote/documents/music_list_data.h"

namespace morvane::remote {

void MusicListData::Parse(const Json& json) {
  const std::string baseUrl = json["base_url"].Text();
  for (const Json& placement : json["placements_music"]) {
    const auto [entry, isNew] = _placements.try_emplace(placement["place"].Text());
    // The first entry for a place wins. Skipping repeats also keeps each place once in
    // `_placesInOrder`.
    if (!isNew) continue;
    _placesInOrder.push_back(entry->first);
    for (const Json& track : placement["tracks"])
      entry->second.push_back(fmt::format("{}/{}.ogg", baseUrl, track.Text()));
  }
}

std::map<std::string, MusicListData::TrackUse> MusicListData::GetAllUrls(
    const std::string& currentPlace, const std::set<std::string>& availablePlaces) const {
  std::map<std::string, TrackUse> urls;
  // The map is sorted by name, so this list supplies the document's order, on which "the last
  // place" depends.
  for (const std::string& place : _placesInOrder) {
    for (const std::string& url : _placements.at(place)) {
      if (!urls[url].IsCurrentPlace) urls[url] = {place == currentPlace, availablePlaces.contains(place)};
    }
  }
  return urls;
}

}  // namespace morvane::remote
