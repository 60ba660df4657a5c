#include "mechanics/book/book_dialog.h"

#include "analytics/reports/book_rank_pizza_reports.h"
#include "analytics/reports/resource_type.h"
#include "dialogs/host/dialog_controller.h"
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
constexpr TextStyle kLargeWord{.font = Font::Black, .size = 38, .color = ui::Ink, .align = Align::Left};

// In the current language's own way: "Nest", "Öl", "Ёж".
std::string TitleCase(std::string_view word) {
  std::u32string letters = strings::ToCodePoints(strings::ToLower(word));
  if (!letters.empty()) letters[0] = strings::ToUpper(letters[0]);
  return strings::ToUtf8(letters);
}

}  // namespace

void ShowBookDialog(bool isRepeat) { dialogs::Host().Open(&BookDialog::Set, isRepeat); }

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
  if (!isRepeat) analytics::OpenDialogDictionaryReportEvent::Send();
}

void BookDialog::Show() {
  AudioManager::Play(SoundType::PopUpExtraWord);
  Dialog::Show();
  scroll->SetOffset(0);
}

void BookDialog::AddRow(const BookWord& word, bool isLarge) {
  const float height = isLarge ? kLargeRowHeight : kSmallRowHeight;
  ui::Box row =
      ui::Box(scroll->Content()).Card({.name = word.IsBonus ? "BonusWord" : "Word", .size = {kRowWidth, height}});
  row.Label({.name = "Text",
             .text = ui::Literal(TitleCase(word.Value)),
             .style = isLarge ? kLargeWord : kSmallWord,
             .at = ui::Left(kRowWidth / 2 - 6).Sized(kRowWidth - 100, height - 12)});
  if (word.IsBonus) {
    const float star = isLarge ? 50 : 38;
    row.Image({.name = "Star", .sprite = "ui/star", .at = ui::Right(36), .size = {star, star}});
  }
  _rows.push_back(&row.GetNode());
}

void BookDialog::FillWords() {
  for (Node* row : _rows) row->Destroy();
  _rows.clear();
  const std::vector<BookWord>& words = BookManager::Instance().Words();
  for (size_t i = 0; i < words.size(); ++i) AddRow(words[i], i == 0);
  emptyText->SetActive(words.empty());
  // TODO(dialogs): a tap on a row opens ShowInfoWordDialog for its word from "dictionary_dialog", turns the payout on
  // closing off for this opening, reports DictionaryWordInfoReportEvent, and reopens the book with isRepeat true.
}

void BookDialog::ShowCounter() {
  const int count = std::max(BookManager::Instance().CountBonusWords(), 0);
  const bool isDue = count >= _threshold;
  bar->SetText(ui::Literal(isDue ? fmt::to_string(count) : fmt::format("{}/{}", count, _threshold)));
  bar->SetValue(_threshold > 0 ? std::min(1.f, static_cast<float>(count) / static_cast<float>(_threshold)) : 1.f);
  successMark->SetActive(isDue);
  takeButton->GetNode().SetActive(isDue && _payOnCheckMark);
  ui::SetText(*takeButton->label, ui::Text("book_take", count));
  ui::SetText(*hintText, isDue ? ui::Text("book_reward_due", count) : ui::Text("book_reward_hint", _threshold - count));
  // TODO(ads): while due, the rewarded video that multiplies the coins by _multiplier (RewardedBonusDialogDouble),
  // with the DictionaryDoubleReward tutorial once it has shown.
}

void BookDialog::OnClickGetReward() {
  analytics::ClickCoinsBonusWordRewardReportEvent::Send();
  if (_payOnCheckMark) Reward("coins_button", false, true);
}

void BookDialog::OnClickGetRewardClose() {
  if (_payOnClose) Reward("close_button", false, false);
}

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
  BookManager::Instance().ClearCountBonusWords();
  ShowCounter();
  if (isClose) CloseByButton(SoundType::BSettingsOther);
}

void BookDialog::Clear() {
  for (Node* row : _rows) row->Destroy();
  _rows.clear();
  Dialog::Clear();
}

}  // namespace morvane::mechanics
