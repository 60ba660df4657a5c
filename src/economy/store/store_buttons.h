#pragma once

#include <functional>
#include <string>

#include "analytics/reports/purchase_reports.h"
#include "analytics/reports/resource_type.h"
#include "economy/ads/rewarded_button_view.h"
#include "economy/boxes/purchases_manager.h"
#include "economy/store/store_settings_data.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/text/text_style.h"
#include "engine/tween/tween.h"

namespace morvane {
class Label;
}

namespace morvane::frame {
class Timer;
class TimerTextView;
}  // namespace morvane::frame

namespace morvane::ui {
class Button;
}

namespace morvane::economy {

// A button that a daily limit may block.
class ILimitedStoreItemButton {
 public:
  virtual void SetBlock(bool blocked) = 0;
  // The limit was filled up again.
  virtual void ResetProgress() = 0;

 protected:
  ~ILimitedStoreItemButton() = default;
};

// How often an item may be taken in a game day: the takes left on a sticker, and a countdown to the refill while none
// is. Takes, the last take and the refill survive restarts.
class LimitedStoreItemTimerView : public Component {
 public:
  // A limit of 0 or less is none.
  void ReInit(std::string itemId, int limit, ILimitedStoreItemButton& owner);
  void ChangeVisible();
  // One take happened.
  void OnGetContent();
  void ResetProgress();
  void ClearTimer();

  int TimesLeft() const { return _timesLeft; }

 private:
  void OnCreate() override;
  void OnDestroy() override { ClearTimer(); }
  void RefreshTimer();
  std::string Key(std::string_view what) const { return "_key_" + _itemId + std::string(what); }

  Ref<frame::TimerTextView> timerTextView;
  Ref<Node> timerViewCg;
  Ref<Node> timesLeftView;
  Ref<Label> timesLeftText;
  Ref<frame::Timer> _timer;
  Ref<ILimitedStoreItemButton> _button;
  std::string _itemId;
  int _limit = -1;
  int _timesLeft = 0;
  Tween _fade;
};

// Takes an item that is offered as a product. Nothing is charged: the box is credited at once, and shown.
class StoreIapButton : public Component, public IBuyFinish, public ILimitedStoreItemButton {
 public:
  // `oneTimeId` is empty unless the item can be taken only once.
  void ReInit(const StoreItemProduct& product, analytics::ResourceType resourceType,
              analytics::TypeCoinsBuyStart source, Action onClick, std::string oneTimeId);
  void ReInitTimer(const std::string& itemId, int limit);
  void UpdateView(bool visible, bool isOldPriceAllowed);
  void BuyItem();

  void BuySuccess(const BoxProduct& box) override;
  void SetBlock(bool blocked) override { _isBlocked = blocked; }
  void ResetProgress() override;

 private:
  void OnCreate() override;

  Ref<ui::Button> view;
  Ref<Label> oldPrice;
  Ref<Node> oldPriceView;
  Ref<LimitedStoreItemTimerView> timerView;
  StoreItemProduct _storeItemProduct;
  std::optional<BoxProduct> _boxProduct;
  analytics::TypeCoinsBuyStart _buttonPlacement = analytics::TypeCoinsBuyStart::Store;
  analytics::ResourceType _resourceType = analytics::ResourceType::Ignore;
  Action _onClick;
  std::string _oneTimeItemId;
  bool _isBlocked = false;
};

// Counts the videos toward a video item, beside its button.
class RewardedButtonProgressView : public Component {
 public:
  void UpdateView(int progress, int needed);
  void PlayEffect();

 private:
  void OnCreate() override;

  Ref<Label> progressText;
};

// What a video item takes: how many videos, and how often a day.
struct RewardedButtonProgressValues {
  std::string Key;
  int CountToReward = 0;
  // -1 for no limit.
  int TimesPerDay = -1;
};

// Takes an item for videos. The videos watched toward it are kept until the item is credited.
class StoreRewardedButton : public Component, public IResultRewardedButton, public ILimitedStoreItemButton {
 public:
  void ReInit(RewardedButtonProgressValues progressValues, int coinWorth, TypePlacement placement, Action onSuccess);
  void UpdateProgressView();

  void Success() override;
  void Failure() override {}
  void SetBlock(bool blocked) override;
  void ResetProgress() override { UpdateProgressView(); }

  int CurrentProgress() const { return _currentProgress; }
  // Where the reason that no video can be had stands, about the button, so that it keeps to its item's card.
  void PlaceReason(const Placement& at, Align align = Align::Center);

 private:
  void OnCreate() override;

  Ref<RewardedButtonView> rewardedButtonView;
  Ref<LimitedStoreItemTimerView> timerView;
  Ref<RewardedButtonProgressView> progressView;
  RewardedButtonProgressValues _progressValues;
  std::string _keyRewardedButtonProgress;
  int _currentProgress = 0;
  int _countToReward = 0;
  Action _onSuccess;
};

}  // namespace morvane::economy
