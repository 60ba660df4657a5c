#pragma once

#include "puzzle/mechanics/base_mechanic.h"

namespace morvane::engagement::postcards {

class PostcardsCacheSprites;

// Keeps the postcards' pictures downloaded up to the country that the player has reached, the next country's coming
// as the last level of a country is played.
class PostcardsLogicMechanic : public puzzle::BaseMechanic {
 public:
  // One postcard window shows at a time: the picture shown and the one before stay decoded, so that going back and
  // forth between two decodes nothing again.
  static constexpr int kMaxCache = 2;

  void Apply() override { PrepareCollections(); }
  // Also once a cloud save was taken back.
  void PrepareCollections();

  // The game's cache of the pictures, for the postcard view and the share card.
  static PostcardsCacheSprites& CacheSprites();

 private:
  int _idCountrySynchronization = -1;
};

}  // namespace morvane::engagement::postcards
