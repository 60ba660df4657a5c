#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "analytics/reports/resource_type.h"
#include "economy/boxes/box_product.h"
#include "economy/gifts/gift.h"
#include "economy/gifts/gifts_place.h"
#include "economy/remuneration/box_skeleton_type.h"
#include "engine/core/action.h"
#include "engine/scene/component.h"

namespace morvane::economy {

namespace remuneration {
class RemunerationView;
}

// Hands out gifts, in two steps, so that one which is never shown is still received:
//
//   Remuneration().ApplyGift(GiftsPlace::WelcomeGift, ResourceType::DefaultDefaultGift);
//   Remuneration().Show(BoxSkeletonType::YellowGift, GiftsPlace::WelcomeGift, WhileAlive(this, [this] { Next(); }));
//
// The box comes up, opens by a tap or by itself, and its prizes fly to the counters. Locked prizes wear a chain that a
// video, or the gift's product, breaks; unpaid, they go back into the box.
class RemunerationManager : public Component {
 public:
  // What a place's gift is made of: the gift as shown, and its free and its locked goods.
  struct Entry {
    Gift gift;
    BoxProduct freeBox;
    BoxProduct lockedBox;
  };

  // Credits the free part of the gift, or of one drawn for the place, and keeps the gift for Show. A gift owed for the
  // place is taken rather than a new one drawn, and is not credited twice.
  void ApplyGift(std::string_view giftsPlace, analytics::ResourceType resourceType,
                 std::optional<Gift> gift = std::nullopt);

  // Draws the place's gift and stores it as owed, before anything is credited, for a gift that is earned a while
  // before its box can show: the town's, as its last level is won. ApplyGift and Show for the place then settle it;
  // should the game end first, ShowOwed pays it at the next start.
  void Owe(std::string_view giftsPlace, analytics::ResourceType resourceType, BoxSkeletonType boxType);
  // Presents the gift that an earlier run owed and did not get to show, crediting what it had not, and then calls
  // `finish`; calls it at once when nothing is owed.
  void ShowOwed(Action finish);

  // Presents the gift kept for the place. Without one, `finishCallback` is called at once. From an origin the box
  // starts there and flies to the middle. With `idCollection` the gift's postcard pieces come from that collection.
  void Show(BoxSkeletonType boxType, std::string_view giftsPlace, Action finishCallback,
            std::optional<BoxOrigin> origin = std::nullopt, std::string_view idCollection = {});

  // Whether a box is on screen.
  bool IsActivity() const;

  void OnClickGetButton() { Hide(); }
  void OnClickGetBackgroundButton() { Hide(); }
  // The locked part has been credited.
  void OnClickGetPaymentButton();
  void SendShowGiftReportEvent();

  // For tests: the entry kept for a place, if any.
  const Entry* Kept(std::string_view giftsPlace) const;

 private:
  void OnCreate() override;
  void Hide();
  void LiftCounters();
  void LowerCounters();
  void AfterFlight();

  std::map<std::string, Entry, std::less<>> _cache;
  Ref<remuneration::RemunerationView> remunerationView;
  std::optional<Entry> _shown;
  std::string _shownPlace;
  Action _finishCallback;
  bool _chainsBroken = false;
  bool _isHiding = false;
};

// The main scene's.
RemunerationManager& Remuneration();

}  // namespace morvane::economy
