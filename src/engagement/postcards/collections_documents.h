#pragma once

#include <array>
#include <string>
#include <vector>

#include "remote/documents/base_data_remote_config.h"

namespace morvane::engagement::postcards {

// One package of a collection: four pictures by name. A missing name is empty.
struct CollectionPackageData {
  std::string Id;
  std::array<std::string, 4> Names;
};

struct CollectionData {
  std::string Id;
  std::vector<CollectionPackageData> Packages;
};

struct CollectionDailyMultiplierElement {
  int Multiplier = 0;
  int MinElementsStartRange = 0;
};

// The postcard collections as the document lists them. The parse keeps the structure alone: the pieces' state, the
// sort indexes and what the gift list says of each collection are the player's, and are read on the main loop.
class MvCollectionsData : public remote::BaseDataRemoteConfig {
 public:
  // Refuses a text that is no object, a repeated collection id and a collection without packages.
  void Parse(const Json& json) override;

  // The multiplier of the daily reward for so many finished pictures: that of the highest row whose minimum the
  // amount reaches, 2 without one.
  int GetMultiplier(int amount) const;

  int CollectionMinLvl = 0;
  int CollectionTutorialLvl = 0;
  // The pictures' base address; a picture's address is this, its name and ".jpg", with nothing between.
  std::string CollectionsUrl;
  std::vector<CollectionData> Collections;
  // By the minimum, ascending.
  std::vector<CollectionDailyMultiplierElement> CollectionDailyMultiplier;
};

}  // namespace morvane::engagement::postcards
