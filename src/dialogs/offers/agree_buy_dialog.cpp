#include "dialogs/offers/agree_buy_dialog.h"

#include "dialogs/host/dialog_controller.h"
#include "engine/text/label.h"
#include "ui/text.h"

namespace morvane::dialogs {

void ShowAgreeBuyDialog(AgreeDialogSettings settings, std::optional<int64_t> value) {
  Host().Open(&AgreeBuyDialog::ReInit, std::move(settings), value);
}

void AgreeBuyDialog::ReInit(AgreeDialogSettings settings, std::optional<int64_t> value) {
  _onClickAction = std::move(settings.OnClickAction);
  if (settings.OnShowAction) EventShowFinish.Subscribe(this, std::move(settings.OnShowAction));
  ui::SetText(*consentText, value ? ui::Text(settings.ConsentText, *value) : ui::Text(settings.ConsentText));
  ui::SetText(*agreeBtnText, settings.AgreeBtnText);
  ui::SetText(*rejectBtnText, settings.RejectBtnText);
  SetImage(settings.ImageIndex);
  _isClicked = false;
}

void AgreeBuyDialog::SetImage(int index) {
  for (const Ref<Node>& image : images) image->SetActive(false);
  if (index >= 0 && index < static_cast<int>(images.size())) images[static_cast<size_t>(index)]->SetActive(true);
}

void AgreeBuyDialog::OnAgree() { Answer(true); }

void AgreeBuyDialog::OnReject() { Answer(false); }

void AgreeBuyDialog::Answer(bool agreed) {
  // One answer per opening: a second tap, or a tap while windows move, is dropped.
  if (Host().IsProcessing() || _isClicked) return;
  _isClicked = true;
  const auto onClickAction = std::exchange(_onClickAction, nullptr);
  Close(false);
  Call(onClickAction, agreed);
}

void AgreeBuyDialog::Clear() {
  Dialog::Clear();
  // Closed without an answer (the back key, or the order that it was about has gone): the caller hears nothing.
  _onClickAction = nullptr;
}

}  // namespace morvane::dialogs
