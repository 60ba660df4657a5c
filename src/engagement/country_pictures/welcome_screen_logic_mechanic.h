#pragma once

#include "engine/core/action.h"
#include "puzzle/mechanics/base_mechanic.h"

namespace morvane::engagement {

class WelcomeScreenView;

// Decides, as a level starts, whether the player has just arrived in a new country, and then covers the game with
// that country's welcome until the player taps it.
class WelcomeScreenLogicMechanic : public puzzle::BaseMechanic {
 public:
  explicit WelcomeScreenLogicMechanic(WelcomeScreenView& view) : _welcomeScreenView(view) {}

  Task<> AwakeCall(frame::BreakerHelper& breaker) override;
  // Runs `callback` at once when there is nothing to show, and otherwise when the player taps the screen.
  void ShowScreenIfNeed(bool isDailyLevel, bool isGrandCruise, Action callback);

  WelcomeScreenView* View() const { return _welcomeScreenView ? &*_welcomeScreenView : nullptr; }

 private:
  Ref<WelcomeScreenView> _welcomeScreenView;
};

}  // namespace morvane::engagement
