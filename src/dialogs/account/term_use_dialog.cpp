/*
 * Holds the loading back until the player accepts the terms. ReInit takes the callback that starts
 * the loading and presets the toggle, the toggle decides whether the button can be pressed, and
 * pressing it hides the window and then runs the callback.
 */
#include "dialogs/account/term_use_dialog.h"

#include "analytics/reports/settings_tutorial_reports.h"
#include "dialogs/account/legal_page_view.h"
#include "engine/tween/tweens.h"
#include "ui/button.h"
#include "ui/widgets.h"

namespace morvane::dialogs {
namespace {

using analytics::TermsUseClickUrl;

constexpr float kHideSeconds = 0.3f;

}  // namespace

void TermUseDialog::OnCreate() { Layout(); }

void TermUseDialog::ReInit(Action startLoadScene) {
  _startLoadScene = std::move(startLoadScene);
  toggle->SetOn(true);
  SetStateButton(true);
  // Raised after the toggle's preset, so that on the first call the preset is not reported as the
  // player's own choice.
  _isChangeToggleSendAnalyticsActivity = true;
  analytics::TermsUseOpenDialogReportEvent::Send();
}

void TermUseDialog::SetStateButton(bool isActivity) {
  button->SetInteractable(isActivity);
  button->SetGrey(!isActivity);
}

void TermUseDialog::OnValueChangedToggle(bool state) {
  SetStateButton(state);
  if (_isChangeToggleSendAnalyticsActivity) analytics::TermsUseAgreeReportEvent::Send(state);
}

void TermUseDialog::OnClickUrl(int index) {
  const bool isTerms = index == 0;
  page->Open(isTerms ? LegalPageView::Page::Terms : LegalPageView::Page::Privacy);
  analytics::TermsUseClickUrlReportEvent::Send(isTerms ? TermsUseClickUrl::TermsUse : TermsUseClickUrl::PrivacyPolicy);
}

void TermUseDialog::OnClickApply() {
  if (_hide.IsActive()) return;
  button->SetInteractable(false);
  analytics::TermsUseAcceptReportEvent::Send();
  // Both fades are joined to the move, so all three share the same 0.3 seconds and the callback
  // follows them; _hide stays active meanwhile and turns a second press away.
  _hide = Timeline(this)
              .Append(tween::MoveY(panel, -background->Height(), kHideSeconds).SetEase(Ease::InCubic))
              .Join(tween::Fade(background, 0, kHideSeconds).SetEase(Ease::InCubic))
              .Join(tween::Fade(panel, 0, kHideSeconds).SetEase(Ease::InCubic))
              .AppendCallback([this] {
                GetNode().SetActive(false);
                if (Action start = std::exchange(_startLoadScene, {})) start();
              });
}

}  // namespace morvane::dialogs
