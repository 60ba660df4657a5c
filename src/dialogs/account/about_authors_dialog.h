#pragma once

#include "dialogs/host/dialog.h"

namespace morvane::dialogs {

class LegalPageView;

// Who made the game and whose work it uses, with the way to its terms and privacy notice.
class AboutAutorsDialog : public Dialog {
 public:
  void Set(Action finish);

 private:
  void Layout(ui::Window& window) override;
  void OnClickAuthorsPage();

  Ref<Node> authorsPage;
  Ref<LegalPageView> page;
};

void ShowAboutAuthorsDialog(Action finish = {});

}  // namespace morvane::dialogs
