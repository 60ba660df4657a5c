/*
 * Supplies the pictures of each country from files in the data folder. The document's settings
 * name the file and its address; when a file is missing, a call starts the download and returns
 * nothing, so callers ask again later. PictureLoader caches one sprite for a country,
 * CustomGameLoader a whole set, and neither caches a failed load. The ClearNotUseCache methods
 * gather the names that the document still uses and delete the other files.
 */
#include "engagement/pictures/picture_loader.h"

#include "engine/core/log.h"
#include "engine/gfx/texture.h"
#include "engine/task/task.h"
#include "frame/downloads/picture_files.h"
#include "remote/config/remote_configs_manager.h"

namespace morvane::engagement {
namespace {

// Deletes the regular files directly in the folder whose full names, extension included, are not
// in the set; subfolders stay. DeleteLink comes before the existence check, since there may be no
// folder left to list after it.
void KeepOnly(const files::Path& folder, const std::set<std::string>& keep) {
  files::DeleteLink(folder);
  if (!files::Exists(folder)) return;
  for (const files::Path& file : files::List(folder)) {
    std::error_code ignored;
    // The error_code form does not throw: a file that cannot be queried counts as not regular and
    // is left alone.
    if (!std::filesystem::is_regular_file(file, ignored) || keep.contains(file.filename().string())) continue;
    // One that cannot go is tried again at the next start.
    if (!files::Delete(file)) log::Warning("[Clear Cache]: {} stays", file.filename().string());
  }
}

}  // namespace

// Never null: without a document the callers get a shared empty one, in which no country has a
// setting.
std::shared_ptr<const CountryDecorationData> Decoration() {
  if (auto document = kCountryDecoration.Data()) return document;
  static const auto empty = std::make_shared<const CountryDecorationData>();
  return empty;
}

const CountrySetting* SettingOf(CountryType country) {
  const auto& settings = Decoration()->CountrySettings();
  const auto found = settings.find(country);
  return found == settings.end() ? nullptr : &found->second;
}

// A relative name such as "Tablecloths" is placed under the data folder, while an absolute path is
// used as it is.
files::Path PictureLoader::ParentFolder() const {
  return _parentFolder.is_absolute() ? _parentFolder : files::DataFolder() / _parentFolder;
}

std::optional<Sprite> PictureLoader::GetSprite(CountryType country, const PictureSetting& picture) {
  // The document's names are plain file names or empty; an empty one names no picture, and never the folder.
  const std::optional<files::Path> file = frame::pictures::FileIn(ParentFolder(), picture.NameFile);
  if (!file) return std::nullopt;
  // The file is checked before the cache, so a sprite in memory is not given out once its file is
  // gone; the picture is fetched again instead.
  if (!files::Exists(*file)) {
    frame::pictures::DownloadAndSave(this, picture.Url, *file);
    return std::nullopt;
  }
  if (const auto cached = _sprites.find(country); cached != _sprites.end()) {
    if (cached->second->name == picture.NameFileWithoutExtension) return cached->second;
    // The document names another picture for the country now.
    _sprites.erase(cached);
  }
  std::optional<Sprite> sprite = frame::pictures::LoadStored(*file, picture.NameFileWithoutExtension);
  // A failed load leaves no entry, so the next call tries again.
  if (sprite) _sprites[country] = *sprite;
  return sprite;
}

// An existing file is never replaced, so a downloaded picture wins over the default. Once the
// default is stored, GetSprite finds it under that name and asks for no download.
void PictureLoader::SaveToDiskDefaultSprite(const Sprite& defaultSprite, const std::string& nameFile) const {
  const std::optional<files::Path> file = frame::pictures::FileIn(ParentFolder(), nameFile);
  if (!file || files::Exists(*file)) return;
  const Picture pixels = defaultSprite.ReadPixels();
  // Saving an empty picture would leave a file that GetSprite takes for the real one.
  if (pixels.pixels.empty()) return;
  frame::pictures::Save(*file, pixels.EncodePng());
}

void PictureLoader::ClearNotUseCache(const std::set<std::string>& keep) const { KeepOnly(ParentFolder(), keep); }

PictureLoader& TableclothLoader::Instance() {
  static auto* const loader = new PictureLoader("Tablecloths");
  return *loader;
}

std::optional<Sprite> TableclothLoader::GetSprite(CountryType country) {
  const CountrySetting* setting = SettingOf(country);
  if (!setting) return std::nullopt;
  return Instance().GetSprite(country, setting->Tablecloth);
}

// The names come from the settings of every country, not just the current one. Without a document
// the set is empty, and the sweep spares no regular file.
void TableclothLoader::ClearNotUseCache() {
  std::set<std::string> keep;
  for (const auto& [country, setting] : Decoration()->CountrySettings()) keep.insert(setting.Tablecloth.NameFile);
  Instance().ClearNotUseCache(keep);
}

CustomGameLoader& CustomGameLoader::Instance() {
  static auto* const loader = new CustomGameLoader;
  return *loader;
}

files::Path CustomGameLoader::ParentFolder() { return files::DataFolder() / "ElementsTablecloth"; }

// Gives a country's whole set or null, never a part. A cached set is returned without a look at
// the document, unlike in PictureLoader, where the name is compared.
const CustomGameLoader::Sprites* CustomGameLoader::GetElements(CountryType country) {
  if (const auto cached = _cache.find(country); cached != _cache.end()) return &cached->second;
  const CountrySetting* setting = SettingOf(country);
  if (!setting || setting->ElementSettings.empty()) return nullptr;
  if (IsExists(setting->ElementSettings)) {
    Sprites sprites = LoadSprite(setting->ElementSettings);
    // A file that did not decode was deleted on the way, and is fetched at the next call.
    if (sprites.size() == setting->ElementSettings.size()) return &(_cache[country] = std::move(sprites));
    return nullptr;
  }
  LoadSpriteFromServer(setting->ElementSettings);
  return nullptr;
}

// One element whose name gives no usable path is enough for false, and the country's set then
// stays unavailable while the document lists that element.
bool CustomGameLoader::IsExists(const std::vector<ElementSetting>& elements) {
  return std::ranges::all_of(elements, [folder = ParentFolder()](const ElementSetting& element) {
    const std::optional<files::Path> file = frame::pictures::FileIn(folder, element.NameFile);
    return file && files::Exists(*file);
  });
}

CustomGameLoader::Sprites CustomGameLoader::LoadSprite(const std::vector<ElementSetting>& elements) {
  // The decorations show side by side on the game screen, so they share one texture and cost one draw call.
  std::vector<Picture> pictures;
  // Runs parallel to the pictures: an element that is skipped is missing from both, so each name
  // stays with its own picture. The result is then shorter than the list, which is how GetElements
  // notices a failed load.
  std::vector<std::string> names;
  for (const ElementSetting& element : elements) {
    const std::optional<files::Path> file = frame::pictures::FileIn(ParentFolder(), element.NameFile);
    if (!file) continue;
    if (std::optional<Picture> picture = frame::pictures::LoadStoredPicture(*file)) {
      pictures.push_back(std::move(*picture));
      names.push_back(element.NameFile);
    }
  }
  return Sprite::FromPictures(std::move(pictures), names);
}

// The list is passed as a parameter because a coroutine keeps its parameters in its own frame,
// whereas captures would be lost with the temporary lambda at the first suspension. The files are
// fetched one after another.
void CustomGameLoader::LoadSpriteFromServer(std::vector<ElementSetting> elements) {
  Spawn(this, [](std::vector<ElementSetting> elements) -> Task<> {
    for (const ElementSetting& element : elements) {
      const std::optional<files::Path> file = frame::pictures::FileIn(ParentFolder(), element.NameFile);
      if (file) co_await frame::pictures::DownloadAndSave(element.Url, *file);
    }
  }(std::move(elements)));
}

void CustomGameLoader::ClearNotUseCache() {
  std::set<std::string> keep;
  for (const auto& [country, setting] : Decoration()->CountrySettings()) {
    for (const ElementSetting& element : setting.ElementSettings) keep.insert(element.NameFile);
  }
  KeepOnly(ParentFolder(), keep);
}

PictureLoader& WelcomeScreenBackgroundLoader::Instance() {
  static auto* const loader = new PictureLoader("WelcomeScreens");
  return *loader;
}

std::optional<Sprite> WelcomeScreenBackgroundLoader::GetSprite(CountryType country) {
  const CountrySetting* setting = SettingOf(country);
  // The welcome picture is optional, so a country with a setting may still have none.
  if (!setting || !setting->WelcomeScreenSetting) return std::nullopt;
  return Instance().GetSprite(country, *setting->WelcomeScreenSetting);
}

void WelcomeScreenBackgroundLoader::ClearNotUseCache() {
  std::set<std::string> keep;
  for (const auto& [country, setting] : Decoration()->CountrySettings()) {
    if (setting.WelcomeScreenSetting) keep.insert(setting.WelcomeScreenSetting->NameFile);
  }
  Instance().ClearNotUseCache(keep);
}

}  // namespace morvane::engagement
