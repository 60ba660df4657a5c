#include "puzzle/controls/board_with_rope.h"
#include "ui/box.h"

namespace morvane::puzzle {

void BoardWithRope::OnCreate() {
  constexpr TextStyle kChalk{.size = 27, .color = ui::Cream.light, .lineHeight = 1.1f};

  ui::Box sign(
      ui::Box(this).Image({.name = "Sign", .sprite = "game/sign", .at = ui::Top(-kDefaultY), .size = {590, 168}}));
  // Each rope shows only as far up as the ceiling that LateUpdate sets, as if it came from behind the top bar.
  for (const float x : {-130.f, 220.f}) {
    ui::Box rope = sign.Group({.name = "Rope", .at = ui::Top(28, x).Pivoted(0.5f, 0), .size = kRopeSize});
    rope.GetNode().SetClipsChildren(true);
    rope.Image({.name = "Cord", .sprite = "game/rope", .at = ui::Bottom(0).Pivoted(0.5f, 0), .size = kRopeSize});
    ropes.push_back(&rope.GetNode());
  }
  chef = &sign.Rig({.name = "Chef", .rig = "chef", .at = ui::BottomLeft(88, 35).Pivoted(0.5f, 0), .size = {0, 136}});
  bodyText = &sign.Label({.name = "Message", .style = kChalk, .at = ui::Fill({156, 30, 38, 41})});
  chilli = &sign.Image({.name = "Chilli", .sprite = "game/chilli", .at = ui::BottomRight(30, 36), .size = {76, 76}})
                .GetNode();
  panel = &sign.GetNode();
  panel->SetActive(false);
  // Over the bursts of the letters that open under it, such as those of the welcome back's gift.
  GetNode().SetSorting(SortingType::ParticleSystem, kSortingOverBursts);
}

}  // namespace morvane::puzzle
