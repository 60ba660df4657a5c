/*
 * Gives the base button the settings icon and a click action of its own.
 */
#pragma once

#include "puzzle/controls/base_button_view.h"

namespace morvane::puzzle {

class SettingsButtonView : public BaseButtonView {
 public:
  SettingsButtonView() : BaseButtonView("game/icon_settings") {}

  void OnClick() override;
};

}  // namespace morvane::puzzle
