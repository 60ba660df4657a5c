#pragma once

#include "frame/storage/locale_data_base.h"

namespace morvane::engagement {

// What the country pictures keep of the player's, under the keys that saved files already hold.
struct CountryPicturesStored {
  static CountryPicturesStored& Instance();

  // The words found since the last decoration came, and the decorations that the country has so far.
  frame::ValueData<int> DecorationWordInterval{"ldb_decoration_word_interval"};
  frame::ValueData<int> DecorationElementIndexActivate{"ldb_decoration_element_index_activate"};
  // The level whose start last took the welcome to a country.
  frame::ValueData<int> LastLevelWelcomeScreen{"ldb_last_level_welcome_screen"};
};

}  // namespace morvane::engagement
