#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/gfx/sprite.h"
#include "engine/io/files.h"

namespace morvane::economy {

class MvFinalDialogBannerSettingsData;

// The downloaded pictures of offer banners, kept in a folder of the player's data across runs and in memory for the
// run. A picture is named after the last component of its address, which must be one plain name.
class SpriteLoader : public Object {
 public:
  enum class BannersFolder { FinalDialogBanners, WheelFortuneBanners };

  // The one loader of each folder.
  static SpriteLoader& GetLoader(BannersFolder folder);

  explicit SpriteLoader(files::Path parentDirectory) : _parentDirectory(std::move(parentDirectory)) {}

  // From memory, or from its file; otherwise its download starts and there is none this time. A file that does not
  // decode is deleted.
  std::optional<Sprite> GetSprite(const std::string& url);
  void LoadCurrentLanguageBanners(const std::vector<std::string>& urls);
  // Deletes every picture of the folder that none of these addresses names, then fetches those that are missing.
  void KeepOnlyAndLoad(const std::vector<std::string>& urls);
  // Keeps the folder to the pictures that a document names for the current language: at once for a document not
  // followed yet, and again at each change of language. `urls` is asked each time.
  void Follow(std::shared_ptr<const void> document, std::function<std::vector<std::string>()> urls);
  // Nothing when the file is there already. An address that names no plain file fails, and nothing is written.
  void LoadBgFromServer(const std::string& url);
  // Deletes every file of the folder but these, and forgets their pictures.
  void ClearUnusedBackgrounds(const std::set<std::string>& keep);

 private:
  std::optional<files::Path> FileOf(const std::string& url) const;

  files::Path _parentDirectory;
  std::map<std::string, Sprite, std::less<>> _cachedSprites;
  std::set<std::string> _downloading;
  std::shared_ptr<const void> _document;
  std::function<std::vector<std::string>()> _urls;
  bool _listens = false;
};

// From two levels before the offer banners start: the pictures of the current language are fetched and those that no
// variant uses are deleted, once per document, and again at each change of language.
void LoadBannersIfAvailable(const std::shared_ptr<const MvFinalDialogBannerSettingsData>& document);

}  // namespace morvane::economy
