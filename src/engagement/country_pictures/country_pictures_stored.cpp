/*
 * Holds the one shared instance, built when it is first asked for.
 */
#include "engagement/country_pictures/country_pictures_stored.h"

namespace morvane::engagement {

CountryPicturesStored& CountryPicturesStored::Instance() {
  static CountryPicturesStored stored;
  return stored;
}

}  // namespace morvane::engagement
