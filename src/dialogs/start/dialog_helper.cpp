#include "dialogs/start/dialog_helper.h"

#include "dialogs/start/start_rules.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/config/remote_values.h"
#include "remote/documents/level_flow_documents.h"

namespace morvane::dialogs {

bool DialogHelper::ShowDialogStartGame() {
  _isIgnoreTutorial = false;
  Activate();
  const auto priority = remote::Config().MvDialoguesPriorityGameScreen.Data();
  if (!priority) return false;
  for (const TypeDialogs type : priority->Priority()) {
    if (GetHelper(type).ShowIfAvailable(*this)) return true;
  }
  return false;
}

void DialogHelper::Activate() {
  const auto priority = remote::Config().MvDialoguesPriorityGameScreen.Data();
  if (!priority) return;
  for (const TypeDialogs type : priority->Priority()) GetHelper(type).Activate();
}

IShowIfAvailable& DialogHelper::GetHelper(TypeDialogs type) {
  std::unique_ptr<IShowIfAvailable>& helper = _helpers[type];
  if (!helper) helper = MakeStartRule(type);
  return *helper;
}

}  // namespace morvane::dialogs
