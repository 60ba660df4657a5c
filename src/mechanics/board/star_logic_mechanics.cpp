/*
 * Runs two star mechanics on the marker rig. A star letter keeps its step as text in the cell's
 * value, and that one number decides its skin, its pay and whether it may jump again. When its
 * cell opens it pays, then either moves the same marker view to a new cell with the next step or
 * returns it to the pool. A star word has no steps: its cells are marked together, and each pays
 * and gives back its marker by itself.
 */
#include "mechanics/board/star_logic_mechanics.h"
#include "puzzle/grid/letter_view.h"

#include <array>
#include <charconv>

#include "analytics/reports/hint_reports.h"
#include "analytics/reports/resource_type.h"
#include "engine/rig/rig.h"
#include "engine/tween/tweens.h"
#include "engine/util/random.h"
#include "mechanics/board/board_access.h"
#include "mechanics/board/board_rules.h"
#include "mechanics/board/marker_show.h"
#include "puzzle/grid/salver_words.h"
#include "puzzle/mechanics/animation_skeleton_view.h"
#include "puzzle/state/level_state.h"
#include "remote/config/remote_configs_manager.h"

namespace morvane::mechanics {
namespace {

using puzzle::LetterView;
using puzzle::Mechanic;

// One skin of the marker rig per step; the star grows richer as it jumps.
constexpr std::array<std::string_view, 3> kStarSkins = {"star_letter", "star_letter_2", "star_letter_3"};

// A jump takes this long for each world unit.
constexpr float kSecondsPerUnit = 0.12f;
constexpr float kJumpHeight = 0.2f * kWorldUnit;

// The first carrier in grid order, whether open or closed, or null.
LetterView* FindCarrier(Mechanic mechanic) {
  for (LetterView* cell : Grid().LetterViews()) {
    if (cell->IndexTypeMechanic == mechanic) return cell;
  }
  return nullptr;
}

}  // namespace

StarLetterLogicMechanic::StarLetterLogicMechanic() : MarkerMechanic(kStarSkins[0]) {}

int StarLetterLogicMechanic::Step(const puzzle::Cell& cell) {
  int step = 0;
  const std::string& value = cell.MechanicValue;
  // The whole text must be a number: "2" gives 2, while "", "2x", "-1" and a number too large for
  // an int give 0.
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), step);
  return error == std::errc() && end == value.data() + value.size() && step >= 0 ? step : 0;
}

int StarLetterLogicMechanic::Steps() { return static_cast<int>(kStarSkins.size()); }

void StarLetterLogicMechanic::Apply() {
  if (FindCarrier(Mechanic::StarLetter)) return;
  if (puzzle::Cell* cell = BoardRules::StarLetterCell(AsCells(Grid().LetterViews()))) {
    cell->IndexTypeMechanic = Mechanic::StarLetter;
    // An empty value reads as step 0, so a new star starts with the first skin and the lowest
    // step.
    cell->MechanicValue.clear();
  }
}

void StarLetterLogicMechanic::ShowStartLevelAnimation() {
  ShowMarkers(Mechanic::StarLetter, StarWordLogicMechanic::kShowTime);
}

puzzle::BaseMechanicView* StarLetterLogicMechanic::GetBaseMechanicView(LetterView& cell) {
  // A value beyond the last look is held to it and written back, so "7" becomes "2". Without this
  // the skin lookup would run past the array.
  const int step = std::min(Step(cell), Steps() - 1);
  cell.MechanicValue = std::to_string(step);
  return &PopMarker(kStarSkins[step]);
}

int StarLetterLogicMechanic::FlyMoney(const LetterView& cell) {
  // At a price of 5 and an increment of 3, the three steps pay 5, 8 and 11.
  const int coins = remote::Config().MvStarLetterLetterPrice.Value() +
                    Step(cell) * remote::Config().MvStarLetterIncrementGratuity.Value();
  analytics::StarLetterFoundReportEvent::Send(1);
  // The namespace is needed, since the member of the same name hides the free function.
  mechanics::FlyMoney(cell.GetNode().WorldPosition(), coins, analytics::ResourceType::MechanicsStarLetter);
  return coins;
}

