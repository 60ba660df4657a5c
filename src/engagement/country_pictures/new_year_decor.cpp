/*
 * Shows or hides the seasonal dress according to NewYearState.
 */
#include "engagement/country_pictures/new_year_decor.h"

#include "engine/rig/rig.h"
#include "engine/scene/node.h"
#include "frame/world/new_year_state.h"

namespace morvane::engagement {

void NewYearDecor::OnEnable() { GetNode().SetAlpha(frame::NewYearState::Instance().IsActivity() ? 1.f : 0.f); }

// The season is read once, at creation; a later change needs a call to ChangeSkin.
void NewYearSkeletonElement::OnCreate() { ChangeSkin(frame::NewYearState::Instance().IsActivity() ? 1 : 0); }

void NewYearSkeletonElement::ChangeSkin(int index) {
  Rig* rig = GetNode().Get<Rig>();
  // An empty list must leave here, since the clamp below would get an upper bound of -1.
  if (!rig || skins.empty()) return;
  rig->SetSkin(skins[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(skins.size()) - 1))]);
}

}  // namespace morvane::engagement
