/*
 * Maps a special town to the one it borrows its scenery from, and gives an ordinary town back
 * unchanged.
 */
#include "puzzle/flow/scenery_town.h"

#include "frame/storage/town_grand_tour_data.h"
#include "frame/world/countries.h"

namespace morvane::puzzle {

frame::Town& SceneryTown(frame::Town& town) {
  switch (town.TownTypeValue()) {
    // The last town is mapped again, in case it is itself a grand cruise.
    case frame::Town::TownType::DailyLevel: return SceneryTown(frame::Countries::Instance().GetLastTown());
    case frame::Town::TownType::GrandCruise: return frame::TownGrandTourData::GrandCruiseTown();
    case frame::Town::TownType::Usual: break;
  }
  return town;
}

}  // namespace morvane::puzzle
