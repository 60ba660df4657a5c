/*
 * Lays a tester's stored values over a fixed set of remote parameters while the panel's switch is
 * on. The constructor collects the parameters, applies the switch once and then listens for config
 * changes. Each change goes through UpdateCheatActivity, which reworks the parameters only when
 * the switch has flipped. ApplyTestState is the way in for a new value, kept in storage under a
 * key made from the parameter's name.
 */
#include "testpanel/cheat_manager.h"

#include "engagement/visitors/retention_documents.h"
#include "engine/core/log.h"
#include "frame/storage/storage.h"
#include "remote/config/remote_configs_manager.h"

namespace morvane::testpanel {

const remote::FeatureSwitch kCheatPanel("MvCheatPanel", false);

namespace {

constexpr std::string_view kKeyPrefix = "cheat_manager_";

// A stored value that no longer suits its parameter (the parameter's range changed, say) is skipped, not fatal.
bool TrySetTestValue(remote::ShellRemoteConfig& shell, std::string_view text) {
  try {
    shell.SetTestValue(text);
    return true;
  } catch (const std::exception& error) {
    log::Warning("CheatPanel refused the test value \"{}\" of \"{}\": {}", text, shell.NameKey(), error.what());
    return false;
  }
}

}  // namespace

CheatManager::CheatManager() {
  remote::RemoteConfigsManager& config = remote::Config();
  _shellRemoteConfigs = {&config.MvDailyOrderRefreshTimeMarks,
                         &config.MvPromoCoolDown,
                         &config.MvPromoDuration,
                         &config.MvExactWordPosition,
                         &config.MvAlternateLetteringIsActive,
                         &config.MvUsualLvlSortAlphabet,
                         &engagement::kIncreaseSessionMechList.Shell(),
                         &config.MvBaseHintLogic};
  UpdateCheatActivity();
  config.SubscribeEventUpdateChangeStateValuesEvent(this, [this] { UpdateCheatActivity(); });
}

std::string CheatManager::GetKey(const remote::ShellRemoteConfig& shell) {
  return std::string(kKeyPrefix) + shell.NameKey();
}

void CheatManager::UpdateCheatActivity() {
  const bool active = kCheatPanel.Value();
  // _isInit lets the first call through even when the switch is off. Without it, that call would
  // match the initial false and the parameters would not be gone over at all.
  if (_isInit && active == _isCheatActivity) return;
  _isInit = true;
  _isCheatActivity = active;
  ReInitTestShellRemoteConfigs();
}

void CheatManager::ReInitTestShellRemoteConfigs() {
  for (remote::ShellRemoteConfig* shell : _shellRemoteConfigs) {
    const std::string stored = frame::Storage::GetString(GetKey(*shell), "");
    // The order of the tests matters: with the switch off or nothing stored, no value is tried. A
    // refused value also ends in RemoveTestValue, but its text stays in storage.
    if (!_isCheatActivity || stored.empty() || !TrySetTestValue(*shell, stored)) shell->RemoveTestValue();
  }
}

bool CheatManager::ApplyTestState(remote::ShellRemoteConfig& shell, std::string_view text) {
  // Tried before it is stored, so a refused text does not overwrite the last good one.
  if (!TrySetTestValue(shell, text)) return false;
  frame::Storage::SetString(GetKey(shell), text);
  log::Info("CheatPanel set test value in remote parameter key:\"{}\" value:\"{}\"", shell.NameKey(), text);
  return true;
}

}  // namespace morvane::testpanel
