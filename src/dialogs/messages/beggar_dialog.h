#pragma once

#include <array>
#include <functional>

#include "analytics/reports/dialog_reports.h"
#include "dialogs/host/dialog.h"
#include "ui/button.h"

namespace morvane {
class Label;
class Rig;
class Touchable;
}  // namespace morvane

namespace morvane::dialogs {

// Asks for a rating: the player sets five stars by pressing and sliding over them, and the text under them answers the
// count. The rate button comes once a first choice was made, and hands the chosen star back, counted from 0.
class BeggarDialog : public Dialog {
 public:
  using RateType = analytics::OpenDialogRateUsReportEvent::RateType;

  void SetBeggar(std::function<void(int)> rate, Action later, Action close, RateType rateType);

 private:
  static constexpr int kStars = 5;

  void Layout(ui::Window& window) override;
  void Initialized() override;
  void Clear() override;

  void OnDownStar(int index);
  void OnClickStar(int index);
  void OnUpStar();
  void DoFadeStars(int index);
  void SetTextAnimation(std::string text);
  void RateOnClick();
  void PlayHopHint();
  void StopHopHint();
  Task<> Typewriter(std::string text);

  Ref<Rig> chef;
  Ref<Label> bodyText;
  std::array<Ref<Touchable>, kStars> starBeggars;
  // What hops, and the lit star in it.
  std::array<Ref<Node>, kStars> starHops;
  std::array<Ref<Node>, kStars> starCanvasGroups;
  Ref<Node> buttonRectTransform;
  Ref<ui::Button> rateButton;

  std::function<void(int)> _rate;
  Action _later;
  std::string _action;
  std::string _thanks;
  std::string _tell;
  TaskHandle _typewriter;
  int _index = 0;
  int _indexStartToStore = 0;
  bool _buttonShow = false;
  bool _isTell = false;
  bool _isDown = false;
};

void ShowBeggarDialog(analytics::OpenDialogRateUsReportEvent::RateType rateType, std::function<void(int)> rate,
                      Action later, Action finish);

}  // namespace morvane::dialogs
