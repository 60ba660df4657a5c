#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/gfx/sprite.h"
#include "engine/task/task.h"

namespace morvane {
class Texture;
struct Picture;
}  // namespace morvane

namespace morvane::engagement::postcards {

// The postcards' pictures for the game: the folder is kept in line with the document, missing pictures are fetched one
// at a time, and at most `maxCache` sprites stay in memory, the least recently asked for going first.
class PostcardsCacheSprites : public Object {
 public:
  explicit PostcardsCacheSprites(int maxCache) : _maxCache(std::max(maxCache, 1)) {}

  // The first time, the files that none of the addresses names leave the folder; then each address is fetched unless
  // its file is there.
  void Prepare(const std::vector<std::string>& urls);
  // The picture's sprite, or nothing while its file is missing (then it is fetched) or does not decode.
  std::optional<Sprite> GetSprite(const std::string& nameFile, const std::string& url);

  size_t SpritesInMemory() const { return _sprites.size(); }

 private:
  void AddDownload(std::string url);
  Task<> Run();
  void UpdateQueueCache(const std::string& name);

  int _maxCache;
  bool _isFirstPrepare = true;
  std::deque<std::string> _runsQueue;
  TaskHandle _runTask;
  std::map<std::string, Sprite> _sprites;
  std::vector<std::string> _cache;
};

// A picture texture of the book, made once at the pictures' size and loaded again and again as the list scrolls.
class ElementCache {
 public:
  static constexpr int kSize = 512;

  ElementCache();
  void LoadPicture(const std::string& nameFile, Picture picture);

  const Sprite& GetSprite() const { return _sprite; }
  bool Block = false;

 private:
  std::shared_ptr<Texture> _texture;
  Sprite _sprite;
};

// The book's pictures: files read one at a time off the main loop into pooled textures, each handed to the one cell
// that waits for it. Entries that no visible cell holds go once more than `maxCache` are loaded.
class PostcardsDialogCacheSprites : public Object {
 public:
  using Entry = std::shared_ptr<ElementCache>;
  using Receiver = std::function<void(const Entry& entry)>;

  explicit PostcardsDialogCacheSprites(int maxCache) : _maxCache(maxCache) {}
  ~PostcardsDialogCacheSprites() override;

  // At once with a loaded entry; otherwise `receiver` replaces the name's earlier one and a load is queued.
  void GetSprite(Receiver receiver, const std::string& nameFile);
  void CancelGetSprite(const std::string& nameFile) { _callbackResults.erase(nameFile); }
  void DeleteCacheInRam(int maxCache);
  // Stops the queue, and lets go of every texture that no cell holds.
  void Destroy();

  size_t Entries() const { return _order.size(); }

 private:
  Task<> Run();
  Task<> LoadSprite(std::string nameFile);

  int _maxCache;
  bool _isDestroy = false;
  std::deque<std::string> _runsQueue;
  TaskHandle _runTask;
  std::map<std::string, Entry> _cache;
  // The names in the order in which they came into the cache.
  std::vector<std::string> _order;
  std::map<std::string, Receiver> _callbackResults;
};

}  // namespace morvane::engagement::postcards
