#include "engine/io/resources.h"

namespace morvane::frame {
namespace {

// Where the game's resource names lie under the assets folder.
const resources::Routes kRoutes{
    {"Levels/Countries", "levels/Countries", ".json"},
    {"Levels/UsualLevels/", "levels/usual/", ".jsonl", /*byLine=*/true},
    {"Levels/DailyLevels/", "levels/daily/", ".jsonl", /*byLine=*/true},
    {"FoundWords/", "levels/found_words/", ".txt"},
    {"Localized/", "text/", ".json"},
    {"RemoteConfigs/", "config/", ".json"},
    {"RemoteConfigs\\", "config/", ".json"},
};

}  // namespace
}  // namespace morvane::frame
