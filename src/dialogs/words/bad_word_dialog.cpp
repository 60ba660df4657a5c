/*
 * Fills and runs the word report window. ReInit empties the form and ties the caller's action to
 * the close, SwitchToggle records a reason, and ComplaintAboutBadWord sends the report, stores the
 * word and closes. The action has one owner at a time: EventFinish runs it on a plain close, while
 * a sent report passes it on to the thanks window.
 */
#include "dialogs/words/bad_word_dialog.h"

#include "analytics/reports/dialog_reports.h"
#include "dialogs/host/dialog_controller.h"
#include "dialogs/words/thanks_for_the_help_dialog.h"
#include "engine/text/label.h"
#include "engine/util/strings.h"
#include "frame/storage/prefs.h"
#include "presentation/audio/audio_manager.h"
#include "ui/button.h"
#include "ui/text.h"
#include "ui/widgets.h"

namespace morvane::dialogs {

using presentation::AudioManager;
using presentation::SoundType;

void ShowBadWordDialog(std::string word, Action finish) {
  Host().Open(&BadWordDialog::ReInit, std::move(word), std::move(finish));
}

void BadWordDialog::ReInit(std::string word, Action closeAction) {
  if (!word.empty()) {
    // An empty word skips this block, so the title and _word keep what they had. The title must
    // read the word before the next line moves it away.
    ui::SetText(*title, ui::Literal(strings::ToUpper(word)));
    _word = std::move(word);
  }
  commentField->SetValue("");
  for (const Ref<Node>& mark : togglesImg) mark->SetActive(false);
  _closeAction = std::move(closeAction);
  _finishSubscription = EventCloseFinish.Subscribe(this, [this] { EventFinish(); });
  // With no reason ticked the last one counts: four types give index 3, "other".
  _complaintTypeIndex = static_cast<int>(kBadWordTypes.size()) - 1;
  complaintButton->SetInteractable(false);
}

void BadWordDialog::Show() {
  AudioManager::Play(SoundType::PopUpLanguage);
  Dialog::Show();
  complaintButton->SetInteractable(true);
}

void BadWordDialog::SwitchToggle(int typeIndex) {
  for (const Ref<Node>& mark : togglesImg) mark->SetActive(false);
  togglesImg[static_cast<size_t>(typeIndex)]->SetActive(true);
  _complaintTypeIndex = typeIndex;
  AudioManager::Play(SoundType::SfxProgressBarClick);
}

void BadWordDialog::ComplaintAboutBadWord() {
  // Off before anything is sent, so that a second press cannot report twice.
  complaintButton->SetInteractable(false);
  EventCloseFinish.Unsubscribe(_finishSubscription);
  // The exchange leaves _closeAction null, so the caller's action waits for the thanks window
  // instead of running at this close.
  EventCloseFinish.Subscribe(
      this, [closeAction = std::exchange(_closeAction, nullptr)] { ShowThanksForTheHelpDialog(closeAction); });
  analytics::BadWordMessageReportEvent::Send(_word, kBadWordTypes.at(static_cast<size_t>(_complaintTypeIndex)),
                                             commentField->Value());
  frame::Prefs::Instance().SetBadWord(_word);
  CloseByButton(SoundType::BSettings);
}

void BadWordDialog::EventFinish() { Call(std::exchange(_closeAction, nullptr)); }

}  // namespace morvane::dialogs
