#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace morvane {
class Label;
}

namespace morvane::presentation {

// The number of a coin counter. It shows the balance whenever it changes, and counts up while coins fly to it.
class CoinsText : public Component {
 public:
  static constexpr int MaxCoinsBeforePlus = 9999999;

  explicit CoinsText(Label& label) : _label(label) {}

  // Shows the balance.
  void UpdateCoins();
  // Writes the label only when the number differs from the one it shows; beyond MaxCoinsBeforePlus it shows a "+".
  void UpdateCoins(int coins);
  // Counts from the number shown now to `finish`. A newer count replaces this one.
  Tween AnimationAccrual(int finish, float duration);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnBalanceChanged();

  Label& _label;
  int currentCoins = -1;
  // Counts that are made and not yet over, and the one that runs.
  std::vector<Tween> _accruals;
  Tween _running;
  // The balance was announced while a count ran: it shows once the count has landed.
  bool _refreshAfterAccrual = false;
};

}  // namespace morvane::presentation
