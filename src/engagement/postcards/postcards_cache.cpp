/*
 * Keeps postcard pictures on disk and in memory through two separate caches. The game's cache
 * sweeps the folder once, downloads missing files through a queue and keeps recently used sprites.
 * The book's cache reads those files on a worker, puts them into reusable textures and hands them
 * to waiting receivers. Both run a single queue task that is started again when work arrives after
 * it has ended.
 */
#include "engagement/postcards/postcards_cache.h"

#include <algorithm>
#include <set>

#include "engagement/postcards/collections.h"
#include "engine/core/log.h"
#include "engine/gfx/texture.h"
#include "engine/io/files.h"
#include "engine/task/worker.h"
#include "frame/downloads/picture_files.h"

namespace morvane::engagement::postcards {
namespace {

// The text after an address's last "/".
std::string FileNameOf(std::string_view url) {
  // "pictures/a/cat.jpg" gives "cat.jpg"; a text without a slash comes back whole, and one that
  // ends in a slash gives an empty name.
  const size_t slash = url.rfind('/');
  return std::string(slash == url.npos ? url : url.substr(slash + 1));
}

std::optional<files::Path> PictureFile(std::string_view fileName) {
  return frame::pictures::FileIn(PostcardsFolder(), fileName);
}

// Textures of the book's pictures outlive the book, which takes them back from here at every opening.
std::vector<std::shared_ptr<ElementCache>>& Pool() {
  static auto* const pool = new std::vector<std::shared_ptr<ElementCache>>;
  return *pool;
}

}  // namespace

void PostcardsCacheSprites::Prepare(const std::vector<std::string>& urls) {
  // The exchange limits the sweep to the first call; it is also skipped when DeleteLink returns
  // true or the folder does not exist.
  if (std::exchange(_isFirstPrepare, false) && !files::DeleteLink(PostcardsFolder()) &&
      files::Exists(PostcardsFolder())) {
    std::set<std::string> keep;
    // Names are compared without their extension, so an address ending in "cat.png" also keeps
    // "cat.jpg".
    for (const std::string& url : urls) keep.insert(files::Path(FileNameOf(url)).stem().string());
    for (const files::Path& file : files::List(PostcardsFolder())) {
      std::error_code ignored;
      // With an error code the check does not throw; an entry that cannot be examined is left
      // alone.
      if (!std::filesystem::is_regular_file(file, ignored) || keep.contains(file.stem().string())) continue;
      // One that cannot go is tried again at the next start.
      if (!files::Delete(file)) log::Warning("[Postcards]: {} stays", file.filename().string());
    }
  }
  for (const std::string& url : urls) AddDownload(url);
}

void PostcardsCacheSprites::AddDownload(std::string url) {
  _runsQueue.push_back(std::move(url));
  if (!_runTask.IsRunning()) _runTask = Spawn(this, Run());
}

Task<> PostcardsCacheSprites::Run() {
  while (!_runsQueue.empty()) {
    const std::string url = std::move(_runsQueue.front());
    _runsQueue.pop_front();
    const std::optional<files::Path> file = PictureFile(FileNameOf(url));
    // Checked when the address's turn comes and not when it is queued, so an address queued twice
    // is not fetched again once its file is saved.
    if (!file || files::Exists(*file)) continue;
    co_await frame::pictures::DownloadAndSave(url, *file);
  }
}

// Looks in memory, then on disk, then queues a download. Nothing tells the caller when the
// download ends, so it has to ask again.
std::optional<Sprite> PostcardsCacheSprites::GetSprite(const std::string& nameFile, const std::string& url) {
  if (const auto found = _sprites.find(nameFile); found != _sprites.end()) {
    const Sprite sprite = found->second;
    UpdateQueueCache(nameFile);
    return sprite;
  }
  const std::optional<files::Path> file = nameFile.empty() ? std::nullopt : PictureFile(nameFile + ".jpg");
  if (!file) return std::nullopt;
  if (!files::Exists(*file)) {
    if (!url.empty()) AddDownload(url);
    return std::nullopt;
  }
  std::optional<Sprite> sprite = frame::pictures::LoadStored(*file, nameFile);
  if (!sprite) return std::nullopt;
  _sprites[nameFile] = *sprite;
  UpdateQueueCache(nameFile);
  return sprite;
}

void PostcardsCacheSprites::UpdateQueueCache(const std::string& name) {
  // The front is the least recently used. With a limit of 2, [a, b] becomes [b, a] when a is asked
  // for, and adding c then drops b. The limit is at least 1, so the name just added stays.
  std::erase(_cache, name);
  _cache.push_back(name);
  while (static_cast<int>(_cache.size()) > _maxCache) {
    _sprites.erase(_cache.front());
    _cache.erase(_cache.begin());
  }
}

// The book's cache.

ElementCache::ElementCache()
    : _texture(std::make_shared<Texture>(
          Picture{kSize, kSize, std::vector<std::uint8_t>(static_cast<size_t>(kSize) * kSize * 4, 0)})),
      _sprite(Sprite::OverTexture(_texture, "postcard")) {
  // The blank picture takes 512 * 512 * 4 = 1,048,576 bytes. `_texture` is declared before
  // `_sprite`, so it exists when the sprite is made over it.
  _texture->LetGoOfPixelsOnceUploaded();
}

bool ElementCache::LoadImage(const std::string& nameFile, std::string_view bytes) {
  std::optional<Picture> picture = Picture::Decode(bytes);
  if (!picture) return false;
  LoadPicture(nameFile, std::move(*picture));
  return true;
}

void ElementCache::LoadPicture(const std::string& nameFile, Picture picture) {
  // The texture object is reused, so an entry must not be loaded again while a cell shows it; this
  // is why blocked entries stay out of the pool.
  _texture->SetPicture(std::move(picture));
  _sprite = Sprite::OverTexture(_texture, nameFile);
}

PostcardsDialogCacheSprites::~PostcardsDialogCacheSprites() { Destroy(); }

void PostcardsDialogCacheSprites::GetSprite(Receiver receiver, const std::string& nameFile) {
  // A loaded entry reaches the receiver before this call returns, so callers must be ready for it
  // at once.
  if (const auto found = _cache.find(nameFile); found != _cache.end()) return receiver(found->second);
  _callbackResults[nameFile] = std::move(receiver);
  if (_isDestroy) return;
  _runsQueue.push_back(nameFile);
  if (!_runTask.IsRunning()) _runTask = Spawn(this, Run());
}

Task<> PostcardsDialogCacheSprites::Run() {
  while (!_runsQueue.empty() && !_isDestroy) {
    std::string name = std::move(_runsQueue.front());
    _runsQueue.pop_front();
    co_await LoadSprite(std::move(name));
  }
}

// The name is taken by value because the coroutine still needs it after its wait.
Task<> PostcardsDialogCacheSprites::LoadSprite(std::string nameFile) {
  const std::optional<files::Path> file = nameFile.empty() ? std::nullopt : PictureFile(nameFile + ".jpg");
  if (!file) co_return;
  // Read and decoded off the main loop, so that scrolling does not stall.
  std::optional<Picture> picture = co_await worker::Await([path = *file]() -> std::optional<Picture> {
    const std::optional<std::string> bytes = files::Read(path);
    return bytes ? Picture::Decode(*bytes) : std::nullopt;
  });
  // Destroy may have run during the wait, and the cache must not fill again after it.
  if (_isDestroy || !picture) co_return;
  Entry entry;
  if (!Pool().empty()) {
    entry = std::move(Pool().back());
    Pool().pop_back();
  } else {
    entry = std::make_shared<ElementCache>();
  }
  entry->LoadPicture(nameFile, std::move(*picture));
  entry->Block = false;
  // The newer load is the one kept; a cell that shows the older one keeps it until it lets go.
  if (auto old = _cache.find(nameFile); old != _cache.end()) {
    if (!old->second->Block) Pool().push_back(std::move(old->second));
    std::erase(_order, nameFile);
  }
  // This copy keeps the entry alive through the receiver's call, whatever that call does to the
  // cache.
  const Entry cached = _cache[nameFile] = std::move(entry);
  _order.push_back(nameFile);
  if (const auto receiver = _callbackResults.find(nameFile); receiver != _callbackResults.end()) {
    // Taken out of the map before the call, so that the receiver can ask for or cancel pictures
    // without disturbing this iterator.
    const Receiver call = std::move(receiver->second);
    _callbackResults.erase(receiver);
    call(cached);
  }
  // Trimming comes after the receiver has had its chance to block the new entry, which could
  // otherwise go straight back to the pool.
  DeleteCacheInRam(_maxCache);
}

void PostcardsDialogCacheSprites::DeleteCacheInRam(int maxCache) {
  // With a limit of 3 and the order a, b, c, d, the excess is 1; if a is blocked it is passed over
  // and b goes. When too many are blocked, the cache stays above the limit.
  int excess = static_cast<int>(_order.size()) - maxCache;
  for (auto name = _order.begin(); name != _order.end() && excess > 0;) {
    Entry& entry = _cache.at(*name);
    if (entry->Block) {
      ++name;
      continue;
    }
    Pool().push_back(std::move(entry));
    // The map entry goes first, because its key is read through the iterator that the next line
    // invalidates.
    _cache.erase(*name);
    name = _order.erase(name);
    --excess;
  }
}

void PostcardsDialogCacheSprites::Destroy() {
  _isDestroy = true;
  _runsQueue.clear();
  // A limit of 0 moves the unblocked entries into the pool, and clearing the pool then lets go of
  // them together with those already there. Blocked ones stay in the cache.
  DeleteCacheInRam(0);
  Pool().clear();
}

}  // namespace morvane::engagement::postcards
