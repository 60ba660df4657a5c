#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "platform/ads/ads_client.h"

namespace morvane {
class Label;
class Rig;
}  // namespace morvane

namespace morvane::ui {
class Bar;
class Button;
}  // namespace morvane::ui

namespace morvane::economy {

class AdTestScreen;

// What the local advertising client shows: a tip about the game, plainly marked as an advertisement. A rewarded one
// asks to be watched for a few seconds; closing it sooner earns nothing.
class AdCard : public Component, public platform::AdsStage {
 public:
  static constexpr float kRewardedSeconds = 5;

  void ShowCard(platform::AdFormat format, std::string_view placement, std::function<void(bool watched)> closed,
                std::function<void()> clicked) override;
  void ShowBanner(std::string_view placement, std::function<void()> clicked) override;
  void HideBanner() override;
  void ShowTestScreen() override;

 private:
  void OnCreate() override;
  void LayoutCard();
  void LayoutBanner();
  void Close();
  Task<> CountDown();

  Ref<AdTestScreen> testScreen;
  Ref<Node> card;
  Ref<Node> banner;
  Ref<Label> body;
  Ref<Label> bannerText;
  Ref<Rig> chef;
  Ref<ui::Bar> progress;
  Ref<ui::Button> take;

  std::function<void(bool)> _closed;
  std::function<void()> _clicked;
  std::function<void()> _bannerClicked;
  TaskHandle _countDown;
  bool _watched = false;
};

}  // namespace morvane::economy
