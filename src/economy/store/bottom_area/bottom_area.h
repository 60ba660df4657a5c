#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "analytics/reports/purchase_reports.h"
#include "analytics/reports/resource_type.h"
#include "dialogs/final/final_panels.h"
#include "economy/ads/rewarded_button_view.h"
#include "economy/boxes/purchases_manager.h"
#include "economy/store/final_dialog_banner_settings.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace morvane {
class Image;
class Label;
}  // namespace morvane

namespace morvane::ui {
class Button;
}

namespace morvane::economy {

class Sticker;

enum class NativeBannerPlacement { FinalDialog, WheelFortune, FinalDailyDialog };

// Names the reports of an offer banner by where it stands.
struct NativeBannerAnalyticsProvider {
  void SendOnShowEvent() const;
  void SendOnClickEvent() const;
  void SendGetRewardEvent() const;
  analytics::ResourceType GetResourceType() const;
  analytics::TypeCoinsBuyStart GetTypeCoinsBuyStart() const { return analytics::TypeCoinsBuyStart::FinalDialogBanner; }

  std::string BannerId;
  GiftProductType productType = GiftProductType::Rewarded;
  bool isDaily = false;
};

// The offer banner's product button. Nothing is charged: the box is credited at once, and shown.
class BannerIapButton : public Component, public IBuyFinish {
 public:
  void UpdateView(const NativeBannerItemPayment& payment, std::string bannerId, bool isActiveView);
  void SetBoxProduct(const BoxProduct& box, Action onSuccessBuy);
  void SetAnalyticsProvider(const NativeBannerAnalyticsProvider& provider) { _provider = provider; }
  void BuyItem();
  void BuySuccess(const BoxProduct& box) override;

 private:
  void OnCreate() override;

  Ref<ui::Button> button;
  Ref<Sticker> discountSticker;
  NativeBannerAnalyticsProvider _provider;
  BoxProduct _box;
  std::string _bannerId;
  Action _onSuccessBuy;
};

// The offer banner's video button: the box is credited whole once the video has been watched.
class NativeBannerRewardedButton : public Component, public IResultRewardedButton {
 public:
  void ReInit(const BoxProduct& box, bool isActiveView, Action onShowedRewardedAd);
  void SetAnalyticsProvider(const NativeBannerAnalyticsProvider& provider) { _provider = provider; }
  void Success() override;
  void Failure() override {}

 private:
  void OnCreate() override;

  Ref<RewardedButtonView> rewardedButtonView;
  NativeBannerAnalyticsProvider _provider;
  BoxProduct _box;
  Action _onShowedRewardedAd;
};

// An illustrated offer that rises from below, on the picture of its language, once that picture is on disk.
class BottomAreaNativeBannerView : public Component {
 public:
  void ReInit(std::string bannerId, const NativeBannerValues& values, NativeBannerPlacement placement);
  bool CheckIfAvailable();
  bool CheckIfAvailable(int startLevel);
  bool Show();
  void Hide();

 private:
  void OnCreate() override;
  void RefreshView();

  Ref<Node> view;
  Ref<Node> bannerTransform;
  Ref<Image> bannerBg;
  // The offer in words, for the banners that the game ships; a downloaded picture says it itself.
  Ref<Label> bannerTitle;
  Ref<BannerIapButton> iapButton;
  Ref<NativeBannerRewardedButton> rewardedButton;
  NativeBannerValues _values;
  NativeBannerAnalyticsProvider _provider;
  std::string _bannerId;
  BoxProduct _box;
  Tween _showSequence;
  Tween _loop;
};

// One question after a level, with coins for the first answer.
class LevelRateViewFinalDialog : public Component {
 public:
  void ReInit();
  void SetReward(int reward) { _reward = reward; }
  void Rate(int index);
  bool CheckIfAvailable(int startLevel);
  bool Show();
  void Hide();
  void EventShowFinish();

 private:
  void OnCreate() override;
  void RefreshIcons();

  Ref<Label> title;
  std::vector<Ref<Image>> rateFrames;
  Ref<Node> pointGenerateCoins;
  Tween _sequence;
  int _reward = 0;
  int _index = -1;
  bool _isShow = false;
};

// The strip under the level-complete window: at most one of nothing, an offer banner, the advertising banner or the
// level's rating, drawn by weight from the strip's document.
class BottomAreaManager : public Component, public dialogs::IFinalPanel {
 public:
  void Initialise(std::vector<BottomAreaEntityType> availableEntities, NativeBannerPlacement placement,
                  bool isCheckLevel);

  bool Prepare(const dialogs::FinalPanelContext& context) override;
  // A tester's own weight of the rate-us entry, in place of the document's.
  static void SetRateWeight(std::function<std::optional<int>()> weight);
  // The advertising banner stands at the screen's foot, not in the strip.
  bool TakesRoom() const override { return !_isShownBanner; }
  void OnShowFinish() override;
  void OnCloseStart() override { Hide(); }

 private:
  void OnCreate() override;
  bool Show();
  void Hide();
  bool ShowBottomAreaEntity(const MvFinalDialogBannerSettingsData& document, const NativeBannerValues& values,
                            const std::string& bannerId);

  Ref<LevelRateViewFinalDialog> levelRateView;
  Ref<BottomAreaNativeBannerView> bottomAreaNativeBannerView;
  std::vector<BottomAreaEntityType> _availableEntities;
  NativeBannerPlacement _nativeBannerPlacement = NativeBannerPlacement::FinalDialog;
  bool _isCheckLevel = true;
  bool _isShownBanner = false;
  bool _isInterstitialShown = false;
  bool _lastLevel = false;
};

}  // namespace morvane::economy
