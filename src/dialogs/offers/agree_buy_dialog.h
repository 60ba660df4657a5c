#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "dialogs/host/dialog.h"
#include "dialogs/offers/agree_dialog_settings.h"

namespace morvane {
class Label;
}

namespace morvane::dialogs {

// Asks the player to confirm a spend of coins before anything is spent. The caller's settings give the question, the
// two answers and a picture; the caller does the spending when it hears yes.
class AgreeBuyDialog : public Dialog {
 public:
  // The pictures, by the index that the settings name.
  enum Picture { WaitingTime = 0, Star = 1, PictureCount };

  void ReInit(AgreeDialogSettings settings, std::optional<int64_t> value);
  void OnAgree();
  void OnReject();

 private:
  void Layout(ui::Window& window) override;
  void Clear() override;
  void SetImage(int index);
  void Answer(bool agreed);

  Ref<Label> consentText;
  Ref<Label> agreeBtnText;
  Ref<Label> rejectBtnText;
  std::array<Ref<Node>, PictureCount> images;

  std::function<void(bool)> _onClickAction;
  bool _isClicked = false;
};

// Opens the confirmation; `value` fills the {0} of the consent text.
void ShowAgreeBuyDialog(AgreeDialogSettings settings, std::optional<int64_t> value = std::nullopt);

}  // namespace morvane::dialogs
