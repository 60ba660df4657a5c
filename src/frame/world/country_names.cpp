/*
 * Holds two tables over the same enum, one of names and one of codes, and goes from a code to a
 * name through the enum value. Each table is built on its first call and shared from then on, so a
 * new country needs a row in both.
 */
#include "frame/world/country_names.h"

namespace morvane::frame {

using enum CountryType;

const EnumNames<CountryType>& CountryNames() {
  static const EnumNames<CountryType> names{
      {Italy, "italy"},
      {SouthAfrica, "south_africa"},
      {Thailand, "thailand"},
      {Turkey, "turkey"},
      {Spain, "spain"},
      {Algeria, "algeria"},
      {Australia, "australia"},
      {India, "india"},
      {Brazil, "brazil"},
      {France, "france"},
      {Germany, "germany"},
      {GreatBritain, "great_britain"},
      {China, "china"},
      {Russia, "russia"},
      {Usa, "usa"},
  };
  return names;
}

// Great Britain is "uk" here, not the ISO code "gb".
const EnumNames<CountryType>& CountryCodes() {
  static const EnumNames<CountryType> codes{
      {Italy, "it"},   {SouthAfrica, "za"},  {Thailand, "th"}, {Turkey, "tr"}, {Spain, "es"},
      {Algeria, "dz"}, {Australia, "au"},    {India, "in"},    {Brazil, "br"}, {France, "fr"},
      {Germany, "de"}, {GreatBritain, "uk"}, {China, "cn"},    {Russia, "ru"}, {Usa, "us"},
  };
  return codes;
}

std::string CountryNameOf(std::string_view code) {
  // "uk" parses to GreatBritain, whose name is "great_britain".
  const std::optional<CountryType> country = CountryCodes().Parse(code);
  return country ? std::string(CountryNames().Name(*country)) : std::string();
}

}  // namespace morvane::frame