void StarLetterLogicMechanic::UseCell(LetterView& cell, puzzle::BaseMechanicView& view) {
  // Paid before the jump, because the jump clears the mechanic of this cell, and the pay depends
  // on the step written there.
  FlyMoney(cell);
  // After a jump the view belongs to the new cell, so it goes back to the pool just when the star
  // stays.
  if (!IsNextPosition(cell, view)) view.ReturnInPool();
}

bool StarLetterLogicMechanic::IsNextPosition(LetterView& cell, puzzle::BaseMechanicView& view) {
  const int step = Step(cell);
  puzzle::Cell* target = BoardRules::StarLetterTarget(AsCells(Grid().LetterViews()), cell, step, Steps(),
                                                      *Level().LevelDescription, Random::Shared());
  // With three looks a star jumps from step 0 to 1 and from 1 to 2; at step 2 it ends, whatever
  // target was found.
  if (!target || step + 1 >= Steps()) return false;
  // The cast holds because the cells handed to the rules are the grid's own letter views.
  AnimationJump(cell, static_cast<LetterView&>(*target), view, step + 1);
  return true;
}

void StarLetterLogicMechanic::AnimationJump(LetterView& from, LetterView& to, puzzle::BaseMechanicView& view,
                                            int step) {
  _sequence.Kill();
  Node& node = view.GetNode();
  // Read before the view is handed to its new cell and set again after, so the jump starts where
  // the player last saw the star.
  const Vec2 start = node.WorldPosition();
  from.ClearMechanic();
  to.IndexTypeMechanic = Mechanic::StarLetter;
  to.MechanicValue = std::to_string(step);
  // The target gives up its own marker first, so that it doesn't end up with two.
  to.ReturnMechanicPool(false);
  to.ReInitBaseMechanicView(view, false);
  node.SetWorldPosition(start);
  view.ChangeSkin(kStarSkins[step]);
  // The move is complete in the data before the animation starts, so a level restored in mid-jump
  // has the star on its new cell.
  Level().Save();

  tween::KillAll(node);
  const Vec2 end = to.GetNode().WorldPosition();
  // Farther jumps take longer: three world units take 0.36 seconds. The flight itself waits for
  // the whole up clip.
  const float seconds = glm::distance(start, end) / kWorldUnit * kSecondsPerUnit;
  auto& rig = view.AnimationSkeletonView()->SkeletonGraphic();
  rig.Play(MarkerClip::Up);
  const Ref<puzzle::BaseMechanicView> ref = view;
  _sequence = Timeline(this)
                  .Insert(rig.ClipLength(MarkerClip::Up),
                          tween::Jump(node, end, kJumpHeight, 1, seconds).SetEase(Ease::InOutQuad))
                  .AppendCallback([ref] {
                    if (ref) PlayThenIdle(*ref, MarkerClip::Down);
                  });
}

StarWordLogicMechanic::StarWordLogicMechanic() : MarkerMechanic("star_word") {}

bool StarWordLogicMechanic::Generate(bool isStartLevel) {
  // False leaves the board as it was, and callers use that to skip the show and the save.
  return BoardRules::MarkStarWord(AsCells(Grid().LetterViews()), *Level().LevelDescription, isStartLevel);
}

void StarWordLogicMechanic::ShowAnimationMechanic(float time) { ShowMarkers(Mechanic::StarWord, time); }

void StarWordLogicMechanic::UseCell(LetterView& cell, puzzle::BaseMechanicView& view) {
  // The price is for one cell, so a word of five at a price of 10 brings 50 in five payments, each
  // with its own report.
  const int coins = remote::Config().MvStarWordLetterPrice.Value();
  mechanics::FlyMoney(cell.GetNode().WorldPosition(), coins, analytics::ResourceType::MechanicsStarWord);
  analytics::StarWordFoundReportEvent::Send(coins);
  view.ReturnInPool();
}

}  // namespace morvane::mechanics
