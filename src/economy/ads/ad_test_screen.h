#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "platform/ads/ads_client.h"

namespace morvane {
class Label;
}

namespace morvane::ui {
class Button;
}

namespace morvane::economy {

// The advertising client's own screen for testers, over the game and under the advertisements it shows: each unit
// with the advertisement it holds and its network, what it did lately and a button that shows it, and the networks
// that the game switched off as it started, so that a tester sees what each switch of the test panel does.
class AdTestScreen : public Component {
 public:
  static constexpr int kUnits = 4;
  // As often as the screen reads the client again.
  static constexpr float kRefreshSeconds = 0.25f;

  void Open();
  void Close();

 private:
  struct UnitRow {
    platform::AdFormat format;
    Ref<Label> fill;
    Ref<Label> results;
    Ref<ui::Button> show;
  };

  void OnCreate() override;
  void Layout();
  void Refresh();
  Task<> KeepFresh();

  std::array<UnitRow, kUnits> rows;
  Ref<Label> networks;
  TaskHandle _refresh;
  bool _takesBackKey = false;
};

}  // namespace morvane::economy
