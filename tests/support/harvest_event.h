#pragma once

#include <fmt/format.h>

#include "support/player.h"

namespace morvane::test {

// A player at level 64 on a day of the "harvest" weekly event, with three pieces of a South African postcard and
// four trains stored: the state that the stores of the events, the book and the trains are tried from.
inline void SetUpTheHarvest(Player& player, int wordsPerDay, int itemsPerDay) {
  player.SetPref("_firstLoading", false);
  player.SetPref("_currentLevelEn", 64);
  player.SetRemoteAsKept("MvWeeklyEvents",
                         Json::Parse(fmt::format(
                             R"({{"weekly_events_schedule": {{"friday": "harvest", "saturday": "harvest"}},
      "weekly_events_list": [{{"event_id": "harvest", "event_type": "CollectCellObjects", "event_repeatable": true,
      "words_per_day": {}, "items_per_day": {}, "extra_coins_for_item": 3,
      "event_progressbar": [{{"percent": 50, "gift_type": "event_first_gift"}},
                            {{"percent": 100, "gift_type": "event_final_gift"}}],
      "event_dialog_title": [{{"language": "En", "value": "Harvest"}}],
      "event_dialog_text": [{{"language": "En", "value": "Find the tomatoes!"}}],
      "event_item_header_image_url": "https://content.morvane.invalid/events/tomato_header.png",
      "event_item_cell_image_url": ["https://content.morvane.invalid/events/tomato_cell.png"],
      "event_dialog_image_url": "https://content.morvane.invalid/events/tomato_basket.png",
      "event_dialog_background_url": "https://content.morvane.invalid/events/tomato_garden.png"}}]}})",
                             wordsPerDay, itemsPerDay)));
  for (int piece = 0; piece < 3; ++piece) {
    player.SetPref(fmt::format("travel_south_africa_kruger_elephants_{}", piece), 1);
  }
  player.SetPref("ldb_collection_pictures_amount", 1);
  player.SetPref("available_trains", 4);
}

// Plays on until the event runs: a level in play, no window open, and the event's start window seen.
inline void PlayUntilTheHarvestRuns(Player& player) {
  player.PlayOnwardUntil("the event running", [&] {
    return player.State()["playing"].Bool() && player.Windows().empty() &&
           player.Pref("_isShowFinishEventDialogKeyWeeklyEventsState").Bool();
  });
}

}  // namespace morvane::test
