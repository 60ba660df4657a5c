/*
 * Gives cells their markers from a pool and plays the clips on them. A marker is popped, dressed
 * in its mechanic's skin and left on the empty clip with idle queued; the level's show later hides
 * it and lets it pop up in its turn. Markers without a skeleton are passed over throughout.
 */
#include "mechanics/board/marker_show.h"
#include "puzzle/grid/letter_view.h"

#include "engine/rig/rig.h"
#include "engine/tween/tweens.h"
#include "mechanics/board/board_access.h"
#include "puzzle/grid/salver_words.h"
#include "puzzle/mechanics/animation_skeleton_view.h"
#include "puzzle/mechanics/base_mechanic_view.h"

namespace morvane::mechanics {
namespace {

constexpr float kBetweenMarkers = 0.07f;
// The rig is drawn 96 units wide; on a cell of full size the mark takes about two thirds of the tile.
constexpr float kMarkerScale = 0.62f;

Rig* RigOf(puzzle::BaseMechanicView& marker) {
  puzzle::AnimationSkeletonView* skeleton = marker.AnimationSkeletonView();
  return skeleton ? &skeleton->SkeletonGraphic() : nullptr;
}

}  // namespace

// The skin is kept as a view, so its text must outlive the mechanic, as string literals do.
MarkerMechanic::MarkerMechanic(std::string_view skin)
    : BaseMechanicWithPool({.rig = "cell_marker", .rigScale = kMarkerScale}), _skin(skin) {}

// The cell plays no part here, so every marker looks alike; a mechanic whose look depends on the
// cell overrides this and calls PopMarker with its own skin.
puzzle::BaseMechanicView* MarkerMechanic::GetBaseMechanicView(puzzle::LetterView& /*cell*/) {
  return &PopMarker(_skin);
}

puzzle::BaseMechanicView& MarkerMechanic::PopMarker(std::string_view skin) {
  puzzle::BaseMechanicView& marker = Pool().Pop();
  marker.ChangeSkin(skin);
  PlayThenIdle(marker, MarkerClip::Empty);
  return marker;
}

void PlayThenIdle(puzzle::BaseMechanicView& marker, std::string_view clip) {
  Rig* rig = RigOf(marker);
  if (!rig) return;
  rig->Play(clip);
  rig->Queue(MarkerClip::Idle, Rig::Repeat::Loop);
}

void ShowMarkers(puzzle::Mechanic mechanic, float time) {
  Views cells;
  std::ranges::copy_if(Grid().LetterViews(), std::back_inserter(cells),
                       [mechanic](const puzzle::LetterView* cell) { return cell->IndexTypeMechanic == mechanic; });
  // This also returns when no cell carries the mechanic, since the test holds for an empty list.
  // One closed carrier is enough to show them all, open ones included.
  if (std::ranges::all_of(cells, [](const puzzle::LetterView* cell) { return cell->IsSuccessLetter; })) return;
  for (puzzle::LetterView* cell : cells) {
    puzzle::BaseMechanicView* marker = cell->BaseMechanicView;
    if (!marker || !RigOf(*marker)) continue;
    Node& node = marker->GetNode();
    // Running tweens would go on changing the node and fight with the scale set below.
    tween::KillAll(node);
    // Hidden until its turn, so that the show grows it from nothing.
    node.SetScale(0);
    const Ref<puzzle::BaseMechanicView> ref = *marker;
    tween::After(node, time, [ref] {
      if (!ref) return;
      ref->GetNode().SetScale(1);
      PlayThenIdle(*ref, MarkerClip::Show);
    });
    // Skipped cells take no turn, so the rhythm has no gaps: from 0.3 the markers come at 0.3,
    // 0.37 and 0.44.
    time += kBetweenMarkers;
  }
}

}  // namespace morvane::mechanics
