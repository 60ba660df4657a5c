#pragma once

#include <array>
#include <optional>

#include "economy/piggy_bank/piggy_bank_logic_mechanic.h"
#include "economy/piggy_bank/piggy_bank_settings_data.h"
#include "engine/core/geometry.h"
#include "engine/tween/tween.h"

namespace morvane {
class Label;
}

namespace morvane::economy {

class PiggyBankSkeletonView;

// What an opening shows: the piggy bank that was opened, the one that follows it, if any, and the coins it paid.
struct PiggyBankOpening {
  PiggyBankProgressElement oldStep;
  std::optional<PiggyBankProgressElement> newStep;
  int coins = 0;
};

// The opening over everything: the piggy rises from where it was, its coins spill out to the counter, it takes on the
// look of the next step when that changes, and it goes back. While it plays the effects count as busy.
class PiggyBankView : public Component {
 public:
  void OpenPiggyBank(PiggyBankOpening opening, OpenPiggyBankSetting setting);
  // "120/300".
  void UpdateText(int coins, int maxCoins);
  bool IsActivity() const { return _isActivity; }

  // Set by the layout.
  Ref<Node> piggyBankElementsRectTransform;
  Ref<PiggyBankSkeletonView> piggyBankSkeletonView;
  Ref<Node> progressCanvasGroup;
  Ref<Label> progressText;
  Ref<Node> rayCanvasGroup;
  Vec2 centerPosition{0, 120};
  float centerScale = 1.5f;
  // From the piggy's place: where the coins appear, and where they are shown before they fly.
  std::array<Vec2, 2> startShowPositions{{{0, 40}, {0, 150}}};

 private:
  void OnCreate() override;
  void OnDestroy() override { _sequence.Kill(); }
  void Play(const PiggyBankOpening& opening, const OpenPiggyBankSetting& setting);
  void ChangeStep(Timeline& sequence, float at, const PiggyBankOpening& opening);
  void Finish();
  void LiftCounters(bool lift);

  Tween _sequence;
  bool _isActivity = false;
};

}  // namespace morvane::economy
