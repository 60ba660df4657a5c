/*
 * Fills the book window and pays coins for bonus words. Set copies the remote switches, threshold
 * and multiplier into fields, then builds the rows and the counter from BookManager. The take
 * button, a watched video and the closing of the window all end in Reward, which checks the count,
 * pays, clears it in BookManager and redraws the counter. Rows are created inert and wake when the
 * window has finished showing.
 */
#include "mechanics/book/book_dialog.h"

#include "analytics/reports/book_rank_pizza_reports.h"
#include "analytics/reports/resource_type.h"
#include "dialogs/gifts/book_video_view.h"
#include "dialogs/host/dialog_controller.h"
#include "dialogs/tutorials/tutorial_dialog.h"
#include "dialogs/tutorials/tutorial_setting.h"
#include "dialogs/words/info_word_dialog.h"
#include "economy/ads/ads_presenter.h"
#include "engine/input/touchable.h"
#include "engine/util/strings.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "mechanics/book/book_manager.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/vfx/vfx_manager.h"
#include "remote/config/remote_configs_manager.h"
#include "ui/box.h"

namespace morvane::mechanics {
namespace {

using presentation::AudioManager;
using presentation::SoundType;

constexpr float kRowWidth = 470;
constexpr float kSmallRowHeight = 62;
constexpr float kLargeRowHeight = 84;
constexpr TextStyle kSmallWord{.font = Font::ExtraBold, .size = 28, .color = ui::Ink, .align = Align::Left};
constexpr float kTwoButtonsWidth = 244;
constexpr float kTwoButtonsApart = 130;
constexpr std::string_view kCoinTag = "<voffset=0.085em><size=72%><sprite name=\"coin\"></size></voffset>";
constexpr TextStyle kLargeWord{.font = Font::Black, .size = 38, .color = ui::Ink, .align = Align::Left};

// In the current language's own way: "Nest", "Öl", "Ёж".
std::string TitleCase(std::string_view word) {
  // Works on code points rather than bytes, so a first letter of several bytes, such as "ö", is
  // raised whole. An empty word stays empty.
  std::u32string letters = strings::ToCodePoints(strings::ToLower(word));
  if (!letters.empty()) letters[0] = strings::ToUpper(letters[0]);
  return strings::ToUtf8(letters);
}

}  // namespace

void ShowBookDialog(bool isRepeat) { dialogs::Host().Open(&BookDialog::Set, isRepeat); }

void BookDialog::Initialized() {
  Dialog::Initialized();
  bookVideoView->OnClickEvent.Subscribe(this, [this] { OnClickGetRewardRewarded(); });
}

// The remote values must be read before ShowCounter, which uses the threshold, the multiplier and
// the check mark switch. Reading them afresh also restores `_payOnClose` after OnClickInfo has
// cleared it.
void BookDialog::Set(bool isRepeat) {
  _isRepeat = isRepeat;
  const auto& config = remote::Config();
  _payOnCheckMark = config.MvBonusGratuityIfCheckMarkClick.Value();
  _payOnClose = config.MvBonusGratuityIfDictionaryClose.Value();
  _threshold = config.MvMinBonusWordsForGratuity.Value();
  _multiplier = config.MvGratuityRewardedMultiplier.Value();
  _isRewardTaken = false;

  FillWords();
  ShowCounter();
  ui::SetText(*countWordsFoundText, ui::Text("book_dialog_body_header", frame::Prefs::Instance().CountFoundWords()));
  EventCloseStart.Subscribe(this, [this] { OnClickGetRewardClose(); });
  // The rows answer once the window has settled.
  EventShowFinish.Subscribe(this, [this] {
    SetEnableRows(true);
    if (bookVideoView->GetNode().IsActive() &&
        dialogs::IsPending(dialogs::TutorialTypeDialog::DictionaryDoubleReward)) {
      dialogs::ShowTutorialDialog(dialogs::TutorialTypeDialog::DictionaryDoubleReward);
    }
  });
  if (!isRepeat) analytics::OpenDialogDictionaryReportEvent::Send();
}

void BookDialog::Show() {
  AudioManager::Play(SoundType::PopUpExtraWord);
  Dialog::Show();
  scroll->SetOffset(0);
}

// The manager keeps the newest word first, so index 0 is the latest find and gets the large row.
void BookDialog::AddRow(const BookWord& word, int index) {
  const bool isLarge = index == 0;
  const float height = isLarge ? kLargeRowHeight : kSmallRowHeight;
  ui::Box row =
      ui::Box(scroll->Content()).Card({.name = word.IsBonus ? "BonusWord" : "Word", .size = {kRowWidth, height}});
  row.Label({.name = "Text",
             .text = ui::Literal(TitleCase(word.Value)),
             .style = isLarge ? kLargeWord : kSmallWord,
             .at = ui::Left(kRowWidth / 2 - 6).Sized(kRowWidth - 100, height - 12)});
  const float info = isLarge ? 40 : 32;
  row.Image({.name = "Info", .sprite = "ui/icon_info", .at = ui::Right(30), .size = {info, info}});
  if (word.IsBonus) {
    const float star = isLarge ? 50 : 38;
    row.Image({.name = "Star", .sprite = "ui/star", .at = ui::Right(36 + info), .size = {star, star}});
  }
  auto& button = row.GetNode().Add<Touchable>();
  button.SetInteractable(false);
  // The value is captured as a copy because `word` refers into the manager's list, which can
  // change while the row is still on screen.
  button.Click.Subscribe(this, [this, value = word.Value, index] { OnClickInfo(value, index); });
  _rows.push_back(&row.GetNode());
  _rowButtons.push_back(&button);
}

void BookDialog::SetEnableRows(bool enable) {
  for (Touchable* button : _rowButtons) button->SetInteractable(enable);
}

void BookDialog::FillWords() {
  // The old rows are destroyed before their pointers are dropped, and both lists are emptied
  // together, so SetEnableRows never reaches a button of a destroyed row.
  for (Node* row : _rows) row->Destroy();
  _rows.clear();
  _rowButtons.clear();
  const std::vector<BookWord>& words = BookManager::Instance().Words();
  for (size_t i = 0; i < words.size(); ++i) AddRow(words[i], static_cast<int>(i));
  emptyText->SetActive(words.empty());
}

void BookDialog::OnClickInfo(std::string word, int index) {
  // Rows are switched off first, so a second tap cannot subscribe another word window while this
  // one is closing.
  SetEnableRows(false);
  // Going to a word's meaning is no way of taking the coins.
  _payOnClose = false;
  EventCloseFinish.Subscribe(this, [word] {
    dialogs::ShowInfoWordDialog(word, "dictionary_dialog", [] { ShowBookDialog(true); }, false, false);
  });
  Close(false);
  analytics::DictionaryWordInfoReportEvent::Send(word, index + 1);
}

// With a threshold of 10, a count of 7 shows "7/10", a bar at 0.7 and a hint for the 3 still to
// find; a count of 12 shows "12" and a full bar. A negative stored count is shown as 0, and a
// threshold of 0 or less fills the bar without dividing.
void BookDialog::ShowCounter() {
  const int count = std::max(BookManager::Instance().CountBonusWords(), 0);
  const bool isDue = count >= _threshold;
  bar->SetText(ui::Literal(isDue ? fmt::to_string(count) : fmt::format("{}/{}", count, _threshold)));
  bar->SetValue(_threshold > 0 ? std::min(1.f, static_cast<float>(count) / static_cast<float>(_threshold)) : 1.f);
  successMark->SetActive(isDue);
  takeButton->GetNode().SetActive(isDue && _payOnCheckMark);
  ui::SetText(*takeButton->label, ui::Text("book_take", count));
  ui::SetText(*hintText, isDue ? ui::Text("book_reward_due", count) : ui::Text("book_reward_hint", _threshold - count));

  bookVideoView->GetNode().SetActive(isDue);
  PlaceButtons(isDue && _payOnCheckMark, isDue);
  if (isDue) {
    // For 10 words and a multiplier of 2 the button reads either the coin with "x2" or "20" with
    // the coin.
    const std::string text = remote::Config().MvRewardedMultiplierSign.Value()
                                 ? fmt::format("{} x{}", kCoinTag, _multiplier)
                                 : fmt::format("{}{}", count * _multiplier, kCoinTag);
    bookVideoView->ReInit(ui::Literal(text));
  }
}

// Side by side when both show, and otherwise the one in the middle.
void BookDialog::PlaceButtons(bool isTake, bool isVideo) {
  const bool both = isTake && isVideo;
  ui::Margins words = kWordsMargins;
  if (!isTake && !isVideo) words.bottom = kWordsFootAlone;
  wordsPanel->SetPlacement(ui::Fill(words));
  Node& take = takeButton->GetNode();
  Node& video = bookVideoView->GetNode();
  const float y = take.Position().y;
  // Narrowed, the take button keeps its text on one line and lets it shrink.
  TextStyle style = takeButton->label->Style();
  style.wrap = !both;
  takeButton->label->SetStyle(style);
  // The centres stand 260 apart and each button is 244 wide, which leaves a gap of 16 between
  // them.
  if (both) {
    take.SetWidth(kTwoButtonsWidth);
    take.SetPosition({-kTwoButtonsApart, y});
    video.SetPosition({kTwoButtonsApart, y});
  } else {
    take.SetWidth(ui::kPrimaryButtonSize.x);
    take.SetPosition({0, y});
    video.SetPosition({0, y});
  }
  // The video button takes over the take button's anchors, so that the same y puts both on one
  // line. The take button's own y is never changed, so repeated calls do not drift.
  video.SetPlacement(Placement{.anchorMin = take.GetPlacement().anchorMin,
                               .anchorMax = take.GetPlacement().anchorMax,
                               .position = video.Position()}
                         .Sized(both ? kTwoButtonsWidth : ui::kPrimaryButtonSize.x, ui::kPrimaryButtonSize.y));
}

void BookDialog::OnClickGetRewardRewarded() {
  AudioManager::Play(SoundType::BSettingsOther);
  economy::AdsPresenter* ads = economy::Presenter();
  const int count = BookManager::Instance().CountBonusWords();
  // The video ends some time after this method returns, so the callback is tied to the window's
  // life. A video that earned nothing pays nothing and sets the button playing again.
  const auto finish = WhileAlive(this, [this](bool earned) {
    if (!earned) return bookVideoView->Play();
    bookVideoView->Stop();
    Reward("rewarded", true, true);
  });
  if (ads && ads->Show(finish, economy::TypePlacement::RewardedBonusDialogDouble, 2 * count)) {
    bookVideoView->Pause();
  } else if (!ads) {
    finish(false);
  }
}

void BookDialog::OnClickGetReward() {
  analytics::ClickCoinsBonusWordRewardReportEvent::Send();
  if (_payOnCheckMark) Reward("coins_button", false, true);
}

// Runs at the start of a close, also one that follows a payment by button; `_isRewardTaken` then
// keeps Reward from paying twice.
void BookDialog::OnClickGetRewardClose() {
  bookVideoView->Stop();
  if (_payOnClose) Reward("close_button", false, false);
}

// Pays the plain count first and the video's extra as a separate entry: 10 words with a multiplier
// of 3 give 10 and then 20, reported as 30 in all. The flag is needed besides the count check,
// since with a threshold of 0 a cleared count would pass again.
void BookDialog::Reward(std::string_view place, bool isMulti, bool isClose) {
  const int count = BookManager::Instance().CountBonusWords();
  if (count < _threshold || _isRewardTaken) return;
  _isRewardTaken = true;
  frame::CoinsData& coins = frame::GameSettings::Instance().LocaleData.CoinsData;
  coins.ChangeValue(analytics::ResourceType::DictionaryBook, count);
  int paid = count;
  if (isMulti) {
    paid = count * _multiplier;
    coins.ChangeValue(analytics::ResourceType::DictionaryBookVideo, paid - count);
  }
  analytics::BonusWordsCoinsReceivedReportEvent::Send(place, paid);
  frame::Services().VfxManager().Play(presentation::VfxType::Coins, paid, bar->GetNode().WorldPosition(),
                                      presentation::FlySettingType::Dialog);
  // Comes after `paid` is worked out and before ShowCounter, which reads the count again and must
  // find it cleared.
  BookManager::Instance().ClearCountBonusWords();
  ShowCounter();
  // The closing path passes false here, because the window is already on its way out.
  if (isClose) CloseByButton(SoundType::BSettingsOther);
}

void BookDialog::Clear() {
  for (Node* row : _rows) row->Destroy();
  _rows.clear();
  _rowButtons.clear();
  Dialog::Clear();
}

}  // namespace morvane::mechanics
