#pragma once

#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/util/enums.h"
#include "frame/world/country_names.h"
#include "remote/config/feature_document.h"
#include "remote/documents/base_data_remote_config.h"

namespace morvane::engagement {

// A picture to download. Its names are empty unless the document gave a plain file name, so they are safe in a path.
struct PictureSetting {
  PictureSetting(std::string_view baseUrl, std::string_view name);

  std::string NameFile;
  std::string NameFileWithoutExtension;
  std::string Url;
};

// A decoration on the tablecloth.
struct ElementSetting : PictureSetting {
  glm::vec2 Position{};
};

struct WelcomeScreenSetting : PictureSetting {
  Color BottomColor;
};

struct CountrySetting {
  PictureSetting Tablecloth;
  std::vector<ElementSetting> ElementSettings;
  int DecorationWordInterval = 0;
  std::optional<engagement::WelcomeScreenSetting> WelcomeScreenSetting;
};

// The pictures that dress each country.
class CountryDecorationData : public remote::BaseDataRemoteConfig {
 public:
  using CountryType = frame::CountryType;

  static const EnumNames<CountryType>& ValueCountries() { return frame::CountryNames(); }
  static const EnumNames<CountryType>& TypeDomains() { return frame::CountryCodes(); }

  void Parse(const Json& json) override;

  int DecorationElementsStartLvl() const { return _decorationElementsStartLvl; }
  // Has every country, with empty settings for those that the document leaves out.
  const std::map<CountryType, CountrySetting>& CountrySettings() const { return _countrySettings; }

 private:
  int _decorationElementsStartLvl = 0;
  std::map<CountryType, CountrySetting> _countrySettings;
};

extern const remote::FeatureDocument<CountryDecorationData> kCountryDecoration;

}  // namespace morvane::engagement
