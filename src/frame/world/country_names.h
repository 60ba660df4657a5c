#pragma once

#include <string>
#include <string_view>

#include "engine/util/enums.h"

namespace morvane::frame {

// The fifteen countries of the journey, in its order.
enum class CountryType {
  Italy,
  SouthAfrica,
  Thailand,
  Turkey,
  Spain,
  Algeria,
  Australia,
  India,
  Brazil,
  France,
  Germany,
  GreatBritain,
  China,
  Russia,
  Usa,
};

// The countries' names in documents and in the music's places ("great_britain"), and their codes ("uk").
const EnumNames<CountryType>& CountryNames();
const EnumNames<CountryType>& CountryCodes();
// The name for a code; empty when no country has it.
std::string CountryNameOf(std::string_view code);

}  // namespace morvane::frame
