#include "engagement/country_pictures/country_decoration_data.h"

#include "engine/io/files.h"
#include "engine/util/html_color.h"
#include "remote/config/shell_remote_config.h"
#include "remote/documents/document_fields.h"

namespace morvane::engagement {
namespace {

using namespace remote::fields;

// Words between two decorations; 0 or less gives one a level.
constexpr Bounds kWordIntervals{-1'000, 1'000};
// Where a decoration stands on its row, in canvas units: the canvas is 640 wide, and this leaves room for any place
// that a decoration can still be seen from, while its flight to the board stays short.
constexpr float kFarthest = 2'000;

std::optional<WelcomeScreenSetting> ReadWelcomeScreen(const Json& screen, std::string_view baseUrl) {
  if (screen.Size() == 0) return std::nullopt;
  const std::optional<Color> color = ParseHtmlColor(screen["bottom_color"].Text());
  if (!color) throw remote::ParseRemoteDataException("A welcome screen's \"bottom_color\" is not a colour.");
  return WelcomeScreenSetting{{baseUrl, screen["background_name"].Text()}, *color};
}

CountrySetting ReadCountry(const Json& country, const Json& document) {
  CountrySetting setting{
      .Tablecloth = {document["base_url"].Text(), country["decoration_tablecloth"].Text()},
      .DecorationWordInterval = ReadInt(country, "decoration_word_interval", kWordIntervals),
      .WelcomeScreenSetting =
          ReadWelcomeScreen(country["welcome_screen"], document["base_url_welcome_country_backgrounds"].Text()),
  };
  for (const Json& element : country["decoration_elements"]) {
    const Json position = element["position"];
    setting.ElementSettings.push_back(
        {{document["base_url_elements"].Text(), element["name"].Text()},
         {ReadFloat(position, "x", -kFarthest, kFarthest), ReadFloat(position, "y", -kFarthest, kFarthest)}});
  }
  return setting;
}

}  // namespace

const remote::FeatureDocument<CountryDecorationData> kCountryDecoration("MvCountryDecoration");

PictureSetting::PictureSetting(std::string_view baseUrl, std::string_view name) {
  if (const auto file = files::Child("pictures", name)) {
    NameFile = name;
    NameFileWithoutExtension = file->stem().string();
  }
  Url = fmt::format("{}/{}", baseUrl, NameFile);
}

void CountryDecorationData::Parse(const Json& json) {
  _decorationElementsStartLvl = json["decoration_elements_start_lvl"].Int();
  for (const auto& [country, name] : ValueCountries().entries) {
    _countrySettings.emplace(country, ReadCountry(json["countries_params"][name], json));
  }
}

}  // namespace morvane::engagement
