#pragma once

#include <string_view>
#include <vector>

#include "dialogs/host/dialog.h"
#include "ui/place.h"

namespace morvane {
class Label;
class ScrollView;
class Touchable;
}  // namespace morvane

namespace morvane::dialogs {
class BookVideoView;
}

namespace morvane::ui {
class Bar;
class Button;
}  // namespace morvane::ui

namespace morvane::mechanics {

struct BookWord;

// The book window: every word found lately, newest first, how many words the player has found in all, and the coins
// that the bonus words earn once there are enough of them. It pays at most once per opening.
class BookDialog : public dialogs::Dialog {
 public:
  // `isRepeat` when the book comes back from another window, which is not a new opening.
  void Set(bool isRepeat);

  // The check mark: pays and closes, when its switch is on and the bonus words are enough.
  void OnClickGetReward();
  // The video: pays the coins times the remote multiplier, and closes, once a video has been watched.
  void OnClickGetRewardRewarded();
  // A row's tap: the book makes way for the word's meaning, and comes back after it.
  void OnClickInfo(std::string word, int index);

  // The watch-a-video button, which its tutorial lifts.
  dialogs::BookVideoView& VideoView() const { return *bookVideoView; }

 private:
  void Layout(ui::Window& window) override;
  void Initialized() override;
  void Show() override;
  void Clear() override;

  void FillWords();
  void AddRow(const BookWord& word, int index);
  void SetEnableRows(bool enable);
  void ShowCounter();
  void PlaceButtons(bool isTake, bool isVideo);
  void OnClickGetRewardClose();
  void Reward(std::string_view place, bool isMulti, bool isClose);

  // The words reach down to the buttons, or, while neither shows, to the foot of the window.
  static constexpr ui::Margins kWordsMargins{24, 244, 24, 146};
  static constexpr float kWordsFootAlone = 24;

  // Set by the layout.
  Ref<Node> wordsPanel;
  Ref<Label> countWordsFoundText;
  Ref<Label> hintText;
  Ref<ui::Bar> bar;
  Ref<Node> successMark;
  Ref<ui::Button> takeButton;
  Ref<dialogs::BookVideoView> bookVideoView;
  Ref<ScrollView> scroll;
  Ref<Node> emptyText;

  std::vector<Node*> _rows;
  std::vector<Touchable*> _rowButtons;
  bool _isRepeat = false;
  bool _isRewardTaken = false;
  bool _payOnClose = false;
  bool _payOnCheckMark = false;
  int _threshold = 0;
  int _multiplier = 1;
};

void ShowBookDialog(bool isRepeat);

}  // namespace morvane::mechanics
