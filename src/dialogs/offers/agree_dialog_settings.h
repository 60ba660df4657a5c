#pragma once

#include <functional>
#include <string>

#include "engine/core/action.h"

namespace morvane::dialogs {

// What the spend-confirmation window says and whom it tells. The texts are keys; the consent may hold {0} for the
// number that the window is opened with. `OnClickAction` learns the answer (true: agreed), once per opening;
// `OnShowAction` runs when the window has come in. A negative `ImageIndex` shows no picture.
struct AgreeDialogSettings {
  std::string ConsentText;
  std::string AgreeBtnText;
  std::string RejectBtnText;
  std::function<void(bool agreed)> OnClickAction;
  Action OnShowAction;
  int ImageIndex = -1;
};

}  // namespace morvane::dialogs
