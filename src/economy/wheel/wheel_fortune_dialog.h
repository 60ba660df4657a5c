#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "dialogs/host/dialog.h"
#include "economy/gifts/gift.h"
#include "economy/wheel/wheel_reports.h"

namespace morvane {
class Label;
class Rig;
}  // namespace morvane

namespace morvane::ui {
class Button;
}

namespace morvane::frame {
class Timer;
class TimerTextView;
}  // namespace morvane::frame

namespace morvane::presentation {
class WrapTextView;
}

namespace morvane::economy {

class MvDailyBonusSettings;
class Sector;
struct StepSector;
class SectorsView;
class SpinsView;
class SkipView;
class TitleView;
class JackpotGettingView;
class WheelFortuneBannerHelper;

// The wheel of fortune: one free spin a day and more for videos, each paying the prize that the wheel stops on and
// moving that sector up its ladder for the rest of the wheel day.
//
// From the tap on spin until the prize has been presented, nothing in the window can be tapped and the back key does
// nothing: each spin draws and pays once.
class WheelFortuneDialog : public dialogs::Dialog {
 public:
  using ReportType = OpenDialogDailyBonusReportEvent::ReportType;
  // Told whether the window closed itself because the wheel day ended.
  using Finish = std::function<void(bool isRestart)>;

  static constexpr std::string_view ItemTypeAnalytical = "wheel_fortune";

  void ReInit(ReportType reportType, Finish finish);
  void AddEventCloseFinish(Action callback);

 private:
  friend class WheelFortuneBannerHelper;

  void Layout(ui::Window& window) override;
  void Initialized() override;
  void Show() override;
  void PreShow(bool omitDialogue) override;
  Tween ShowAnimation() override;
  Tween CloseAnimation() override;

  void OnClick();
  // Null when nothing can be drawn, or when a gift sector never gave a gift.
  const Sector* DrawSector(std::optional<Gift>& gift) const;
  void Spin(const Sector& sector, std::optional<Gift> gift, bool isFree);
  // Stores the prize just won.
  void Pay(const Sector& sector, const std::optional<Gift>& gift, bool isFree);
  // Shows the prize that Pay stored.
  void Apply(const Sector& sector, const std::vector<const Sector*>& upgraded);
  void ApplySectorType(const StepSector& step, std::function<void(float)> finish);
  void PlayRoulette(const Sector& roulette, const std::vector<const Sector*>& upgraded);
  void FinishAnimation(const Sector& sector, float delay);
  void SetBlocks(bool isBlock);
  void ReInitCounters();
  void PlayDayTimer();

  void BottomElementsHideAnimation(bool withComeBack);
  void BottomElementsShowAnimation();
  void ShowBanner(bool check);
  void OnShowBannerRemuneration();
  void OnHideBannerRemuneration();
  void SendClosingReport();
  std::vector<Ref<Node>> StagedParts() const;

  bool IsCommonAnimation() const;

  // The layout's.
  Ref<SectorsView> sectorsView;
  Ref<SpinsView> spinsView;
  Ref<SkipView> skipView;
  Ref<TitleView> titleView;
  Ref<JackpotGettingView> jackpotGettingView;
  Ref<Rig> ribbonView;
  Ref<Label> dayView;
  Ref<Node> dayPill;
  Ref<Label> receivedRewardView;
  Ref<Node> comeBackText;
  Ref<Node> comeBackBottom;
  Ref<Node> playButton;
  Ref<Node> freeSpinsText;
  Ref<Node> timerLine;
  Ref<frame::TimerTextView> timerTextView;
  Ref<ui::Button> closeButton;
  Ref<presentation::WrapTextView> wrapTextView;
  Ref<WheelFortuneBannerHelper> bannerHelper;
  std::vector<Ref<ui::Button>> buttons;

  std::shared_ptr<const MvDailyBonusSettings> _settings;
  std::vector<const Sector*> _sectors;
  Finish _finish;
  Ref<frame::Timer> _timer;
  ReportType _reportType = ReportType::Button;
  bool _isRestart = false;
  bool _isSpinClick = false;
  bool _isBlocked = false;
  // The wheel day ended during a spin: the window closes once the prize is paid.
  bool _isCloseAfterSpin = false;
};

void ShowWheelFortuneDialog(WheelFortuneDialog::ReportType reportType, WheelFortuneDialog::Finish finish);

}  // namespace morvane::economy
