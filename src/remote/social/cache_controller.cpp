/*
 * Keeps players' pictures in a map by id, backed by one file per picture and a list of ids in the
 * prefs. Loading fills the map from the disk at startup. Later requests are answered from the map,
 * and for the rest the social platform is asked for addresses, each of which leads to a download.
 * StartDownload then fills the map, saves the bytes and calls everyone queued under that id in
 * _waitDownload.
 */
#include "remote/social/cache_controller.h"

#include <algorithm>

#include "engine/gfx/texture.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "frame/storage/prefs.h"

namespace morvane::remote {
namespace {

// An id from outside names a file only when it is one plain name, and never one that the list could not hold.
std::optional<std::filesystem::path> FileOf(std::string_view id) {
  if (id.find(';') != id.npos) return std::nullopt;
  return files::Child(CacheController::PathDirectory(), std::string(id) + std::string(CacheController::Jpg));
}

std::optional<Sprite> SpriteOf(std::string_view bytes, const std::string& id) {
  std::optional<Picture> picture = Picture::Decode(bytes);
  if (!picture) return std::nullopt;
  return Sprite::FromPicture(std::move(*picture), "LocaleCache/" + id);
}

}  // namespace

std::filesystem::path CacheController::PathDirectory() { return files::DataFolder() / "LocaleCache"; }

// The stored pictures are read before the first suspension, so they are in memory by the time this
// step waits on the helper.
Task<> CacheController::AwakeCall(frame::BreakerHelper& breakerHelper) {
  Loading();
  co_await breakerHelper.Await();
}

void CacheController::Loading() {
  frame::Prefs& prefs = frame::Prefs::Instance();
  std::vector<std::string> ids = prefs.CacheIds();
  std::vector<std::string> failed;
  for (const std::string& id : ids) {
    const std::optional<std::filesystem::path> file = FileOf(id);
    const std::optional<std::string> bytes = file ? files::Read(*file) : std::nullopt;
    std::optional<Sprite> sprite = bytes ? SpriteOf(*bytes, id) : std::nullopt;
    // An id listed twice fails on its second turn, because the first has already filled the map.
    if (!sprite || _cache.contains(id)) {
      failed.push_back(id);
      continue;
    }
    _cache.emplace(id, std::move(*sprite));
  }
  if (failed.empty()) return;
  // Each failure takes out one occurrence, the first found. For the list 7, 8, 7 with good files,
  // the second 7 fails and the list becomes 8, 7, so the picture stays listed once.
  for (const std::string& id : failed) ids.erase(std::ranges::find(ids, id));
  prefs.SetCacheIds(ids);
}

void CacheController::LoadIcon(const std::string& id, IconCallback callback) {
  if (id.empty()) return;
  // A cached picture reaches the callback before LoadIcon returns, a missing one only later, so
  // callers must be ready for both.
  if (const auto cached = _cache.find(id); cached != _cache.end()) {
    if (callback) callback(cached->second);
    return;
  }
  LoadIconFriends({{.Id = id}}, [callback](const PlayerInfo&, const Sprite& sprite) {
    if (callback) callback(sprite);
  });
}

void CacheController::LoadIconFriends(const std::vector<PlayerInfo>& players, FriendIconCallback callback) {
  // The answer with the addresses comes later, so the players still without a picture are copied
  // here and carried into the callback.
  std::vector<PlayerInfo> missing;
  for (const PlayerInfo& player : players) {
    if (const auto cached = _cache.find(player.Id); cached != _cache.end()) {
      if (callback) callback(player, cached->second);
    } else {
      missing.push_back(player);
    }
  }
  std::vector<std::string> ids;
  for (const PlayerInfo& player : missing) ids.push_back(player.Id);
  CurrentSocialPlatform().GetUserProfilePictureUrl(
      ids, WhileAlive(this, [this, missing, callback](const std::map<std::string, std::string>& urls) {
        for (const auto& [id, url] : urls) {
          const auto player = std::ranges::find(missing, id, &PlayerInfo::Id);
          if (player == missing.end()) continue;
          // This has to be read before the next line, where operator[] creates the entry. An entry
          // means that a download is under way: a second caller for the same id joins its queue
          // and starts nothing.
          const bool isDownloading = _waitDownload.contains(id);
          _waitDownload[id].push_back([player = *player, callback](const Sprite& sprite) {
            if (callback) callback(player, sprite);
          });
          if (!isDownloading) StartDownload(id, url);
        }
      }));
}

void CacheController::StartDownload(const std::string& key, const std::string& url) {
  http::Get(this, url, [this, key](const http::Response& response) {
    // The queue is taken out whatever the outcome, so after a failure a later request finds no
    // entry and can start a new download.
    std::vector<IconCallback> waiting = std::move(_waitDownload[key]);
    _waitDownload.erase(key);
    std::optional<Sprite> sprite = response.Ok() ? SpriteOf(response.body, key) : std::nullopt;
    if (!sprite) return;
    // The map is filled before the callbacks run, so one that asks for the same id again is served
    // from memory.
    _cache.emplace(key, *sprite);
    Save(key, response.body);
    for (const IconCallback& callback : waiting) {
      if (callback) callback(_cache.at(key));
    }
  });
}

// Stores the bytes as they were downloaded, without encoding them anew. An id that cannot name a
// file is not saved, and its picture lasts for this run only.
void CacheController::Save(const std::string& id, std::string_view bytes) {
  const std::optional<std::filesystem::path> file = FileOf(id);
  if (!file) return;
  std::error_code error;
  std::filesystem::create_directories(PathDirectory(), error);
  // The id joins the list only after its file is written, so a failed write leaves no entry behind
  // for Loading to look up.
  if (error || !files::Write(*file, bytes)) return;
  frame::Prefs& prefs = frame::Prefs::Instance();
  std::vector<std::string> ids = prefs.CacheIds();
  ids.push_back(id);
  prefs.SetCacheIds(ids);
}

}  // namespace morvane::remote
