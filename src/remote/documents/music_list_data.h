#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "remote/documents/base_data_remote_config.h"

namespace morvane::remote {

// The addresses of each place's tracks.
class MusicListData : public BaseDataRemoteConfig {
 public:
  struct TrackUse {
    bool IsCurrentPlace = false;
    bool IsAvailablePlace = false;

    bool operator==(const TrackUse&) const = default;
  };

  void Parse(const Json& json) override;

  const std::map<std::string, std::vector<std::string>>& Placements() const { return _placements; }

  // Every address. One that several places share counts for the current place, else for the last of them.
  std::map<std::string, TrackUse> GetAllUrls(const std::string& currentPlace,
                                             const std::set<std::string>& availablePlaces) const;

 private:
  std::map<std::string, std::vector<std::string>> _placements;
  std::vector<std::string> _placesInOrder;
};

}  // namespace morvane::remote
