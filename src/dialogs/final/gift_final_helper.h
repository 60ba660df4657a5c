#pragma once

#include <memory>
#include <string>

#include "engine/core/action.h"
#include "engine/core/geometry.h"

namespace morvane::remote {
struct MvCountryGiftData;
}

namespace morvane::dialogs {

// Which gift a won level earns: a town's last level gives the town's gift, and the last level of a country's last town
// the country's gift, when the remote document has it on. The gift is drawn and stored as owed in the frame that
// stores the win, credited as the window is prepared, and its postcard pieces picked as its box shows; a game that
// ends on the way pays the rest at the next start.
class GiftFinalHelper {
 public:
  static constexpr int kItalyLevelIndex = 9;

  void ReInit(bool lastLevel, bool lastTown, int currentGlobalLevel);
  bool IsAvailableGift() const { return _isAvailableGift; }
  // Says which place the gift is drawn from.
  const std::string& GiftsPlace() const { return _giftsPlace; }

  // As the level is stored as won.
  void Owe() const;
  void ApplyGift();
  // A town's box flies out of its icon, at this place and width; a country's grows out of nothing.
  void Show(Vec2 giftPosition, float giftWidth, Action finishAnimation);

 private:
  std::string Place() const;

  std::shared_ptr<const remote::MvCountryGiftData> _mvCountryGiftData;
  std::string _giftsPlace;
  bool _isAvailableGift = false;
};

}  // namespace morvane::dialogs
