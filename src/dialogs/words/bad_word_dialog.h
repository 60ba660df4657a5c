#pragma once

#include <array>
#include <string>

#include "dialogs/host/dialog.h"

namespace morvane {
class Label;
}

namespace morvane::ui {
class Button;
class TextField;
}  // namespace morvane::ui

namespace morvane::dialogs {

// Lets the player report a word, with a reason and a comment if they like. A sent report is remembered and followed
// by the chef's thanks; the caller's finish runs when the last window of the two closes.
class BadWordDialog : public Dialog {
 public:
  // What is sent for each reason, in the order shown.
  static constexpr std::array<std::string_view, 4> kBadWordTypes{"not_a_word", "offensive", "misspelled", "other"};

  void ReInit(std::string word, Action closeAction);

 private:
  void Layout(ui::Window& window) override;
  void Show() override;

  void SwitchToggle(int typeIndex);
  void ComplaintAboutBadWord();
  void EventFinish();

  Ref<Label> title;
  Ref<ui::TextField> commentField;
  std::array<Ref<Node>, kBadWordTypes.size()> togglesImg;
  Ref<ui::Button> complaintButton;

  std::string _word;
  Action _closeAction;
  Subscription _finishSubscription;
  int _complaintTypeIndex = 0;
};

void ShowBadWordDialog(std::string word, Action finish);

}  // namespace morvane::dialogs
