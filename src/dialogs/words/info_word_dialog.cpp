/*
 * Fetches a page about a word, shows it as plain text and can lead on to the report window. The
 * start of showing sends the request, and the answer passes through OnPageFinished, which sets the
 * text and the window's height. The text fades in once both the page and the window's entrance are
 * done, in whichever order they come. The caller's finish runs when this window closes, unless the
 * player goes on to report the word, in which case it is handed to that window.
 */
#include "dialogs/words/info_word_dialog.h"

#include <algorithm>

#include "analytics/reports/dialog_reports.h"
#include "dialogs/host/dialog_controller.h"
#include "dialogs/messages/universal_dialog.h"
#include "dialogs/words/bad_word_dialog.h"
#include "dialogs/words/word_address.h"
#include "engine/io/http.h"
#include "engine/text/html_text.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/util/strings.h"
#include "engine/widgets/scroll_view.h"
#include "frame/loading/loading_progress.h"
#include "frame/storage/prefs.h"
#include "platform/services.h"
#include "presentation/audio/audio_manager.h"
#include "ui/button.h"
#include "ui/text.h"

namespace morvane::dialogs {
namespace {

using frame::Prefs;
using presentation::AudioManager;
using presentation::SoundType;

constexpr float kFadeSeconds = 0.3f;
// 4 << 20 is 4,194,304 bytes, or 4 MiB.
constexpr http::Limits kPageLimits{.seconds = 15, .bytes = 4 << 20};
constexpr std::string_view kBadWordTutorial = "BadWord";

}  // namespace

void ShowInfoWordDialog(std::string word, std::string place, Action finish, bool isIgnoreShowUniversalDialog,
                        bool isDisableTutorialGame) {
  if (http::IsReachable()) {
    Host().Open(&InfoWordDialog::ReInit, std::move(word), std::move(place), std::move(finish));
    if (isDisableTutorialGame) Prefs::Instance().SetIsTutorialInfoWordGameScreen(false);
  } else if (!isIgnoreShowUniversalDialog) {
    // The action calls back with the ignore flag true, so if the network is still out of reach,
    // finish runs instead of a second error window.
    Action retry = [word = std::move(word), place = std::move(place), finish = std::move(finish),
                    isDisableTutorialGame] { ShowInfoWordDialog(word, place, finish, true, isDisableTutorialGame); };
    ShowUniversalDialog(UniversalDialogTypesConfig::TypeDialog::ErrorDialog, 0, std::move(retry));
  } else {
    Call(finish);
  }
}

void InfoWordDialog::ReInit(std::string word, std::string place, Action finish) {
  _word = std::move(word);
  ui::SetText(*title, ui::Literal(strings::ToUpper(_word)));
  const bool isReported = Prefs::Instance().IsBadWord(_word);
  bandWordButton->SetText(isReported ? "comment_sent" : "complain_about_bad_word");
  // Off until the window is fully shown, and then turned on only for a word not reported yet.
  bandWordButton->SetInteractable(false);
  loading->SetActive(true);

  _finish = std::move(finish);
  _finishSubscription = EventCloseFinish.Subscribe(this, [this] { Call(std::exchange(_finish, nullptr)); });

  const std::string address = WordAddress(Prefs::Instance().CurrentLanguage(), _word, platform::Settings().wordInfoUrl);
  // The page's panel is shown while loading because the indicator goes with it. This also undoes
  // the smaller height that an earlier opening may have left.
  ShowPage(true);
  pageText->GetNode().SetAlpha(0);
  ui::SetText(*pageText, ui::Literal(""));
  webViewPanel->SetOffset(0);
  _isPageFinished = false;
  _isFadePending = true;
  _isShowFinished = false;

  EventShowStart.Subscribe(this, [this, address] {
    loadingProgress->StartLoadingProgress();
    LoadPage(address);
  });
  EventShowFinish.Subscribe(this, [this, isReported] {
    _isShowFinished = true;
    bandWordButton->SetInteractable(!isReported);
    TryFade();
  });
  analytics::InfoWordDialogReportEvent::Send(_word, place);
}

void InfoWordDialog::LoadPage(std::string address) {
  // Each request takes a new number, and an answer counts only while its number is the latest. If
  // request 1 is under way when Clear raises the count to 2, its answer is dropped.
  const int request = ++_request;
  http::Get(
      this, std::move(address),
      [this, request](const http::Response& response) {
        if (request != _request) return;
        // A failed response becomes an empty text, which OnPageFinished treats like a page without
        // readable text.
        std::string text = response.Ok() ? html::ReadableText(response.body) : std::string();
        OnPageFinished(std::move(text));
      },
      kPageLimits);
}

void InfoWordDialog::OnPageFinished(std::string text) {
  ShowPage(!text.empty());
  ui::SetText(*pageText, ui::Literal(text));
  // A short page gets a window no taller than it needs.
  if (!text.empty()) {
    // Measured after the text is set, and clamped so that a long page stops at kPageHeight and a
    // very short one at kUnavailableHeight.
    frame->SetHeight(std::clamp(pageText->PreferredHeight() + kPageChrome, kUnavailableHeight, kPageHeight));
  }
  _isPageFinished = true;
  TryFade();
}

void InfoWordDialog::ShowPage(bool hasPage) {
  frame->SetHeight(hasPage ? kPageHeight : kUnavailableHeight);
  pagePanel->SetActive(hasPage);
  unavailablePanel->SetActive(!hasPage);
}

void InfoWordDialog::TryFade() {
  // The exchange comes last, so the pending flag is used up only when the other two hold. If the
  // page comes first, that call stops at _isShowFinished, the call at the end of the entrance
  // passes, and a further one would find the flag false.
  if (!_isPageFinished || !_isShowFinished || !std::exchange(_isFadePending, false)) return;
  const auto stopLoading = [this] {
    loadingProgress->StopLoadingProgress(nullptr, true);
    loading->SetActive(false);
  };
  // Without a page there is nothing to fade in, and the indicator went with the page's panel.
  if (!pagePanel->IsActive()) return stopLoading();
  tween::Fade(pageText->GetNode(), 1, kFadeSeconds).OnComplete(this, stopLoading);
}

void InfoWordDialog::Show() {
  AudioManager::Play(SoundType::PopUpLanguage);
  Dialog::Show();
}

void InfoWordDialog::ShowBadWordDialog() {
  bandWordButton->SetInteractable(false);
  Prefs::Instance().SetActivityTutorialDialog(kBadWordTutorial, false);
  // The plain finish is taken off and the action moved into the new subscription, so it does not
  // run between the two windows.
  EventCloseFinish.Unsubscribe(_finishSubscription);
  // The namespace is spelled out because the bare name would find this method and not the free
  // function.
  EventCloseFinish.Subscribe(
      this, [word = _word, finish = std::exchange(_finish, nullptr)] { dialogs::ShowBadWordDialog(word, finish); });
  CloseByButton(SoundType::BSettings, false);
}

void InfoWordDialog::Clear() {
  // Makes an answer that is still under way out of date, so it cannot write into a cleared window.
  ++_request;
  loadingProgress->StopLoadingProgress(nullptr, true);
  // Ends a fade that is still running, so it does not go on changing the text's alpha into the
  // next opening.
  tween::KillAll(pageText->GetNode());
  Dialog::Clear();
}

}  // namespace morvane::dialogs
