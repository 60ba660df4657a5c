#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/boxes/purchases_manager.h"
#include "economy/wheel/daily_bonus_settings.h"
#include "engine/core/action.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace morvane {
class Image;
class Label;
}  // namespace morvane

namespace morvane::ui {
class Button;
}

namespace morvane::economy {

// The strip under the wheel: one of the document's offers, drawn by weight, or else the advertising banner.
class WheelFortuneBannerHelper : public Component, public IBuyFinish {
 public:
  using Banners = std::vector<std::pair<std::string, MvDailyBonusSettings::Banner>>;

  // The offer for a draw of `r` below the sum of the whole weights; none is -1. An offer that switches advertising off
  // is left out once it is off.
  static int GetBannerValuesByProbability(const Banners& banners, bool isAdsDisabled, int r);
  static int TotalWeight(const Banners& banners, bool isAdsDisabled);
  static void ShowAdBanner();

  // The window's steps to hide its bottom parts while an offer's goods fly, and to bring them back.
  void Initialise(Action onShowRemuneration, Action onHideRemuneration);
  void ShowIfAvailable();
  void Hide(bool isAfterRemuneration);

  Ref<ui::Button> button;

 private:
  void OnCreate() override;
  void Take();
  void Granted(BoxProduct box);
  void BuySuccess(const BoxProduct& box) override;
  BoxProduct OfferedBox() const;

  std::shared_ptr<const MvDailyBonusSettings> _settings;
  int _shown = -1;
  Action _onShowRemuneration;
  Action _onHideRemuneration;
  Ref<Node> _goods;
  Ref<Image> _picture;
  Tween _sequence;
  bool _isLocaleBanner = false;
  // The button's word beside the video mark, and the price alone.
  Placement _withIcon;
  Placement _withoutIcon;
};

// From the level before the wheel starts: the offers' pictures of the current language are fetched into the wheel's
// folder and the others deleted, once per document, and again at each change of language.
void LoadBannersIfAvailable(const std::shared_ptr<const MvDailyBonusSettings>& document);

}  // namespace morvane::economy
