#pragma once

#include <optional>

#include "dialogs/offers/agree_dialog_settings.h"
#include "engine/core/action.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "presentation/audio/sound_type.h"

namespace morvane::analytics {
enum class ResourceType;
}

namespace morvane::ui {
class Button;
}

namespace morvane::presentation {

// A button that pays a price in coins: the coin above the price, grey while the player cannot afford it. A click
// spends the coins and then runs the caller's action, or, when a confirmation is asked for, opens that window with
// the price; then the button spends nothing itself, and the settings' answer does the rest (with SpendCoins).
class CoinsButtonView : public Component {
 public:
  static constexpr const char* CoinIconTmp = "<size=90%><sprite name=\"coin\"></size>";

  explicit CoinsButtonView(ui::Button& button) : _button(button) {}

  void ReInit(analytics::ResourceType resourceType, int priceInCoins, Action onSuccessBuy);
  void ReInitCost(int cost);
  // Call after ReInit, which forgets it.
  void SetAgreeDialog(bool isActive, std::optional<dialogs::AgreeDialogSettings> settings = std::nullopt,
                      SoundType onClickSound = SoundType::BCoinsBuy);
  void OnClick();
  void SpendCoins();
  void SetBlock(bool state) { isBlocked = state; }
  bool NotEnoughCoins() const;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  Task<> CheckAvailable();

  ui::Button& _button;
  TaskHandle _watch;
  analytics::ResourceType resourceType{};
  Action _paidClick;
  int priceInCoins = 0;
  bool isBlocked = false;
};

}  // namespace morvane::presentation
