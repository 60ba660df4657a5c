/*
 * Draws the grand tour's towns and keeps the chosen one in the preferences, while the full draw
 * and the replaced town are held in memory only.
 */
#include "frame/storage/town_grand_tour_data.h"

#include "engine/util/random.h"
#include "frame/storage/game_settings.h"
#include "frame/world/countries.h"

namespace morvane::frame {

void TownGrandTourData::SetNewTown(int countryId, int townId) {
  SetCountryId(countryId);
  SetTownId(townId);
}

void TownGrandTourData::NewGenerateTown(int idCountry) {
  const int visited = CountryId() >= 0 ? CountryId() : idCountry;
  std::vector<Country*> candidates = Countries::Instance().CountriesGame();
  std::erase_if(candidates, [&](const Country* country) { return country->Id() == visited; });

  _towns.clear();
  // At least three countries must remain here, each with a town. Erasing the one just picked keeps
  // the three distinct.
  for (int i = 0; i < kCountElementForGenerate; ++i) {
    Country* country = Random::Shared().Pick(candidates);
    _towns.push_back({country->Id(), Random::Shared().Pick(country->Towns())->Id()});
    std::erase(candidates, country);
  }
  // Read before SetNewTown overwrites both keys.
  _lastTown = {CountryId(), TownId()};
  SetNewTown(_towns.front().countryId, _towns.front().townId);
}

Town& TownGrandTourData::GrandCruiseTown() {
  const TownGrandTourData& drawn = GameSettings::Instance().LocaleData.TownGrandTourData;
  const Countries& world = Countries::Instance();
  Town* town = world.FindTown(drawn.CountryId(), drawn.TownId());
  return town ? *town : *world.Towns()[world.GetIndexGrandCruise()];
}

}  // namespace morvane::frame
