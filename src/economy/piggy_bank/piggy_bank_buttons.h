#pragma once

#include <functional>

#include "economy/ads/type_placement.h"
#include "economy/boxes/purchases_manager.h"
#include "economy/piggy_bank/piggy_bank_reports.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "ui/text.h"

namespace morvane::ui {
class Button;
}

namespace morvane::mechanics {
class VideoAnimationView;
}

namespace morvane::economy {

class PiggyBankLogicMechanic;

// The button that opens the piggy bank for a video. It follows whether one can be had, grey while none can.
class VideoFinalButtonView : public Component {
 public:
  VideoFinalButtonView(TypePlacement placement, ui::Text text) : typePlacement(placement), _text(std::move(text)) {}

  // Shown and usable as asked; a shown one watches for a video.
  void ReInit(bool isVideoButtonActivity);
  // A tap.
  Event<> OnClickEvent;
  void Play() { _isCheck = true; }
  void Pause() { _isCheck = false; }
  // Stops watching and takes no more taps.
  void Stop();
  void CloseFinish() { Stop(); }
  static bool IsLoadRewardedVideo();
  TypePlacement CurrentPlacement() const { return typePlacement; }
  ui::Button& Button() const { return *videoButton; }

 private:
  void OnCreate() override;
  Task<> Check();
  void ShowLoaded(bool loaded, bool animated);

  TypePlacement typePlacement;
  ui::Text _text;
  Ref<ui::Button> videoButton;
  Ref<mechanics::VideoAnimationView> videoAnimationView;
  TaskHandle _check;
  bool _isCheck = false;
};

// The button that takes the piggy bank's store offer: its coins come as a bought box.
class StoreFinalButton : public Component, public IBuyFinish {
 public:
  // The key's text names the price. A short button shows the piggy of the step before it.
  explicit StoreFinalButton(std::string bodyKey, bool withPiggy = false)
      : bodyKey(std::move(bodyKey)), _withPiggy(withPiggy) {}

  void SetActionSuccess(std::function<void(const BoxProduct&)> successAction, OpenPiggyBankPlacement placement);
  void SetOnClick(Action onClick) { _onClick = std::move(onClick); }
  void ReInit(bool isStoreButtonActivity);
  void BuyOnClick();
  void BuySuccess(const BoxProduct& box) override;
  ui::Button& Button() const { return *button; }

 private:
  void OnCreate() override;

  std::string bodyKey;
  Ref<ui::Button> button;
  std::function<void(const BoxProduct&)> _successAction;
  OpenPiggyBankPlacement _openPiggyBankPlacement{};
  Action _onClick;
  bool _withPiggy = false;
};

// Below the threshold neither button shows; from it the purchase when the step has a store product, else the video.
void SetStateButtons(const PiggyBankLogicMechanic& mechanic, VideoFinalButtonView& video, StoreFinalButton& store);

// A tap on the video button plays a video worth the piggy bank's coins; `callback` runs shortly after one was watched.
void SetVideoClickEvent(VideoFinalButtonView& videoButtonView, Action callback, Action onClick);

}  // namespace morvane::economy
