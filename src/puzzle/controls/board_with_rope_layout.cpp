#include "puzzle/controls/board_with_rope.h"
#include "ui/box.h"

namespace morvane::puzzle {

void BoardWithRope::OnCreate() {
  constexpr TextStyle kChalk{.size = 27, .color = ui::Cream.light, .lineHeight = 1.1f};

  ui::Box sign(
      ui::Box(this).Image({.name = "Sign", .sprite = "game/sign", .at = ui::Top(-kDefaultY), .size = {590, 168}}));
  for (const float x : {-130.f, 220.f}) {
    sign.Image({.name = "Rope", .sprite = "game/rope", .at = ui::Top(28, x).Pivoted(0.5f, 0)});
  }
  chef = &sign.Rig({.name = "Chef", .rig = "chef", .at = ui::BottomLeft(88, 35).Pivoted(0.5f, 0), .size = {0, 136}});
  bodyText = &sign.Label({.name = "Message", .style = kChalk, .at = ui::Fill({156, 30, 38, 41})});
  chilli = &sign.Image({.name = "Chilli", .sprite = "game/chilli", .at = ui::BottomRight(30, 36), .size = {76, 76}})
                .GetNode();
  panel = &sign.GetNode();
  panel->SetActive(false);
}

}  // namespace morvane::puzzle
