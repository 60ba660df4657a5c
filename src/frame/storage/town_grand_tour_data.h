#pragma once

#include <vector>

#include "frame/storage/stored_property.h"

namespace morvane::frame {

class Town;

// The town that the grand tour visits, drawn by lot once the countries are all played.
class TownGrandTourData {
 public:
  // Indexes of a game country and of a town within it; -1 before the first draw.
  struct Place {
    int countryId = -1;
    int townId = -1;
    bool operator==(const Place&) const = default;
  };

  static constexpr int kCountElementForGenerate = 3;

  STORED_PROPERTY(int, CountryId, "CountryIdTownGrandTourData", -1)
  STORED_PROPERTY(int, TownId, "TownIdTownGrandTourData", -1)
  void SetNewTown(int countryId, int townId);

  // Draws three towns of three countries other than the one visited now, which before the first draw is `idCountry`.
  // The first of them becomes the tour's town.
  void NewGenerateTown(int idCountry);
  // The last draw of this run, and the town that it replaced.
  const std::vector<Place>& Towns() const { return _towns; }
  Place LastTown() const { return _lastTown; }

  // The drawn town, or without one the town where the cruise stands at the current level.
  static Town& GrandCruiseTown();

 private:
  std::vector<Place> _towns;
  Place _lastTown;
};

}  // namespace morvane::frame
