#include "mechanics/board/marker_show.h"
#include "puzzle/grid/letter_view.h"

#include "engine/tween/tweens.h"
#include "mechanics/board/board_access.h"
#include "puzzle/grid/salver_words.h"
#include "puzzle/mechanics/base_mechanic_view.h"

namespace morvane::mechanics {
namespace {

constexpr float kBetweenMarkers = 0.07f;
constexpr float kShowSeconds = 0.35f;
constexpr float kBreath = 1.07f;
constexpr float kBreathSeconds = 0.9f;

}  // namespace

void PlayIdle(puzzle::BaseMechanicView& marker) {
  Node& node = marker.GetNode();
  tween::KillAll(node);
  node.SetScale(1);
  tween::Scale(node, kBreath, kBreathSeconds).SetEase(Ease::InOutSine).SetLoops(kForever, LoopType::Yoyo);
}

void ShowMarkers(puzzle::Mechanic mechanic, float time) {
  Views cells;
  std::ranges::copy_if(Grid().LetterViews(), std::back_inserter(cells),
                       [mechanic](const puzzle::LetterView* cell) { return cell->IndexTypeMechanic == mechanic; });
  if (std::ranges::all_of(cells, [](const puzzle::LetterView* cell) { return cell->IsSuccessLetter; })) return;
  for (puzzle::LetterView* cell : cells) {
    puzzle::BaseMechanicView* marker = cell->BaseMechanicView;
    if (!marker) continue;
    Node& node = marker->GetNode();
    tween::KillAll(node);
    node.SetScale(0);
    const Ref<puzzle::BaseMechanicView> ref = *marker;
    tween::Scale(node, 1, kShowSeconds).SetDelay(time).SetEase(Ease::OutBack).OnComplete([ref] {
      if (ref) PlayIdle(*ref);
    });
    time += kBetweenMarkers;
  }
}

}  // namespace morvane::mechanics
