#pragma once

#include "dialogs/host/dialog.h"
#include "dialogs/messages/universal_dialog_types.h"
#include "ui/place.h"

namespace morvane {
class Label;
}

namespace morvane::ui {
class Button;
}

namespace morvane::dialogs {

class BallsView;

// The one message window: a title, a text that often names an amount of coins, and up to two buttons. The coins that
// it names fly to the counter as it closes, however it is closed. The close action runs only when neither button did.
class UniversalDialog : public Dialog {
 public:
  using TypeDialog = UniversalDialogTypesConfig::TypeDialog;

  void Set(TypeDialog type, int countMoney, Action finish, Action oneButtonAction, Action twoButtonAction,
           Action closeButtonAction);

 private:
  // Around the body text; the bonus-word strip, when it shows, adds its height below.
  static constexpr ui::Margins kBodyMargins{16, 24, 16, 150};

  void Layout(ui::Window& window) override;
  void SubscribeWhileOpen() override;
  void Show() override;

  void SetTextButton(std::string_view key, int index);
  void FitHeight();
  // The count of bonus words that pays, as the remote values have it now.
  void RefreshFoundBonusWord();
  void OnClickButtonOne();
  void OnClickButtonTwo();
  void OnClick();
  void OnClickClose();

  Ref<Node> frame;
  Ref<Label> titleText;
  Ref<Label> bodyText;
  Ref<Node> foundBonusWordView;
  Ref<Label> foundBonusWordText;
  std::array<Ref<ui::Button>, 2> buttons;
  Ref<BallsView> ballsView;

  Action _oneButtonAction;
  Action _twoButtonAction;
  Action _closeButtonAction;
};

void ShowUniversalDialog(UniversalDialogTypesConfig::TypeDialog typeAddMoney, int countMoney, Action finish = {},
                         Action oneButtonAction = {}, Action twoButtonAction = {}, Action closeButtonAction = {});

}  // namespace morvane::dialogs
