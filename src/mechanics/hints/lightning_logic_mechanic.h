#pragma once

#include <functional>
#include <optional>

#include "engine/core/geometry.h"
#include "mechanics/board/board_access.h"
#include "puzzle/mechanics/base_mechanic.h"

namespace morvane::mechanics {

class HintLightningButtonView;

// The lightning: opens every closed cell of the most frequent letter, or a configured number of random cells.
class LightningLogicMechanic : public puzzle::BaseMechanic {
 public:
  explicit LightningLogicMechanic(HintLightningButtonView& button) : _button(button) {}

  void OpenLevel(frame::Town& town) override;
  // A tester's own count of the cells that a lightning of random cells opens, in place of the document's.
  static void SetCountOverride(std::function<std::optional<int>()> count);

  // From the button or a video; `from` is in world space.
  void Use(Views cells, std::optional<Vec2> from, bool isVideo, bool isDecreaseAmountOrCoins);
  // Opens a group of cells one after the other, starting at `timeStart`. A count of -1 takes every cell of the most
  // frequent letter. The opener uses it too.
  void UseSpecial(Views cells, std::optional<Vec2> from, float timeStart, float duration, int countOpenRandom,
                  bool isVideo);

  HintLightningButtonView& HintLightningButton() const { return _button; }

 private:
  HintLightningButtonView& _button;
};

}  // namespace morvane::mechanics
