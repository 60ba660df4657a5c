/*
 * Arms the rules named in the remote priority list, then asks them in that order until one takes
 * the turn; without a list nothing opens.
 */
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
    if (IShowIfAvailable* helper = FindHelper(type); helper && helper->ShowIfAvailable(*this)) return true;
  }
  return false;
}

void DialogHelper::Activate() {
  const auto priority = remote::Config().MvDialoguesPriorityGameScreen.Data();
  if (!priority) return;
  for (const TypeDialogs type : priority->Priority()) {
    if (IShowIfAvailable* helper = FindHelper(type)) helper->Activate();
  }
}

IShowIfAvailable* DialogHelper::FindHelper(TypeDialogs type) {
  // A null result is stored too, so a rule registered after its kind was first looked up is not
  // picked up by this helper.
  auto [helper, made] = _helpers.try_emplace(type);
  if (made) helper->second = MakeStartRule(type);
  return helper->second.get();
}

}  // namespace morvane::dialogs
