/*
 * Builds the daily bar with its three marks, pizza and count, and leaves it hidden until ReInit
 * shows it.
 */
#include "puzzle/controls/daily_level_progress.h"
#include "ui/box.h"

namespace morvane::puzzle {

void DailyLevelProgress::OnCreate() {
  ui::Box plate = ui::Box(this).Pill({.name = "Plate", .sprite = "game/badge", .at = ui::Fill()});
  bar = &plate.Bar({.at = ui::Center(20, 13), .size = {168, 22}});
  for (size_t i = 0; i < kStars; ++i) {
    // Uses the same positions as the fill, so the bar reaches the second mark, at 0.64, just as
    // its star is earned.
    ui::Box mark =
        ui::Box(bar).Group({.name = "Mark", .at = ui::At({kProgressPositions[i], 0.5f}, {0, 2}), .size = {38, 38}});
    // Stays visible under the star, so an unlit mark shows as empty.
    mark.Image({.name = "Socket", .sprite = "ui/star_empty", .at = ui::Fill()});
    stars[i] = &mark.Image({.name = "Star", .sprite = "ui/star", .at = ui::Fill()}).GetNode();
    amountPizzasTexts[i] =
        &mark.Label({.name = "Needed", .style = ui::Heading.Sized(19), .at = ui::Center(0, -28), .size = {44, 24}});
  }
  pizza =
      &plate.Image({.name = "Pizza", .sprite = "game/daily_pizza", .at = ui::Left(38, 5), .size = {54, 54}}).GetNode();
  allAmountText =
      &plate.Label({.name = "Found", .style = ui::Light.Sized(26), .at = ui::Left(52, -10), .size = {48, 34}});
  GetNode().SetActive(false);
}

}  // namespace morvane::puzzle
