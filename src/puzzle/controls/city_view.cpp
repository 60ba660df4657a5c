#include "puzzle/controls/city_view.h"

#include "frame/registry/manager_singletons.h"
#include "puzzle/controls/flag_view.h"
#include "puzzle/flow/game_controller.h"
#include "puzzle/state/level_state.h"
#include "ui/box.h"

namespace morvane::puzzle {

void CityView::OnCreate() {
  constexpr int kWaves = 3;
  ui::Box badge = ui::Box(this).Pill({.name = "Plate", .sprite = "game/badge", .at = ui::Fill()});
  flagView = &badge.Add<FlagView>({.name = "Flag", .at = ui::Left(43, 6), .size = {48, 46}}, kWaves);
  // The grand tour's mark sits on the flag's lower corner, short of the labels beside it.
  grandTour =
      &badge.Image({.name = "GrandTour", .sprite = "game/grand_tour", .at = ui::Left(55, -10), .size = {26, 26}})
           .GetNode();
  TextStyle town = ui::Caption.Sized(21);
  town.wrap = false;
  // The longest town names, in French, shrink further to keep to the badge.
  town.minSize = 15;
  townNameText = &badge.Label({.name = "Town", .style = town, .at = ui::Fill({68, 9, 16, 43})});
  levelText = &badge.Label({.name = "Level", .style = ui::Heading.Sized(26), .at = ui::Fill({68, 32, 16, 16})});
  // The badge of the town is the way to the map.
  GetNode().Add<Touchable>().Click.Subscribe(this, [] {
    if (frame::Services().GameController().IsNotBlockWithNotProcessingScreen()) {
      frame::Services().GameController().ShowMapOnClick();
    }
  });
}

void CityView::ReInit(const LevelState& levelState, bool isGrandTour, bool isShown) {
  GetNode().SetActive(isShown);
  if (!isShown) return;
  flagView->ShowAndPlayIdle(levelState.IndexFlag);
  grandTour->SetActive(isGrandTour);
  ui::SetText(*townNameText, ui::Literal(levelState.TownName));
  ui::SetText(*levelText, {"game_level_number", levelState.CurrentLevel + 1});
}

}  // namespace morvane::puzzle
