#pragma once

#include <array>
#include <string>

#include "dialogs/host/dialog.h"

namespace morvane {
class Label;
}

namespace morvane::puzzle {
class FlagView;
}

namespace morvane::ui {
class Button;
}

namespace morvane::meta {

// Where the grand tour goes next: three towns of the countries already seen, one to a button. Closed without a choice,
// the tour goes to the first of them.
class ChoiceTownInGrandTourDialog : public dialogs::Dialog {
 public:
  static constexpr int kChoices = 3;

  void ReInit(Action closeAction);

 private:
  struct ChoiceTownView {
    Ref<ui::Button> button;
    Ref<puzzle::FlagView> flagView;
  };

  void Layout(ui::Window& window) override;
  void ReInitTexts();
  void OnClick(int index);
  void SetStateButtons(bool enable);

  std::array<ChoiceTownView, kChoices> choiceTownViews;
  Ref<Label> titleText;
  Ref<Label> bodyText;
  std::string _valueForEvent;
};

void ShowChoiceTownInGrandTourDialog(Action closeAction);

}  // namespace morvane::meta
