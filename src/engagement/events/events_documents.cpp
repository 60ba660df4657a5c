/*
 * Keeps the pictures of weekly events on disk, one folder per event id, and hands them out as
 * sprites. FileOf turns an event and a picture into a path, and that path is the shared key: it
 * names the stored file, marks a download in `_loading` and finds the sprite in `_cache`.
 * LoadSprite fills the folders in the background, IsLoadedSprites tells when an event's set is
 * complete, and ClearNotUseSprites prunes the disk without touching `_cache`.
 */
#include "engagement/events/events_documents.h"

#include "engine/core/log.h"
#include "engine/task/task.h"
#include "frame/downloads/picture_files.h"

namespace morvane::engagement {

const remote::FeatureDocument<MvWeeklyEventsData> kWeeklyEvents("MvWeeklyEvents");
const remote::FeatureDocument<MvAllEventsGlobalParamsData> kAllEventsGlobalParams("MvAllEventsGlobalParams");

EventsSpriteCache& EventsSpriteCache::Instance() {
  // Allocated once and never destroyed, so the `self` pointer held by a running download stays
  // valid.
  static auto* const cache = new EventsSpriteCache;
  return *cache;
}

files::Path EventsSpriteCache::PathFolderParent() { return files::DataFolder() / "Events"; }

std::optional<files::Path> EventsSpriteCache::FileOf(std::string_view eventId, const EventPicture& picture) {
  if (!IsValidEventId(eventId)) return std::nullopt;
  const std::optional<files::Path> folder = files::Child(PathFolderParent(), eventId);
  if (!folder) return std::nullopt;
  return frame::pictures::FileIn(*folder, picture.NameFile);
}

// Checks presence on disk only. An item without pictures counts as loaded; one whose path FileOf
// refuses never does.
bool EventsSpriteCache::IsLoadedSprites(const WeeklyEventsListItem& item) {
  for (const EventPicture& picture : item.Pictures()) {
    const std::optional<files::Path> file = FileOf(item.EventId, picture);
    if (!file || !files::Exists(*file)) return false;
  }
  return true;
}

void EventsSpriteCache::LoadSprite(const std::vector<const WeeklyEventsListItem*>& items) {
  std::vector<std::pair<std::string, files::Path>> missing;
  for (const WeeklyEventsListItem* item : items) {
    if (!item) continue;
    for (const EventPicture& picture : item->Pictures()) {
      const std::optional<files::Path> file = FileOf(item->EventId, picture);
      // Two events may show the same picture, each from its own folder: each file is fetched.
      if (!file || files::Exists(*file) || _loading.contains(*file)) continue;
      // Marked before the task starts, so a file met again in this call or a later one is not
      // queued twice.
      _loading.insert(*file);
      missing.emplace_back(picture.Url, *file);
    }
  }
  if (missing.empty()) return;
  // The lambda captures nothing: a coroutine's parameters live in its own frame, while captures
  // would die with the temporary lambda.
  Spawn(this, [](EventsSpriteCache* self, std::vector<std::pair<std::string, files::Path>> missing) -> Task<> {
    for (const auto& [url, file] : missing) {
      co_await frame::pictures::DownloadAndSave(url, file);
      // Once unmarked, a file that is still absent can be queued by the next LoadSprite.
      self->_loading.erase(file);
    }
  }(this, std::move(missing)));
}

std::optional<Sprite> EventsSpriteCache::GetSprite(std::string_view eventId, const EventPicture& picture) {
  const std::optional<files::Path> file = FileOf(eventId, picture);
  if (!file) return std::nullopt;
  if (const auto cached = _cache.find(*file); cached != _cache.end()) return cached->second;
  std::optional<Sprite> sprite = frame::pictures::LoadStored(*file, picture.NameFile);
  // A miss is not cached, so a later call tries the disk again, and the previous event's sprites
  // stay.
  if (!sprite) return sprite;
  // Only one event is shown at a time: the pictures of one that has ended are let go of once the next is asked for.
  // What still shows one of them keeps it until it is closed.
  std::erase_if(_cache,
                [folder = file->parent_path()](const auto& entry) { return entry.first.parent_path() != folder; });
  _cache.emplace(*file, *sprite);
  return sprite;
}

void EventsSpriteCache::ClearNotUseSprites(const MvWeeklyEventsData& document, const WeeklyEventsListItem* current) {
  const files::Path parent = PathFolderParent();
  files::DeleteLink(parent);
  if (!files::Exists(parent)) return;
  for (const files::Path& folder : files::List(parent)) {
    const std::string name = folder.filename().string();
    std::error_code ignored;
    if (files::DeleteLink(folder) || !std::filesystem::is_directory(folder, ignored)) continue;
    const WeeklyEventsListItem* item = document.Find(name);
    // The current event keeps its folder even when the document no longer lists it.
    if (!item && current && current->EventId == name) item = current;
    if (!item) {
      if (!files::Delete(folder)) log::Warning("[Events]: {} stays", name);
      continue;
    }
    // Full paths are compared, so a picture dropped from the item loses its file while the rest of
    // the folder stays.
    std::set<files::Path> keep;
    for (const EventPicture& picture : item->Pictures()) {
      if (const auto file = FileOf(item->EventId, picture)) keep.insert(*file);
    }
    for (const files::Path& file : files::List(folder)) {
      if (!keep.contains(file) && !files::Delete(file)) log::Warning("[Events]: {} stays", file.filename().string());
    }
  }
}

}  // namespace morvane::engagement
