#pragma once

#include <map>
#include <optional>
#include <string>

#include "analytics/reports/resource_type.h"
#include "economy/gifts/gift.h"
#include "economy/gifts/gifts_place.h"
#include "economy/remuneration/box_skeleton_type.h"
#include "engine/core/action.h"
#include "engine/scene/component.h"

namespace morvane::economy {

// Hands out gifts, in two steps, so that one which is never shown is still received:
//
//   Remuneration().ApplyGift(GiftsPlace::WelcomeGift, ResourceType::DefaultDefaultGift);
//   Remuneration().Show(BoxSkeletonType::YellowGift, GiftsPlace::WelcomeGift, WhileAlive(this, [this] { Next(); }));
class RemunerationManager : public Component {
 public:
  // Credits the free part of the gift, or of one drawn for the place, and keeps the gift for Show.
  void ApplyGift(std::string_view giftsPlace, analytics::ResourceType resourceType,
                 std::optional<Gift> gift = std::nullopt);

  // Presents the gift kept for the place. Without one, `finishCallback` is called at once.
  void Show(BoxSkeletonType boxType, std::string_view giftsPlace, Action finishCallback,
            std::optional<BoxOrigin> origin = std::nullopt);

  // Whether a box is on screen.
  bool IsActivity() const { return false; }

 private:
  std::map<std::string, Gift, std::less<>> _cache;
};

// The main scene's.
RemunerationManager& Remuneration();

}  // namespace morvane::economy
