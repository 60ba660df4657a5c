#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "frame/startup/async_steps.h"
#include "presentation/audio/sound_type.h"
#include "presentation/vfx/fly_settings.h"
#include "presentation/vfx/i_currency_view.h"
#include "presentation/vfx/vfx_type.h"

namespace morvane::economy {
class ReceptionsView;
class RemunerationManager;
}  // namespace morvane::economy

namespace morvane::presentation {

class CoinsView;
class RewardGettingView;

// Flies won prizes from where they were won to the counter that shows them: a handful of pooled icons on curved
// paths, with sounds, a burst where each lands, and the counter counting up as they arrive.
//
//   CoinsData().ChangeValue(ResourceType::..., 25, {}, false);
//   Services().VfxManager().Play(VfxType::Coins, 25, cell.GetNode().WorldPosition(), FlySettingType::Mechanic);
//
// The prize must be credited before the fly starts: the counter counts up to what it reports.
class VfxManager : public Component, public frame::IAsyncAwake {
 public:
  using VfxType = presentation::VfxType;

  static constexpr int MAXSortingOrder = 100;

  // Nothing, and no sequence, for an amount below 1, the kind Ignore, or while the travel plan is the screen. Without
  // a counter the fly goes to GetCurrencyView(). Callers may add to the sequence or read its length.
  std::optional<Timeline> Play(VfxType vfxType, int amount, Vec2 startPosition,
                               FlySettingType flySettingType = FlySettingType::Dialog,
                               ICurrencyView* currencyView = nullptr);

  // Seconds of one icon's flight, with the bounce unless it is ignored.
  float DurationFly(const ICurrencyView& coinsView, Vec2 startPosition, FlySettingType flySettingType,
                    bool isIgnoreRebound = false) const;
  // When the first and the last icon arrive, counted from the start of the fly.
  float AtPositionFlyAfterFirstPrizeVfx(const ICurrencyView& coinsView, Vec2 startPosition,
                                        FlySettingType flySettingType, bool isIgnoreRebound = false) const;
  float AtPositionFlyAfterLastPrizeVfx(const ICurrencyView& coinsView, Vec2 startPosition,
                                       FlySettingType flySettingType, int amount, bool isIgnoreRebound = false) const;
  // The spread between the first icon's start and the last one's.
  float DurationAnimation(int amount, FlySettingType flySettingType) const;
  int AmountCheckMax(int amount, FlySettingType flySettingType) const;

  const BaseFlySetting& FlySetting(FlySettingType flySettingType) const { return *FlySettings.at(flySettingType); }
  FlySettingsMap FlySettings = MakeFlySettings();

  // The game screen's coin counter while it is the screen, else the kitchen's. Null before either exists.
  ICurrencyView* GetCurrencyView() const;
  // The kitchen registers its counter when it wakes and whenever its start screen hides.
  void SetKitchen(CoinsView& coinsView);
  // TODO(wheel): GetReceptionsView, the wheel's reception view, through the wheel's own header.

  // A presentation of a gift box, a bought box or the piggy bank shows; others hold back their own animations.
  bool IsActivityRemuneration() const;
  // A feature's presentation that counts as busy while `busy` says so; it goes with its owner.
  void AddBusyCheck(Owner owner, std::function<bool()> busy);

  presentation::RewardGettingView& RewardGettingView() const { return *rewardGettingView; }
  // The booster counter panel that gifts and boxes show while their goods fly.
  economy::ReceptionsView& ReceptionsView() const { return *receptionsView; }
  economy::RemunerationManager& RemunerationManager() const;

  static SoundType GetSoundType(bool isCoinType, VfxType vfxType);

  Task<> AwakeCall(frame::BreakerHelper& breakerHelper) override;

 private:
  struct FlyPlan;
  struct BusyCheck {
    Owner owner;
    std::function<bool()> busy;
  };

  void OnCreate() override;
  void AddIcon(Timeline& sequence, int index, float atPosition, const FlyPlan& plan);

  // Where icons go when their counter names no panel of its own.
  Ref<Node> vfxPanelRectTransform;
  Ref<presentation::RewardGettingView> rewardGettingView;
  Ref<economy::ReceptionsView> receptionsView;
  // The kitchen's counter, then the game screen's.
  mutable Ref<CoinsView> coinsViews[2];

  int sortingOrder = MAXSortingOrder;
  // Of the latest fly, while one runs.
  std::optional<Tween> sequence;
  std::vector<BusyCheck> _busyChecks;
};

}  // namespace morvane::presentation
