#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engagement/events/weekly_events_documents.h"
#include "engine/core/object.h"
#include "engine/gfx/sprite.h"
#include "engine/io/files.h"
#include "remote/config/feature_document.h"

namespace morvane::engagement {

extern const remote::FeatureDocument<MvWeeklyEventsData> kWeeklyEvents;
extern const remote::FeatureDocument<MvAllEventsGlobalParamsData> kAllEventsGlobalParams;

// The events' pictures: a folder of the player's data for each event, named by its id, and what is in memory of them.
class EventsSpriteCache : public Object {
 public:
  static EventsSpriteCache& Instance();

  static files::Path PathFolderParent();
  // Where the event's picture is stored; nothing when its id or its file name is refused.
  static std::optional<files::Path> FileOf(std::string_view eventId, const EventPicture& picture);
  // Every picture of the event is stored. One that cannot be stored never is.
  static bool IsLoadedSprites(const WeeklyEventsListItem& item);

  // Downloads, one after another, the pictures of these events that are not stored yet, each address once.
  void LoadSprite(const std::vector<const WeeklyEventsListItem*>& items);
  // The picture's sprite once its file is there, kept by the file's whole path while no other event's is asked for.
  std::optional<Sprite> GetSprite(std::string_view eventId, const EventPicture& picture);

  // Keeps in the events' folder only the folders of the scheduled events and of the running one, and in each only the
  // files of that event's pictures.
  static void ClearNotUseSprites(const MvWeeklyEventsData& document, const WeeklyEventsListItem* current);

 private:
  std::map<files::Path, Sprite> _cache;
  // The files being fetched.
  std::set<files::Path> _loading;
};

}  // namespace morvane::engagement
