#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engagement/country_pictures/country_decoration_data.h"
#include "engine/core/object.h"
#include "engine/gfx/sprite.h"
#include "engine/io/files.h"

namespace morvane::engagement {

using CountryType = CountryDecorationData::CountryType;

// The country-decoration document now in force; never null.
std::shared_ptr<const CountryDecorationData> Decoration();
// The settings of a country, or null when the document has none for it.
const CountrySetting* SettingOf(CountryType country);

// The pictures of one folder of the player's data, at most one in memory for each country. A picture is downloaded
// once and kept as a file; it becomes a sprite the first time it is asked for once its file is there.
class PictureLoader : public Object {
 public:
  // A relative folder lies in the player's data, wherever that is at the time of each call.
  explicit PictureLoader(files::Path parentFolder) : _parentFolder(std::move(parentFolder)) {}

  files::Path ParentFolder() const;

  // The stored picture of the country, or nothing: then its download starts, once for every such call. A name that
  // is no plain file name gives nothing and fetches nothing; a file that does not decode is deleted.
  std::optional<Sprite> GetSprite(CountryType country, const PictureSetting& picture);
  void Unload(CountryType country) { _sprites.erase(country); }
  // Lets go of every other country's picture.
  void UnloadAllBut(CountryType country) {
    std::erase_if(_sprites, [country](const auto& entry) { return entry.first != country; });
  }
  void UnloadAll() { _sprites.clear(); }
  bool IsLoaded(CountryType country) const { return _sprites.contains(country); }
  // Writes the built-in picture under this name, PNG-encoded, unless a file of that name is there already.
  void SaveToDiskDefaultSprite(const Sprite& defaultSprite, const std::string& nameFile) const;
  // Deletes every file directly in the folder whose name is not kept; names compare exactly.
  void ClearNotUseCache(const std::set<std::string>& keep) const;

 private:
  files::Path _parentFolder;
  std::map<CountryType, Sprite> _sprites;
};

// The countries' tablecloths, in "Tablecloths".
class TableclothLoader {
 public:
  static PictureLoader& Instance();
  static std::optional<Sprite> GetSprite(CountryType country);
  static void ClearNotUseCache();
};

// The six decorations of each country, in "ElementsTablecloth". A country's list is kept only once all its files
// were there, so a kept list has one sprite for each decoration that the document names.
class CustomGameLoader : public Object {
 public:
  using Sprites = std::vector<Sprite>;

  static CustomGameLoader& Instance();
  static files::Path ParentFolder();

  // The country's sprites, or nothing while any of their files is missing; then they are all fetched again.
  const Sprites* GetElements(CountryType country);
  // Every element has a stored file.
  static bool IsExists(const std::vector<ElementSetting>& elements);
  // One sprite for each element whose file is there and decodes, in order; empty when none.
  static Sprites LoadSprite(const std::vector<ElementSetting>& elements);
  // Fetches every element, one after another, whether its file is there or not.
  void LoadSpriteFromServer(std::vector<ElementSetting> elements);
  // Keeps in the folder only the files that some country's decoration names.
  static void ClearNotUseCache();
  void Unload(CountryType country) { _cache.erase(country); }
  // Lets go of every other country's decorations.
  void UnloadAllBut(CountryType country) {
    std::erase_if(_cache, [country](const auto& entry) { return entry.first != country; });
  }
  void UnloadAll() { _cache.clear(); }

 private:
  std::map<CountryType, Sprites> _cache;
};

// The welcome screens' backgrounds, in "WelcomeScreens".
class WelcomeScreenBackgroundLoader {
 public:
  static PictureLoader& Instance();
  // Nothing for a country without a welcome screen.
  static std::optional<Sprite> GetSprite(CountryType country);
  static void ClearNotUseCache();
};

}  // namespace morvane::engagement
