#pragma once

#include "engine/core/action.h"
#include "puzzle/controls/base_button_view.h"
#include "puzzle/mechanics/base_mechanic.h"

namespace morvane::puzzle {
class Platter;
}

namespace morvane::mechanics {

// The shuffle button, from its level on. It takes no taps while the letters move.
class MixPlatterLettersButtonView : public puzzle::BaseButtonView {
 public:
  MixPlatterLettersButtonView() : BaseButtonView(std::string("hints/shuffle")) {}

  void ReInit(frame::Town& town) override;
  void OnClick() override;
  // The spin of the arrows when a shuffle is taken.
  void PlayClickAnimation();

 private:
  void OnCreate() override;

  bool _isMixing = false;
};

// Lays the pizza's letters out anew, at least one of them elsewhere.
class MixPlatterLettersLogicMechanic : public puzzle::BaseMechanic {
 public:
  MixPlatterLettersLogicMechanic(puzzle::Platter& platter, MixPlatterLettersButtonView& button)
      : _platter(platter), _button(button) {}

  void OpenLevel(frame::Town& town) override { _button.ReInit(town); }
  // `finish` runs when the letters have settled, or at once when play is off or a shuffle is running.
  void UseIfAvailable(Action finish);
  MixPlatterLettersButtonView& Button() const { return _button; }

 private:
  puzzle::Platter& _platter;
  MixPlatterLettersButtonView& _button;
};

}  // namespace morvane::mechanics
