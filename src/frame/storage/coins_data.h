#pragma once

#include "engine/core/event.h"
#include "frame/storage/stored_property.h"

namespace morvane::analytics {
enum class ResourceType;
}

namespace morvane::frame {

// The coin balance. Every change is reported and starts a cloud save. A change without `isEventChangeHint` leaves the
// counters on screen as they are, for coins that are still flying there.
class CoinsData {
 public:
  // The first read grants the starting coins.
  int Amount() const;
  // Adds, or with a negative value spends. Whether the player can afford it is for the caller to check.
  void ChangeValue(analytics::ResourceType resourceType, int value, std::string_view itemId = {},
                   bool isEventChangeHint = true);
  void ReplaceValue(int money, bool isEventChangeHint);

  // All coins ever spent, and which milestones of that have been reported.
  STORED_PROPERTY(int, HintSpend, "_hintSpendKey", 0)
  bool CheckSpendSendEvent(std::string_view milestone) const;
  void SetSpendSendEvent(std::string_view milestone, bool sent);

  // Makes every coin counter on screen show the balance. Counters subscribe to UpdateCoinsEvent.
  static void EventChangeHint() { UpdateCoinsEvent().Raise(); }
  static Event<>& UpdateCoinsEvent();

 private:
  void SetHint(analytics::ResourceType resourceType, int allCoins, int change, bool isEventChangeHint,
               std::string_view itemId);
  void ChangeHintSpend(int change);
};

}  // namespace morvane::frame
