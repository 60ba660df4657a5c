#include "puzzle/flow/level_result.h"

#include "frame/storage/game_settings.h"
#include "frame/world/countries.h"
#include "remote/config/remote_configs_manager.h"

namespace morvane::puzzle {
namespace {

using frame::Countries;
using frame::Town;

bool IsGrandCruise(const Town& town) { return town.TownTypeValue() == Town::TownType::GrandCruise; }

Town* TownOfTheCruise() { return Countries::Instance().Towns()[Countries::Instance().GetIndexGrandCruise()]; }

}  // namespace

LevelResult::LevelResult(Town& town, int countWords)
    : idCountry(town.CurrentCountry().Id()),
      currentLocalLevel(town.LocalCurrentLevel()),
      countLevel(town.CountLevel()),
      countWords(countWords),
      isLastLevel(town.LastLevel()),
      isLastTownInCountry(town.CurrentCountry().IsLastTown(town)),
      isGrandCruise(IsGrandCruise(town)),
      firstGameTown(isGrandCruise || town.FirstGame()),
      isFlyAir(isLastLevel && (isGrandCruise || isLastTownInCountry || remote::Config().MvFlightBetweenCities.Value())),
      lastTown(isGrandCruise ? TownOfTheCruise() : &town) {}

void LevelResult::NoteNextTown() {
  nextTown = &Countries::Instance().CurrentTown();
  isNextGrandCruise = IsGrandCruise(*nextTown);
  isChangeTownInGrandTour = isLastLevel && isLastTownInCountry && (isNextGrandCruise || isGrandCruise);
  if (isChangeTownInGrandTour) {
    nextTown = TownOfTheCruise();
    frame::GameSettings::Instance().LocaleData.TownGrandTourData.NewGenerateTown(idCountry);
  }
}

}  // namespace morvane::puzzle
