#pragma once

#include <string>

#include "dialogs/host/dialog.h"

namespace morvane {
class Label;
class ScrollView;
}  // namespace morvane

namespace morvane::frame {
class LoadingProgress;
}

namespace morvane::ui {
class Button;
}

namespace morvane::dialogs {

// The meaning of a word, read from a dictionary's page: the page's text fades in once it has come and the window has
// settled, and a page that cannot be had says so. From here the player may report the word.
class InfoWordDialog : public Dialog {
 public:
  static constexpr float kPageHeight = 900;
  static constexpr float kUnavailableHeight = 480;
  // The frame, the margins of the page and the report button around the page's text.
  static constexpr float kPageChrome = 300;

  void ReInit(std::string word, std::string place, Action finish);

 private:
  void Layout(ui::Window& window) override;
  void Show() override;
  void Clear() override;

  void LoadPage(std::string address);
  void OnPageFinished(std::string text);
  void TryFade();
  // The window as tall as a page, or small around the sentence that says there is none.
  void ShowPage(bool hasPage);
  void ShowBadWordDialog();

  Ref<Label> title;
  Ref<Node> frame;
  Ref<Node> pagePanel;
  Ref<Node> unavailablePanel;
  Ref<Node> loading;
  Ref<frame::LoadingProgress> loadingProgress;
  Ref<ScrollView> webViewPanel;
  Ref<Label> pageText;
  Ref<ui::Button> bandWordButton;

  std::string _word;
  Action _finish;
  Subscription _finishSubscription;
  // A new opening drops the answer of the page that an earlier one asked for.
  int _request = 0;
  bool _isPageFinished = false;
  bool _isFadePending = false;
  bool _isShowFinished = false;
};

// Opens only while the network can be reached. Without it, one message says so and the request is tried once more
// as it closes; then `finish` runs.
void ShowInfoWordDialog(std::string word, std::string place, Action finish, bool isIgnoreShowUniversalDialog,
                        bool isDisableTutorialGame);

}  // namespace morvane::dialogs
