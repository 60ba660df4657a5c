/*
 * Keeps a folder of banner pictures in step with a settings document and the current language.
 * LoadBannersIfAvailable hands the document to Follow, which holds on to it, removes the files it
 * does not name and starts the missing downloads, and repeats this when the language changes.
 * GetSprite is the reading side: it looks in memory, then on disk, and a miss starts a download
 * and yields nothing, so a caller has to ask again later. Memory and disk share one key, the file
 * name taken from the address.
 */
#include "economy/store/bottom_area/banner_pictures.h"

#include "economy/store/final_dialog_banner_settings.h"
#include "economy/store/store_rules.h"
#include "engine/core/log.h"
#include "frame/downloads/picture_files.h"
#include "frame/localization/language_controller.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/prefs.h"

namespace morvane::economy {
namespace {

constexpr int kLevelsAhead = 2;

// Variants with no address for the current language are skipped, so the list can be shorter than
// the variants, or empty.
std::vector<std::string> CurrentLanguageUrls(const MvFinalDialogBannerSettingsData& document) {
  const frame::Language language = frame::Prefs::Instance().CurrentLanguage();
  std::vector<std::string> urls;
  for (const auto& [id, values] : document.Variants()) {
    const auto found = values.BannerLocalizedViewUrls.find(language);
    if (found != values.BannerLocalizedViewUrls.end()) urls.push_back(found->second);
  }
  return urls;
}

}  // namespace

SpriteLoader& SpriteLoader::GetLoader(BannersFolder folder) {
  // Never destroyed: they listen to the language controller for the whole run.
  static auto* const loaders = new std::map<BannersFolder, std::unique_ptr<SpriteLoader>>;
  // The first request for a folder leaves a null entry here, which the check below fills; later
  // requests get that same loader.
  std::unique_ptr<SpriteLoader>& loader = (*loaders)[folder];
  if (!loader) {
    const char* name = folder == BannersFolder::FinalDialogBanners ? "FinalDialogBanners" : "WheelFortuneBanners";
    loader = std::make_unique<SpriteLoader>(files::DataFolder() / "Banners" / name);
  }
  return *loader;
}

std::optional<files::Path> SpriteLoader::FileOf(const std::string& url) const {
  const std::optional<std::string> name = store_rules::PictureFileName(url);
  if (!name) return std::nullopt;
  return frame::pictures::FileIn(_parentDirectory, *name);
}

std::optional<Sprite> SpriteLoader::GetSprite(const std::string& url) {
  const std::optional<files::Path> file = FileOf(url);
  if (!file) return std::nullopt;
  const std::string name = file->filename().string();
  if (const auto cached = _cachedSprites.find(name); cached != _cachedSprites.end()) return cached->second;
  if (!files::Exists(*file)) {
    LoadBgFromServer(url);
    return std::nullopt;
  }
  // A broken picture is deleted by the loading, so that its download can take its place.
  std::optional<Sprite> sprite = frame::pictures::LoadStored(*file, name);
  if (!sprite) {
    LoadBgFromServer(url);
    return std::nullopt;
  }
  _cachedSprites.emplace(name, *sprite);
  return sprite;
}

void SpriteLoader::LoadCurrentLanguageBanners(const std::vector<std::string>& urls) {
  for (const std::string& url : urls) LoadBgFromServer(url);
}

void SpriteLoader::KeepOnlyAndLoad(const std::vector<std::string>& urls) {
  std::set<std::string> keep;
  for (const std::string& url : urls) {
    if (auto name = store_rules::PictureFileName(url)) keep.insert(std::move(*name));
  }
  // Deletion compares names, so a picture that the old and the new list share stays on disk and is
  // not fetched again.
  ClearUnusedBackgrounds(keep);
  LoadCurrentLanguageBanners(urls);
}

void SpriteLoader::LoadBgFromServer(const std::string& url) {
  const std::optional<files::Path> file = FileOf(url);
  if (!file) {
    log::Warning("[Download Sprite Exception]: {}, url: {}", "the address names no plain file", url);
    return;
  }
  // The insert both tests and marks: for a path already in flight it reports false, so repeated
  // GetSprite calls during a download start no second one.
  if (files::Exists(*file) || !_downloading.insert(file->string()).second) return;
  // The mark is lifted on success and on failure alike, so a picture that failed can be requested
  // again.
  frame::pictures::DownloadAndSave(this, url, *file, [this, path = file->string()](bool) { _downloading.erase(path); });
}

void SpriteLoader::ClearUnusedBackgrounds(const std::set<std::string>& keep) {
  files::DeleteLink(_parentDirectory);
  if (!files::Exists(_parentDirectory)) return;
  for (const files::Path& file : files::List(_parentDirectory)) {
    const std::string name = file.filename().string();
    if (keep.contains(name)) continue;
    files::Delete(file);
    _cachedSprites.erase(name);
  }
}

void SpriteLoader::Follow(std::shared_ptr<const void> document, std::function<std::vector<std::string>()> urls) {
  // Compared by pointer: the same document handed in at each showing costs nothing, while a new
  // object with equal content counts as new.
  if (!document || _document == document) return;
  _document = std::move(document);
  _urls = std::move(urls);
  KeepOnlyAndLoad(_urls());
  if (std::exchange(_listens, true)) return;
  if (auto* language = frame::Services().Find<frame::LanguageController>()) {
    language->ChangeLanguageEvent.Subscribe(this, [this] { KeepOnlyAndLoad(_urls()); });
  }
}

void LoadBannersIfAvailable(const std::shared_ptr<const MvFinalDialogBannerSettingsData>& document) {
  if (!document) return;
  const auto start = document->StartLevels().find(BottomAreaEntityType::NativeBanner);
  const int startLevel = start == document->StartLevels().end() ? 0 : start->second;
  // With a start level of 10 the fetching begins at level 8.
  if (frame::Prefs::Instance().CurrentLevel() < startLevel - kLevelsAhead) return;
  SpriteLoader::GetLoader(SpriteLoader::BannersFolder::FinalDialogBanners).Follow(document, [document] {
    return CurrentLanguageUrls(*document);
  });
}

}  // namespace morvane::economy
