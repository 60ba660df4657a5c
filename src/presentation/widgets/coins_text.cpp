#include "presentation/widgets/coins_text.h"

#include <fmt/format.h>

#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "frame/storage/game_settings.h"

namespace morvane::presentation {
namespace {

int Balance() { return frame::GameSettings::Instance().LocaleData.CoinsData.Amount(); }

}  // namespace

void CoinsText::OnCreate() {
  frame::CoinsData::UpdateCoinsEvent().Subscribe(this, [this] { OnBalanceChanged(); });
}

void CoinsText::OnEnable() { UpdateCoins(); }

void CoinsText::OnBalanceChanged() {
  // Coins still on their way would show before they land: the count that brings them shows the balance when it ends.
  std::erase_if(_accruals, [](const Tween& accrual) { return !accrual.IsActive(); });
  if (_accruals.empty()) return UpdateCoins();
  _refreshAfterAccrual = true;
}

void CoinsText::UpdateCoins() { UpdateCoins(Balance()); }

void CoinsText::UpdateCoins(int coins) {
  if (currentCoins >= 0 && currentCoins == coins) return;
  currentCoins = coins;
  _label.SetText(coins > MaxCoinsBeforePlus ? fmt::format("{}+", MaxCoinsBeforePlus) : fmt::to_string(coins));
}

Tween CoinsText::AnimationAccrual(int finish, float duration) {
  // The count starts from whatever shows when it begins and takes over from one that still runs, so flights that
  // overlap count on from each other instead of jumping back.
  auto start = std::make_shared<int>(std::max(currentCoins, 0));
  const Tween count = tween::Value(this, 0, 1, duration, [this, start, finish](float share) {
    UpdateCoins(*start + static_cast<int>(static_cast<float>(finish - *start) * share));
  });
  _accruals.push_back(count);
  return count.SetEase(Ease::InOutQuad)
      .OnStart(this,
               [this, start, count] {
                 _running.Kill();
                 _running = count;
                 *start = std::max(currentCoins, 0);
               })
      .OnComplete(this, [this] {
        if (std::exchange(_refreshAfterAccrual, false)) UpdateCoins();
      });
}

}  // namespace morvane::presentation
