#pragma once

#include <array>
#include <functional>

#include "dialogs/host/dialog.h"
#include "frame/localization/language.h"

namespace morvane {
class Label;
}

namespace morvane::puzzle {
class FlagView;
}

namespace morvane::ui {
class Button;
}

namespace morvane::dialogs {

// The six languages that are not in play, one row each. One pick per opening.
class LanguageDialog : public Dialog {
 public:
  // Told to close this window with its animation (false) or every window at once (true).
  using CloseWindows = std::function<void(bool atOnce)>;
  using ChangeLanguage = std::function<void(CloseWindows)>;

  static constexpr int kRows = static_cast<int>(frame::kLanguages.size()) - 1;

  void Set(ChangeLanguage changeLanguage);
  // The language of a row, which skips the one in play.
  static frame::Language LanguageOfRow(int row, frame::Language current);

 private:
  void Layout(ui::Window& window) override;
  void Show() override;
  void Clear() override;
  void OnClickLanguage(int row);
  void SetButtonsInteractable(bool interactable);

  std::array<Ref<ui::Button>, kRows> buttons;
  std::array<Ref<puzzle::FlagView>, kRows> flagViews;
  std::array<Ref<Label>, kRows> listTexts;

  ChangeLanguage _changeLanguage;
  bool _onClick = false;
};

void ShowLanguageDialog(LanguageDialog::ChangeLanguage changeLanguage);

}  // namespace morvane::dialogs
