/*
 * Builds one timeline for each fly: Play picks the counter, caps the number of icons, gathers what
 * they share in a plan, and lets AddIcon insert the steps of each pooled icon at its own offset.
 * The counter's text count goes into the same timeline, which ties numbers, sounds and bursts
 * together. The public duration methods use the same distance formula as Play, so callers can time
 * their own steps to an arrival. Flies share the running sorting order, which AddIcon adjusts, and
 * the counters kept for the two screens.
 */
#include "presentation/vfx/vfx_manager.h"

#include <algorithm>

#include "economy/boxes/receptions_view.h"

#include "economy/remuneration/remuneration_manager.h"
#include "engine/tween/tweens.h"
#include "frame/pools/pool_manager.h"
#include "frame/screens/screens_controller.h"
#include "frame/storage/coins_data.h"
#include "frame/util/vector3_path.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/vfx/effects.h"
#include "presentation/vfx/prize_vfx.h"
#include "presentation/vfx/reward_getting_view.h"
#include "presentation/widgets/coins_view.h"
#include "puzzle/flow/game_controller.h"
#include "puzzle/screen/game_screen.h"

namespace morvane::presentation {
namespace {

constexpr float kWorldUnit = 100;
// The icon pops up, flies a moment later, and its burst comes a moment before it lands.
constexpr float kPopSeconds = 0.2f;
constexpr float kFlyDelay = 0.1f;
constexpr float kBurstBeforeLanding = 0.2f;
constexpr float kReturnAfterLanding = 0.2f;
constexpr float kMoneyBoxSoundDelay = 0.4f;
// The counter starts 0.2 s before the first icon lands, and goes on 0.2 s longer than the icons take.
constexpr float kCountingLead = 0.2f;
constexpr float kCountingTail = 0.2f;

// Distances are in units of 100, so points 500 apart are 5 units from each other; a setting's
// DurationStep is then the seconds per unit.
float PlanarDistance(Vec2 from, Vec2 to) { return glm::distance(from, to) / kWorldUnit; }

// The listed settings count up for whatever kind of prize, the rest only for coins: a Hint flown
// as Gift counts, while flown as Dialog it does not.
bool CountsUp(bool isCoin, FlySettingType type) {
  switch (type) {
    case FlySettingType::RewardGetting:
    case FlySettingType::SkillPoints:
    case FlySettingType::SkillPointsFinalDialog:
    case FlySettingType::Gift:
    case FlySettingType::Banner: return true;
    default: return isCoin;
  }
}

bool IsTravelPlanShown() {
  const auto* screens = frame::Services().Find<frame::ScreensController>();
  return screens && screens->CurrentScreenState() == frame::ScreensState::Progress;
}

bool IsAlive(const Ref<PrizeVfx>& icon) { return icon && icon->GetNode().IsActiveInTree(); }

}  // namespace

// What every icon of one fly shares.
struct VfxManager::FlyPlan {
  VfxType kind;
  bool isCoin;
  // The plan is a local of Play and holds references, so a callback that runs later has to copy
  // values or a Ref out of it, as the burst does with the panel.
  const BaseFlySetting& setting;
  ICurrencyView& target;
  Node& panel;
  Vec2 start;
  Vec2 centre;
  std::pair<float, float> span;
  SortingType sortingType;
  bool isRebound;
  bool isOne;
  float durationAll;
  float durationBase;
};

void VfxManager::OnCreate() {
  vfxPanelRectTransform = GetNode().AddChild("FlyingPrizes", Placement::Filling());
  rewardGettingView = GetNode().AddChild<presentation::RewardGettingView>("RewardGetting", Placement::Filling());
  receptionsView = GetNode().AddChild<economy::ReceptionsView>("Boosters", Placement::Filling());
}

Task<> VfxManager::AwakeCall(frame::BreakerHelper& /*breakerHelper*/) {
  frame::SharedPool<PrizeVfx>().Reserve(12);
  frame::SharedPool<Effects>().Reserve(6);
  co_return;
}

std::optional<Timeline> VfxManager::Play(VfxType vfxType, int amount, Vec2 startPosition, FlySettingType flySettingType,
                                         ICurrencyView* currencyView) {
  if (amount < 1 || vfxType == VfxType::Ignore || IsTravelPlanShown()) return std::nullopt;
  ICurrencyView* target = currencyView ? currencyView : GetCurrencyView();
  if (!target) return std::nullopt;

  // While a sequence is held, the next fly goes on from the order the icons before it reached
  // instead of starting again at 100.
  if (!sequence) sortingOrder = MAXSortingOrder;
  Timeline fly(this);
  sequence = fly;

  const BaseFlySetting& setting = FlySetting(flySettingType);
  const int count = setting.AmountCheckMax(amount);
  const bool isCoin = vfxType == VfxType::Coins;
  Node* panel = target->GetPanelRectTransform();
  const FlyPlan plan{.kind = vfxType,
                     .isCoin = isCoin,
                     .setting = setting,
                     .target = *target,
                     .panel = panel ? *panel : *vfxPanelRectTransform,
                     .start = startPosition,
                     .centre = target->GetFinishPosition(),
                     .span = target->RangeXFinishPosition(),
                     .sortingType = target->CurrentSortingType(),
                     .isRebound = target->IsRebound(),
                     .isOne = count == 1,
                     .durationAll = DurationFly(*target, startPosition, flySettingType, false),
                     .durationBase = DurationFly(*target, startPosition, flySettingType, true)};

  if (CountsUp(isCoin, flySettingType)) {
    // An icon that starts at 0 lands at durationAll + 0.1. With a flight of 1 s that is 1.1 s, so
    // the count starts at 0.9 s plus the setting's own shift; five icons 0.1 s apart make it last
    // 0.7 s.
    const float at = plan.durationAll + kFlyDelay - kCountingLead + setting.DifferenceStartChangeText();
    target->SetTextAnimation(fly, at, setting.Interval() * count + kCountingTail, target->FinishAmountVfxType());
  }
  for (int i = 0; i < count; ++i) AddIcon(fly, i, setting.Interval() * i, plan);

  // The counter shows its true value at the end even if its count was cut short; a coin counter that has gone away
  // still has its fellows to refresh.
  fly.AppendCallback([this, target = Ref<ICurrencyView>(target), isCoin] {
    if (target) {
      target->EventChangeHint();
    } else if (isCoin) {
      frame::CoinsData::EventChangeHint();
    }
    sequence.reset();
  });
  return fly;
}

void VfxManager::AddIcon(Timeline& fly, int index, float atPosition, const FlyPlan& plan) {
  PrizeVfx& prize = frame::SharedPool<PrizeVfx>().Pop(plan.panel);
  Node& node = prize.GetNode();
  const Vec2 finish = plan.setting.GetFinishPosition(plan.centre, plan.span, plan.isOne);
  const Vec2 start = plan.setting.GetStartPosition(plan.start, plan.isOne);
  node.SetWorldPosition(start);
  node.SetScale(plan.setting.GetStartLocalScale(plan.isOne));
  node.SetSiblingIndex(0);
  const int customOrder = plan.setting.CustomStartSortingOrderIncrease();
  prize.ReInit(plan.kind, plan.sortingType, sortingOrder + customOrder, plan.setting.IconSprite());
  sortingOrder += plan.setting.IncrementSortingOrder();

  const Ref<PrizeVfx> icon = prize;
  const SoundType flySound = GetSoundType(plan.isCoin, plan.kind);
  fly.Insert(atPosition, tween::Scale(prize, plan.setting.GetScalePriseVfx(), kPopSeconds).SetEase(Ease::OutBack));
  fly.InsertCallback(atPosition, [icon, flySound] {
    if (IsAlive(icon)) AudioManager::Play(flySound);
  });

  const bool left = plan.setting.IsSemicircleLeft(&plan.target);
  // The bend deepens with the distance: 600 with a coefficient of 0.2 gives 120. It is measured
  // from the fly's common start, not from this icon's own.
  const float depth = glm::distance(plan.start, finish) * plan.setting.CoefficientDeviation();
  std::vector<Vec2> path{start, frame::Vector3Path::PointCenterOffset(left, start, finish, depth), finish};
  if (plan.isRebound) {
    // Icons alternate: index 0 asks for one rebound point and index 1 for the other, with the
    // return curve bent to the opposite side. The path then has five points, against three without
    // a bounce.
    const bool isOdd = index % 2 == 1;
    const Vec2 rebound = plan.target.GetReboundPosition(isOdd);
    const float reboundDepth = glm::distance(finish, rebound) * plan.setting.CoefficientDeviationReboundValue();
    path.push_back(frame::Vector3Path::PointCenterOffset(isOdd, finish, rebound, reboundDepth));
    path.push_back(rebound);
  }
  const float flyAt = atPosition + kFlyDelay;
  plan.setting.DoMove(fly, flyAt, prize, path, plan.durationAll, plan.durationBase, plan.isRebound);

  if (!plan.isRebound) {
    // The shrink begins 0.1 s before the 0.2 s pop ends. InExpo hardly changes the value at first,
    // so the icon stays near its size for much of the way and vanishes close to the counter.
    fly.Insert(flyAt, tween::Scale(prize, 0, plan.durationAll).SetEase(Ease::InExpo));
    const float burstAt = flyAt + plan.durationAll - kBurstBeforeLanding;
    fly.InsertCallback(burstAt,
                       [this, icon, finish, panel = Ref<Node>(plan.panel), layer = plan.sortingType, customOrder] {
                         if (IsAlive(icon) && panel)
                           Effects::Play(Effects::TypeEffects::Two, *panel, finish, layer, sortingOrder + customOrder);
                       });
    if (plan.isCoin) {
      // At 0.4 s after the burst this comes 0.2 s after landing, the same time as the return to
      // the pool. The sound needs an icon that is still active, so it must not move behind that
      // return.
      fly.InsertCallback(burstAt + kMoneyBoxSoundDelay, [icon] {
        if (IsAlive(icon)) AudioManager::Play(SoundType::SfxCoinsMoneyBox);
      });
    }
  }
  // Only the reference is tested, so an icon that is hidden at that moment still goes back to the
  // pool. Bouncing icons use this step too, since durationAll already covers the bounce.
  fly.InsertCallback(flyAt + plan.durationAll + kReturnAfterLanding, [icon] {
    if (icon) icon->ReturnInPool();
  });
}

float VfxManager::DurationFly(const ICurrencyView& coinsView, Vec2 startPosition, FlySettingType flySettingType,
                              bool isIgnoreRebound) const {
  const BaseFlySetting& setting = FlySetting(flySettingType);
  const Vec2 finish = coinsView.GetFinishPosition();
  float distance = PlanarDistance(startPosition, finish);
  if (!isIgnoreRebound && coinsView.IsRebound()) {
    // The bounce leg is weighted before it is added: 5 units out and 2 back at a scale of 0.5 make
    // 6, or 0.6 s at a step of 0.1. The point for true sets the time, even for icons that bounce
    // to the other one.
    distance += PlanarDistance(finish, coinsView.GetReboundPosition(true)) * setting.TimeScaleRebound();
  }
  return distance * setting.DurationStep();
}

float VfxManager::AtPositionFlyAfterFirstPrizeVfx(const ICurrencyView& coinsView, Vec2 startPosition,
                                                  FlySettingType flySettingType, bool isIgnoreRebound) const {
  return DurationFly(coinsView, startPosition, flySettingType, isIgnoreRebound) + kFlyDelay;
}

float VfxManager::AtPositionFlyAfterLastPrizeVfx(const ICurrencyView& coinsView, Vec2 startPosition,
                                                 FlySettingType flySettingType, int amount,
                                                 bool isIgnoreRebound) const {
  return AtPositionFlyAfterFirstPrizeVfx(coinsView, startPosition, flySettingType, isIgnoreRebound) +
         DurationAnimation(amount, flySettingType);
}

float VfxManager::DurationAnimation(int amount, FlySettingType flySettingType) const {
  const BaseFlySetting& setting = FlySetting(flySettingType);
  // Five icons have four gaps, so an interval of 0.1 s gives 0.4 s. The floor of 0 keeps a count
  // of zero from giving a negative time.
  return setting.Interval() * static_cast<float>(std::max(0, setting.AmountCheckMax(amount) - 1));
}

int VfxManager::AmountCheckMax(int amount, FlySettingType flySettingType) const {
  return FlySetting(flySettingType).AmountCheckMax(amount);
}

ICurrencyView* VfxManager::GetCurrencyView() const {
  const auto* screens = frame::Services().Find<frame::ScreensController>();
  const bool onGame = !screens || screens->CurrentScreenState() == frame::ScreensState::Game;
  // The game counter is looked up on first need and again whenever the stored reference is empty,
  // while the kitchen's has to be registered. Without a screens controller the game counts as the
  // current screen.
  if (onGame && !coinsViews[1]) {
    if (auto* game = frame::Services().Find<puzzle::GameController>()) coinsViews[1] = game->Screen().coinsView;
  }
  return onGame ? coinsViews[1].Get() : coinsViews[0].Get();
}

void VfxManager::SetKitchen(CoinsView& coinsView) { coinsViews[0] = coinsView; }

bool VfxManager::IsActivityRemuneration() const {
  const auto* gifts = frame::Services().Find<economy::RemunerationManager>();
  if (gifts && gifts->IsActivity()) return true;
  // The bought box and the piggy bank's effect view.
  return std::ranges::any_of(_busyChecks, [](const BusyCheck& check) { return check.owner.IsAlive() && check.busy(); });
}

void VfxManager::AddBusyCheck(Owner owner, std::function<bool()> busy) {
  // Dead owners are dropped only here; the query just skips them, testing the owner before it
  // calls a function that may use it. Adding twice for one owner keeps both checks.
  std::erase_if(_busyChecks, [](const BusyCheck& check) { return !check.owner.IsAlive(); });
  _busyChecks.push_back({owner, std::move(busy)});
}

economy::RemunerationManager& VfxManager::RemunerationManager() const { return economy::Remuneration(); }

SoundType VfxManager::GetSoundType(bool isCoinType, VfxType vfxType) {
  if (isCoinType) return SoundType::SfxCoinsFly;
  switch (vfxType) {
    case VfxType::Hint: return SoundType::RouletteCapFly;
    case VfxType::Pointer: return SoundType::RouletteFingerFly;
    default: return SoundType::RouletteEnergyFly;
  }
}

}  // namespace morvane::presentation
