/*
 * Offers the languages other than the current one and applies the player's pick. Set matches the
 * rows to languages and keeps the buttons off until the window has finished showing. A click
 * stores the new language, reports it and hands the caller's callback a function that closes the
 * windows.
 */
#include "dialogs/account/language_dialog.h"

#include "analytics/reports/settings_tutorial_reports.h"
#include "analytics/reports/user_properties.h"
#include "dialogs/host/dialog_controller.h"
#include "frame/storage/prefs.h"
#include "presentation/audio/audio_manager.h"
#include "puzzle/controls/flag_view.h"
#include "ui/button.h"
#include "ui/text.h"

namespace morvane::dialogs {
namespace {

using frame::Language;
using presentation::AudioManager;
using presentation::SoundType;

}  // namespace

void ShowLanguageDialog(LanguageDialog::ChangeLanguage changeLanguage) {
  Host().Open(&LanguageDialog::Set, std::move(changeLanguage));
}

// Rows at or past the current language move up by one. If that is number 2, rows 0 and 1 give 0
// and 1, and row 2 gives 3. The enum's values must therefore match the positions in kLanguages.
Language LanguageDialog::LanguageOfRow(int row, Language current) {
  const int skipped = static_cast<int>(current);
  return frame::kLanguages.at(row < skipped ? row : row + 1);
}

void LanguageDialog::Set(ChangeLanguage changeLanguage) {
  _changeLanguage = std::move(changeLanguage);
  const Language current = frame::Prefs::Instance().CurrentLanguage();
  for (int row = 0; row < kRows; ++row) {
    const Language language = LanguageOfRow(row, current);
    flagViews[row]->Show(language);
    ui::SetText(*listTexts[row], "language_" + frame::ToString(language));
  }
  SetButtonsInteractable(false);
  EventShowFinish.Subscribe(this, [this] { SetButtonsInteractable(true); });
}

void LanguageDialog::Show() {
  AudioManager::Play(SoundType::PopUpLanguage);
  Dialog::Show();
}

void LanguageDialog::Clear() {
  Dialog::Clear();
  // Without this, the guard in OnClickLanguage would still be set at the next opening and swallow
  // its first pick.
  _onClick = false;
}

void LanguageDialog::SetButtonsInteractable(bool interactable) {
  for (const Ref<ui::Button>& button : buttons) button->SetInteractable(interactable);
}

void LanguageDialog::OnClickLanguage(int row) {
  // The first click finds false and leaves true behind; later ones find true and return.
  if (std::exchange(_onClick, true)) return;
  SetReactionPlayer(true);
  _activitySoundClose = false;
  AudioManager::Play(SoundType::BSelLanguage, true);

  frame::Prefs& prefs = frame::Prefs::Instance();
  // Read before the new language is stored, because the rows are numbered relative to the old one.
  // With 0 current, row 2 means 3; after storing 3 it would mean 2.
  const Language from = prefs.CurrentLanguage();
  const Language to = LanguageOfRow(row, from);
  prefs.SetCurrentLanguage(to);
  analytics::RupLangUserProperty::Send();
  analytics::SettingsChangeLangReportEvent::Send(from, to);
  if (!_changeLanguage) return;
  // The function passed on captures this dialog, so it must be called while the dialog still
  // exists.
  _changeLanguage([this](bool atOnce) {
    if (atOnce) {
      Host().CloseAllMoment();
    } else {
      CloseWhenIdle();
    }
  });
}

}  // namespace morvane::dialogs
