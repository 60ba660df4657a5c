#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "frame/registry/singleton.h"
#include "remote/config/feature_document.h"

namespace morvane::testpanel {

// The remote switch that puts the test panel, and what it forces, in force.
extern const remote::FeatureSwitch kCheatPanel;

// A tester's own values for a few remote parameters. They are stored, so they hold after a restart, and they are in
// force exactly while the remote flag MvCheatPanel is on: switching it off takes them out of the parameters but keeps
// them stored, and switching it on again puts them back.
class CheatManager : public frame::Singleton<CheatManager>, public Object {
 public:
  // Makes the manager, which puts the stored values in force. The backend's start calls it.
  static void ActivateIfNeed() { Instance(); }

  // Puts `text` in force as the parameter's value and stores it. A text that the parameter refuses is logged and
  // neither kept nor stored, and false tells the caller so.
  bool ApplyTestState(remote::ShellRemoteConfig& shell, std::string_view text);
  static std::string GetKey(const remote::ShellRemoteConfig& shell);

  // The parameters that a tester may override, in the order in which they are put in force.
  const std::vector<remote::ShellRemoteConfig*>& ShellRemoteConfigs() const { return _shellRemoteConfigs; }

 private:
  friend Singleton;
  CheatManager();

  void UpdateCheatActivity();
  void ReInitTestShellRemoteConfigs();

  std::vector<remote::ShellRemoteConfig*> _shellRemoteConfigs;
  bool _isCheatActivity = false;
  bool _isInit = false;
};

}  // namespace morvane::testpanel
