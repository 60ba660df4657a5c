/*
 * Chooses the country whose postcard pictures should be ready and passes their addresses to the
 * shared sprite cache. It remembers the last country prepared, so repeated calls in the same
 * country do nothing unless the model asks for an update.
 */
#include "engagement/postcards/postcards_logic_mechanic.h"

#include "engagement/postcards/collections.h"
#include "engagement/postcards/postcards_cache.h"
#include "frame/world/countries.h"

namespace morvane::engagement::postcards {

PostcardsCacheSprites& PostcardsLogicMechanic::CacheSprites() {
  static auto* const cache = new PostcardsCacheSprites(kMaxCache);
  return *cache;
}

void PostcardsLogicMechanic::PrepareCollections() {
  const std::shared_ptr<CollectionsModel> model = CollectionsModel::Current();
  const frame::Countries& countries = frame::Countries::Instance();
  const frame::Town& town = countries.GetLastTown();
  // Starts one level early: with a minimum of 10, level 8 returns and level 9 goes on. The return
  // leaves IsUpdateState as it is, so a pending update is still seen later.
  if (town.CurrentGlobalLevel() + 1 < model->CollectionMinLvl()) return;
  const bool isGrandCruise = town.TownTypeValue() == frame::Town::TownType::GrandCruise;
  // The grand cruise has no country of its own here and takes the number just past the game's
  // countries.
  int id = isGrandCruise ? static_cast<int>(countries.CountriesGame().size()) : town.CurrentCountry().Id();
  // On the last level of a country the next country's pictures come, every time.
  const bool lastOfCountry = !isGrandCruise && town.TownTypeValue() == frame::Town::TownType::Usual &&
                             town.LastLevel() && town.CurrentCountry().IsLastTown(town);
  if (lastOfCountry) ++id;
  if (id == _idCountrySynchronization && !model->IsUpdateState && !lastOfCountry) return;
  model->IsUpdateState = false;
  _idCountrySynchronization = id;
  CacheSprites().Prepare(model->ToUrls(id));
}

}  // namespace morvane::engagement::postcards
