/*
 * Runs the wheel of fortune's window, from filling its views to the report sent on closing.
 * OnClick blocks the window and draws a sector, then calls Spin, at once for a free spin or after
 * a rewarded video. Spin takes the spin, moves the sector to its next step and pays the prize
 * before the wheel turns; Apply and FinishAnimation then only show what was won, and
 * FinishAnimation unblocks the window. Sectors travel through these callbacks as pointers and
 * references into the document that _settings holds, so it must outlive them.
 */
#include "economy/wheel/wheel_fortune_dialog.h"

#include "analytics/reports/economy_reports.h"
#include "dialogs/host/dialog_controller.h"
#include "economy/ads/ads_presenter.h"
#include "economy/ads/banner_helper.h"
#include "economy/boxes/receptions_view.h"
#include "economy/gifts/gifts_place.h"
#include "economy/remuneration/remuneration_manager.h"
#include "economy/wheel/choose_random_value.h"
#include "economy/wheel/daily_bonus_settings.h"
#include "economy/wheel/sectors_view.h"
#include "economy/wheel/wheel_banner.h"
#include "economy/wheel/wheel_fortune_button.h"
#include "economy/wheel/wheel_fortune_dialog_helper.h"
#include "economy/wheel/wheel_fortune_manager.h"
#include "economy/wheel/wheel_panels.h"
#include "economy/wheel/wheel_rules.h"
#include "engagement/trains/easy_start_mechanic_data.h"
#include "engine/rig/rig.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/util/enums.h"
#include "engine/util/random.h"
#include "engine/util/strings.h"
#include "frame/pools/pool_manager.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "frame/timers/timer_controller.h"
#include "frame/timers/timer_text_view.h"
#include "presentation/animations/curved_text.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/vfx/plume_view.h"
#include "presentation/vfx/reward_getting_view.h"
#include "presentation/vfx/vfx_manager.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/documents/gift_documents.h"
#include "ui/button.h"
#include "ui/text.h"

namespace morvane::economy {
namespace {

using analytics::ResourceType;
using frame::Prefs;
using presentation::AudioManager;
using presentation::SoundType;
using presentation::VfxType;

// A gift sector whose gift list gives nothing is drawn again, but not for ever.
constexpr int kMaxGiftDraws = 8;
constexpr float kRevealAt = 1.25f;
constexpr float kJackpotAt = 1.3f;
constexpr float kPlumeStep = 0.7f;
constexpr float kPartSeconds = 0.3f;
constexpr float kPartStep = 0.1f;

frame::LocaleData& Owned() { return frame::GameSettings::Instance().LocaleData; }

presentation::VfxManager* Vfx() { return frame::Services().Find<presentation::VfxManager>(); }

// A jackpot flies as coins. Gift and Roulette fall to Ignore, which ApplySectorType takes to mean
// that nothing flies.
VfxType TransformSectorTypeToVfxType(SectorType type) {
  switch (type) {
    case SectorType::Jackpot:
    case SectorType::Coins: return VfxType::Coins;
    case SectorType::Hint: return VfxType::Hint;
    case SectorType::Lightning: return VfxType::Lightning;
    case SectorType::Pointer: return VfxType::Pointer;
    case SectorType::Train: return VfxType::Train;
    default: return VfxType::Ignore;
  }
}

// The resource types of a prize, for an ad-funded spin and for a free one.
ResourceType ResourceOf(SectorType type, bool isFree) {
  switch (type) {
    case SectorType::Jackpot:
      return isFree ? ResourceType::WheelFortuneWheelFreeCoinsJackpot : ResourceType::WheelFortuneWheelCoinsJackpot;
    case SectorType::Coins:
      return isFree ? ResourceType::WheelFortuneWheelFreeCoins : ResourceType::WheelFortuneWheelCoins;
    case SectorType::Hint:
      return isFree ? ResourceType::WheelFortuneWheelFreeHint : ResourceType::WheelFortuneWheelHint;
    case SectorType::Gift:
      return isFree ? ResourceType::WheelFortuneWheelFreeGift : ResourceType::WheelFortuneWheelGift;
    case SectorType::Lightning:
      return isFree ? ResourceType::WheelFortuneWheelFreeLightning : ResourceType::WheelFortuneWheelLightning;
    case SectorType::Pointer:
      return isFree ? ResourceType::WheelFortuneWheelFreePointer : ResourceType::WheelFortuneWheelPointer;
    case SectorType::Train:
      return isFree ? ResourceType::WheelFortuneWheelFreeTrain : ResourceType::WheelFortuneWheelTrain;
    default: return ResourceType::Ignore;
  }
}

// Credits a plain prize, with the report of its worth for the kinds that the coin counter does not report.
void Credit(const StepSector& step, bool isFree) {
  const ResourceType resource = ResourceOf(step.SectorType, isFree);
  frame::LocaleData& owned = Owned();
  switch (step.SectorType) {
    case SectorType::Jackpot:
    // The counters show the prize when its coins land, not at the spin's start when it is paid.
    case SectorType::Coins: owned.CoinsData.ChangeValue(resource, step.Amount, {}, false); return;
    case SectorType::Hint: owned.HintLetterData.AddAmount(step.Amount); break;
    case SectorType::Lightning: owned.HintLightningData.AddAmount(step.Amount); break;
    case SectorType::Pointer: owned.HintPointerData.AddAmount(step.Amount); break;
    case SectorType::Train:
      if (step.IsUnlimitTimeSector) {
        // The amount of an unlimited-time step is multiplied by 60, so 30 is added as 1800. The
        // cast comes first, so that the product is worked out in 64 bits.
        engagement::AvailableTrains().AddTime(static_cast<int64_t>(step.Amount) * 60);
      } else {
        engagement::AvailableTrains().AddAmount(step.Amount);
      }
      break;
    // Gifts and roulettes are dealt with in Pay and leave no report here.
    default: return;
  }
  analytics::ResourceFlowReportEvent::Send(resource, Sector::GetPriceStepSector(step));
}

// The step that a spin of `sector` has just won, once the sector has climbed. The jackpot's step follows the day, not
// its wins: there the step on offer is the one just won.
const StepSector& WonStep(const Sector& sector) {
  const StepSector& won = sector.LastStepSector();
  // Both tests are needed: a jackpot step in a sector that is not marked IsJackpot still counts as
  // climbed, and its last step is the one won.
  return won.SectorType == SectorType::Jackpot && sector.IsJackpot ? sector.CurrentStepSector() : won;
}

// Tells whether the sector's picture has to change after a win. A next amount of 0 does not count
// as a difference: from 50 coins to 100 coins is a change, from 50 coins to 0 coins is not.
bool Changed(const StepSector& won, const StepSector& next) {
  return won.SectorType != next.SectorType || (won.Amount != next.Amount && next.Amount != 0) ||
         won.IsUnlimitTimeSector != next.IsUnlimitTimeSector;
}

}  // namespace

void ShowWheelFortuneDialog(WheelFortuneDialog::ReportType reportType, WheelFortuneDialog::Finish finish) {
  dialogs::Host().Open(&WheelFortuneDialog::ReInit, reportType, std::move(finish));
}

void WheelFortuneDialog::Initialized() {
  Dialog::Initialized();
  bannerHelper->Initialise(WhileAlive(this, [this] { OnShowBannerRemuneration(); }),
                           WhileAlive(this, [this] { OnHideBannerRemuneration(); }));
  WheelRules::ActualizeAvailableAdsSpins();
}

void WheelFortuneDialog::ReInit(ReportType reportType, Finish finish) {
  _reportType = reportType;
  _finish = std::move(finish);
  _settings = WheelFortuneManager::Settings();
  // The list holds pointers into the document just stored in _settings, so it has to be rebuilt
  // whenever that is replaced.
  _sectors.clear();
  for (const Sector& sector : _settings->Sectors) _sectors.push_back(&sector);

  // A player who has no spin counted and no free spin left is given one. Reopening the window does
  // not add another: the first is still in hand, or the count has moved past 0. It is added before
  // spinsView is filled, so that the view can take it into account.
  if (Prefs::Instance().CurrentStepWheelFortune() == 0 && Owned().AvailableFreeSpinsData.Amount() <= 0) {
    Owned().AvailableFreeSpinsData.AddAmount(1);
  }
  sectorsView->ReInit(_sectors);
  const int day = Prefs::Instance().WheelFortuneDateIndexDay();
  // The day's index starts at 0. With 7 steps in the first sector, index 6 gives the "max" text,
  // and index 2 is shown as day 3.
  const bool lastDay = !_sectors.empty() && day + 1 == static_cast<int>(_sectors.front()->StepSectors.size());
  ui::SetText(*dayView, lastDay ? ui::Text("wheel_fortune_max") : ui::Text("wheel_fortune_day", day + 1));
  spinsView->ReInit();
  skipView->ReInit();
  ReInitCounters();
  jackpotGettingView->ReInit();
  titleView->ReInit(*_settings);

  _isRestart = false;
  _isSpinClick = false;
  _isCloseAfterSpin = false;
  _isBlocked = false;
  // Started after the flags are reset, because its callback reads _isRestart and _isBlocked.
  PlayDayTimer();

  if (presentation::VfxManager* vfx = Vfx()) {
    ReceptionsView& boosters = vfx->ReceptionsView();
    boosters.ReInit();
    boosters.RefreshValuesView(false);
    boosters.SetSortingOrder(1);
  }

  EventShowStart.Subscribe(this, [this] {
    if (WheelFortuneButton* button = WheelFortuneButton::Current()) button->HideSpinsIndicator();
    wrapTextView->Run();
  });
  // The flag is already false from ReInit, but OnClick also wants the Shown phase, so a spin
  // cannot start before the window is fully up.
  EventShowFinish.Subscribe(this, [this] {
    titleView->ChangeStateAnimation(*_settings);
    SetBlocks(false);
  });
  EventCloseStart.Subscribe(this, [this] {
    if (BannerHelper* banner = Banner()) banner->HideBanner(true);
    // Without this the day's end could ask for a close of a window that is already going.
    frame::TimerController::Instance().RemoveTimer(_timer.Get());
    CloseDailyBonusDialogReportEvent::Send();
    SetBlocks(true);
  });
  EventCloseFinish.Subscribe(this, [this] {
    if (WheelFortuneButton* button = WheelFortuneButton::Current()) button->ReinitView();
    wrapTextView->Stop();
    titleView->CloseFinish();
    // The document stays held until the next opening: a step still on its way may read its sectors.
    SendClosingReport();
    // The callback is moved out before it is called, so it runs once at most, and one that opens
    // the wheel again can leave its own callback in _finish. Its argument tells whether the day
    // ran out while the window was open.
    if (Finish finish = std::exchange(_finish, {})) finish(_isRestart);
  });

  OpenDialogDailyBonusReportEvent::Send(reportType);
  DailySpinReportEvent::Send(titleView->Day(), "Shown");
}

void WheelFortuneDialog::PlayDayTimer() {
  const DateTime finish = WheelFortuneManager::GetDateStartAndFinish().finish;
  _timer = frame::TimerController::Instance().PlayTimer(this, ItemTypeAnalytical, finish, [this](int64_t seconds) {
    timerTextView->UpdateTimer(seconds);
    // The day is over at the first negative reading, not at 0. Later ticks stop at _isRestart, so
    // the reopening is subscribed once for each opening of the window.
    if (seconds >= 0 || _isRestart) return;
    _isRestart = true;
    const ReportType reportType = _reportType;
    // Subscribed before the close is asked for, so that the finish cannot slip by unheard. The
    // report type is copied, and the new opening is reported like this one.
    EventCloseFinish.Subscribe(this, [reportType] { DailyBonusHelper().ShowIfAvailable(reportType); });
    // A prize on its way is paid before the window goes.
    if (_isBlocked) {
      _isCloseAfterSpin = true;
    } else {
      CloseWhenIdle();
    }
  });
}

void WheelFortuneDialog::ReInitCounters() {
  const int total = WheelRules::TotalSpinsPerDay();
  // The count may pass the day's total, so it is capped: 12 spins out of 10 read as 10/10.
  const int step = std::min(Prefs::Instance().CurrentStepWheelFortune(), total);
  ui::SetText(*receivedRewardView,
              ui::Text("wheel_fortune_received_reward", fmt::format("{}<color=#FFD100>/{}</color>", step, total)));
}

void WheelFortuneDialog::AddEventCloseFinish(Action callback) { EventCloseFinish.Subscribe(this, std::move(callback)); }

void WheelFortuneDialog::Show() {
  AudioManager::Play(SoundType::MvPopUpRoulette);
  Dialog::Show();
}

// The flag matters besides the buttons: the day timer and the video's callback read it to learn
// whether a spin is under way.
void WheelFortuneDialog::SetBlocks(bool isBlock) {
  _isBlocked = isBlock;
  for (const Ref<ui::Button>& button : buttons) {
    if (button) button->SetInteractable(!isBlock);
  }
  SetReactionPlayer(isBlock);
}

// False once the day's spins are used up; the window then shows its come-back parts in place of
// the spin controls.
bool WheelFortuneDialog::IsCommonAnimation() const { return !WheelRules::IsSpinsOver(); }

// The spin.

void WheelFortuneDialog::OnClick() {
  // The phase test turns away taps that arrive while the window is still popping in or already
  // closing.
  if (_isBlocked || GetPhase() != Phase::Shown) return;
  AudioManager::Play(SoundType::MvBSpin, true);
  SetBlocks(true);
  spinsView->Pause = true;

  std::optional<Gift> gift;
  // The prize is drawn before the video, because Show is given its worth in coins. The same sector
  // and gift are kept for Spin, so the player gets what was drawn.
  const Sector* sector = DrawSector(gift);
  const auto release = [this] {
    SetBlocks(false);
    spinsView->Pause = false;
  };
  // Nothing has been spent yet, so a failed draw costs no spin.
  if (!sector) return release();
  // Free spins go first; a video is offered only when none is left.
  if (Owned().AvailableFreeSpinsData.Amount() > 0) return Spin(*sector, std::move(gift), true);

  // Whatever the video's outcome, its cover's going leaves the window blocked: only the spin's end or a failure
  // unblocks it. A finish may come before Show returns.
  const bool started = Presenter() && Presenter()->Show(WhileAlive(this,
                                                                   [this, sector, gift, release](bool rewarded) {
                                                                     // A reward counts only while the window is still
                                                                     // blocked. If a release has already come, a late one
                                                                     // starts no spin.
                                                                     if (rewarded && _isBlocked) {
                                                                       Spin(*sector, gift, false);
                                                                     } else {
                                                                       release();
                                                                     }
                                                                   }),
                                                        TypePlacement::RewardedDailySpin,
                                                        sector->TranslationIntoCoins(gift ? &*gift : nullptr), [] {});
  // Reached with no presenter as well as when Show declines.
  if (!started) release();
}

// Draws until a sector can really pay. A sector of another kind is returned at once, with `gift`
// still empty, since any earlier gift draw gave nothing. After eight gift sectors without a gift
// the result is null, and OnClick gives the window back.
const Sector* WheelFortuneDialog::DrawSector(std::optional<Gift>& gift) const {
  const auto gifts = remote::Config().MvGiftList.Data();
  for (int draw = 0; draw < kMaxGiftDraws; ++draw) {
    const Sector* sector = ChooseRandomValue::ChooseSector(_sectors, Random::Shared());
    if (!sector) return nullptr;
    if (sector->CurrentStepSector().SectorType != SectorType::Gift) return sector;
    gift = gifts->GetGift(GiftsPlace::WheelOfFortune);
    if (gift) return sector;
  }
  return nullptr;
}

// The order matters here: the reports and the roulette read the sector's current step, Increment
// moves it on, and Pay then looks back at the step just won.
void WheelFortuneDialog::Spin(const Sector& sector, std::optional<Gift> gift, bool isFree) {
  frame::LocaleData& owned = Owned();
  if (owned.AvailableFreeSpinsData.Amount() <= 0) {
    owned.AvailableAdsSpinsData.AddAmount(-1);
  } else {
    owned.AvailableFreeSpinsData.AddAmount(-1);
  }
  // Comes before Pay, so the counters do not pick up the new prize ahead of its animation.
  if (presentation::VfxManager* vfx = Vfx()) vfx->ReceptionsView().RefreshValuesView(false);
  const Gift* shownGift = gift ? &*gift : nullptr;
  DailySpinReportEvent::Send(titleView->Day(), "Spinned", WheelRules::SpinReward(sector, shownGift));
  Prefs& prefs = Prefs::Instance();
  prefs.SetCurrentStepWheelFortune(prefs.CurrentStepWheelFortune() + 1);
  _isSpinClick = true;
  // Read before Increment; afterwards CurrentStepSector would be the next prize.
  const StepSector& prize = sector.CurrentStepSector();
  DailyBonusClickSpinReportEvent::Send(strings::ToLower(EnumName(prize.SectorType)), prize.Amount, shownGift);

  std::vector<const Sector*> upgraded;
  // A roulette's prize is a climb for other sectors. Itself, the jackpot, sectors whose
  // LastStepSector is a roulette and those already on their last step cannot be picked.
  if (sector.CurrentStepSector().SectorType == SectorType::Roulette) {
    std::vector<const Sector*> candidates;
    for (const Sector* other : _sectors) {
      if (other == &sector || other->IsJackpot || other->LastStepSector().SectorType == SectorType::Roulette ||
          other->IsLastStep()) {
        continue;
      }
      candidates.push_back(other);
    }
    upgraded = ChooseRandomValue::ChooseSectors(candidates, Random::Shared());
    // Keeps as many sectors as the step's amount says, or fewer if there are not enough: 3 with
    // two chosen keeps two. The max turns a negative amount into 0 before the cast, which would
    // otherwise make it a huge number and keep them all.
    upgraded.resize(std::min(upgraded.size(), static_cast<size_t>(std::max(0, sector.CurrentStepSector().Amount))));
    // Increment works through a const pointer, so const on a sector does not mean that its step
    // stays put.
    for (const Sector* other : upgraded) other->Increment();
  }
  sector.Increment();
  // The prize is stored in the frame that takes the spin, so that neither a kill nor a quit while the wheel turns can
  // lose it; what follows only shows it.
  Pay(sector, gift, isFree);

  SpinsView::HideAnimation(0.2f, closeButton->GetNode());
  BottomElementsHideAnimation(false);
  const auto& params = _settings->DailyBonusParams;
  // Free spins and video spins have a setting each for offering the skip, and the wheel testing
  // option can offer it for either.
  if ((isFree ? params.SkipFreeSpin : params.SkipSpinAfterAds) ||
      ChooseRandomValue::WheelTestingSays(&ChooseRandomValue::WheelTesting::skipsSpin)) {
    skipView->Show();
    skipView->Play();
  }
  prefs.SetIsWheelOfFortuneSpinned(true);
  // The sector is held by reference, as it lives in the settings document, while `upgraded` is a
  // local of this method and has to be copied.
  sectorsView->PlayAnimation(sector, [this, &sector, upgraded] {
    skipView->Hide();
    Apply(sector, upgraded);
  });
}

// The prize.

void WheelFortuneDialog::Pay(const Sector& sector, const std::optional<Gift>& gift, bool isFree) {
  // Relies on Increment having run: only then is LastStepSector the step that this spin won.
  const StepSector& won = WonStep(sector);
  switch (won.SectorType) {
    case SectorType::Gift:
      Remuneration().ApplyGift(GiftsPlace::WheelOfFortune, ResourceOf(SectorType::Gift, isFree), gift);
      return;
    // Spin has already raised the other sectors, so there is nothing left to credit.
    case SectorType::Roulette: return;
    default: Credit(won, isFree);
  }
}

// Shows the prize that Pay has stored, choosing the animation by its kind. Each branch ends in
// `finish`, which leads to FinishAnimation; one that never called it would leave the window
// blocked. WhileAlive keeps a late call from touching a destroyed dialog.
void WheelFortuneDialog::Apply(const Sector& sector, const std::vector<const Sector*>& upgraded) {
  const StepSector& won = sector.LastStepSector();
  const auto finish = WhileAlive(this, [this, &sector](float delay) { FinishAnimation(sector, delay); });
  switch (won.SectorType) {
    case SectorType::Jackpot: {
      // The kind can be read from the last step, but the jackpot's amount comes from WonStep, so
      // that the figure shown is the one paid.
      const int amount = WonStep(sector).Amount;
      jackpotGettingView->PlayAnimation(kJackpotAt, WhileAlive(this, [amount, finish] {
                                          if (presentation::VfxManager* vfx = Vfx()) {
                                            vfx->RewardGettingView().PlayAnimation(kRevealAt, {VfxType::Coins, amount},
                                                                                   finish, {0, 0}, {0, 0});
                                          } else {
                                            finish(0);
                                          }
                                        }));
      return;
    }
    case SectorType::Gift:
      tween::After(this, kRevealAt, [finish] {
        Remuneration().Show(BoxSkeletonType::YellowGift, GiftsPlace::WheelOfFortune, [finish] { finish(0); });
      });
      return;
    case SectorType::Roulette:
      PlayRoulette(sector, upgraded);
      // One step more than the last plume's start: with two sectors the plumes leave at 0.7 and
      // 1.4 seconds and the finish comes at 2.1. With none it still comes, at 0.7.
      tween::After(this, kPlumeStep * static_cast<float>(upgraded.size() + 1), [finish] { finish(0); });
      return;
    default: ApplySectorType(won, finish);
  }
}

void WheelFortuneDialog::ApplySectorType(const StepSector& step, std::function<void(float)> finish) {
  // The counters still show what was had before the spin, and count up to the balance as the prize lands.
  presentation::VfxManager* vfx = Vfx();
  const VfxType type = TransformSectorTypeToVfxType(step.SectorType);
  // With nothing to fly, the spin is finished straight away.
  if (!vfx || type == VfxType::Ignore) return finish(0);
  // Boosters are given their own counter to fly to; for coins the target is left null.
  presentation::ICurrencyView* target = type == VfxType::Coins ? nullptr : vfx->ReceptionsView().GetCurrencyView(type);
  vfx->RewardGettingView().PlayAnimation(kRevealAt, {type, step.Amount, step.IsUnlimitTimeSector}, std::move(finish),
                                         {0, 0}, {0, 0}, true, presentation::FlySettingType::RewardGetting, target);
}

void WheelFortuneDialog::PlayRoulette(const Sector& roulette, const std::vector<const Sector*>& upgraded) {
  SectorView* from = sectorsView->ViewAt(roulette.Index);
  // Leaving early skips only the plumes, since Apply has set its own timer for the finish.
  if (!from) return;
  const Vec2 start = from->changeIconSkeletonView->GetNode().WorldPosition();
  for (size_t i = 0; i < upgraded.size(); ++i) {
    const Sector* target = upgraded[i];
    // Only the target's pointer and the start position are captured; the target's view is looked
    // up when the plume leaves and may be missing by then.
    tween::After(this, kPlumeStep * static_cast<float>(i + 1), [this, start, target] {
      SectorView* view = sectorsView->ViewAt(target->Index);
      if (!view) return;
      AudioManager::Play(SoundType::RouletteChangingFly);
      auto& plume = frame::SharedPool<presentation::PlumeView>().Pop(*panel);
      plume.ReInitLayout(SortingType::VfxOverDialog, 4);
      plume.GetNode().SetWorldPosition(start);
      plume.Play(presentation::PlumeView::PlumeType::Queue);
      sectorsView->PlayAnimationSegment(*target, false, SoundType::RouletteElementChange);
      tween::Jump(plume.GetNode(), view->changeIconSkeletonView->GetNode().WorldPosition(), 100, 1, 0.3f)
          .SetEase(Ease::InOutQuad);
      // The flight takes 0.3 seconds, so the plume goes back to its pool 0.1 after landing. The
      // delay is tied to the plume itself, not to the dialog.
      tween::After(&plume, 0.4f, [&plume] { plume.ReturnInPool(); });
    });
  }
}

// Brings the window back to rest after a spin, `delay` seconds after the prize was shown. The
// sector has already climbed, so its last and current steps are the old and the new picture.
void WheelFortuneDialog::FinishAnimation(const Sector& sector, float delay) {
  tween::After(this, delay, [this, &sector] {
    const StepSector& won = sector.LastStepSector();
    const StepSector& next = sector.CurrentStepSector();
    // A sector that changes its picture gets 1.6 seconds before the window is released, any other
    // 0.8.
    float wait = 0.8f;
    if (Changed(won, next)) {
      sectorsView->PlayAnimationSegment(sector, false, SoundType::RouletteElementChange);
      sectorsView->PlayAnimationMiddlePartChange(0.8f);
      wait = 1.6f;
    } else if (won.SectorType == SectorType::Roulette || won.SectorType == SectorType::Jackpot) {
      sectorsView->PlayAnimationMiddlePartChange(0);
    }
    tween::After(this, wait, [this] {
      // The boosters' counters stay up while another reward is still flying.
      if (presentation::VfxManager* vfx = Vfx(); vfx && !vfx->IsActivityRemuneration()) {
        vfx->ReceptionsView().Hide(kPartSeconds);
      }
      frame::CoinsData::EventChangeHint();
      SetBlocks(false);
      // The day ran out during the spin, so the window closes instead of bringing back the parts
      // that Spin hid. The block is lifted first.
      if (_isCloseAfterSpin) return CloseWhenIdle();
      spinsView->ReInit();
      ReInitCounters();
      sectorsView->PlayAnimationBulbs("idle");
      SpinsView::ShowAnimation(0, closeButton->GetNode());
      SpinsView::ShowAnimation(0.1f, receivedRewardView->GetNode());
      BottomElementsShowAnimation();
    });
  });
}

// The parts under the wheel.

void WheelFortuneDialog::BottomElementsHideAnimation(bool withComeBack) {
  // The offsets run opposite to the order of showing: the spin controls go at 0 and the reward
  // counter last, at 0.16.
  SpinsView::HideAnimation(0.16f, receivedRewardView->GetNode());
  SpinsView::HideAnimation(0, spinsView->GetNode());
  // Only the banner's reward passes true; a spin leaves these three parts alone.
  if (withComeBack) {
    SpinsView::HideAnimation(0.12f, freeSpinsText);
    SpinsView::HideAnimation(0.08f, comeBackBottom);
    SpinsView::HideAnimation(0.04f, playButton);
  }
  bannerHelper->Hide(false);
}

void WheelFortuneDialog::BottomElementsShowAnimation() {
  // The same three-way choice as in StagedParts; the two have to agree, or a part brought up here
  // would not be among those that CloseAnimation shrinks.
  if (IsCommonAnimation()) {
    if (WheelRules::IsVideoSpinsOver()) {
      SpinsView::ShowAnimation(0.2f, freeSpinsText);
      SpinsView::ShowAnimation(0.3f, comeBackBottom);
      SpinsView::ShowAnimation(0.4f, playButton);
    } else {
      SpinsView::ShowAnimation(0.2f, spinsView->GetNode());
    }
    ShowBanner(false);
  } else {
    SpinsView::ShowAnimation(0.2f, comeBackText);
    SpinsView::ShowAnimation(0.3f, comeBackBottom);
    SpinsView::ShowAnimation(0.4f, playButton);
  }
}

// With a free spin in hand the other helper's banner is asked for. Otherwise `check` decides
// whether the spins left are tested here: ShowAnimation needs it, while
// BottomElementsShowAnimation has already done so.
void WheelFortuneDialog::ShowBanner(bool check) {
  if (Owned().AvailableFreeSpinsData.Amount() > 0) {
    WheelFortuneBannerHelper::ShowAdBanner();
  } else if (!check || IsCommonAnimation()) {
    bannerHelper->ShowIfAvailable();
  }
}

void WheelFortuneDialog::OnShowBannerRemuneration() { BottomElementsHideAnimation(true); }

void WheelFortuneDialog::OnHideBannerRemuneration() {
  // The counters are filled again before the parts return, as the reward may have changed the
  // spins.
  spinsView->ReInit();
  ReInitCounters();
  SpinsView::ShowAnimation(0.1f, receivedRewardView->GetNode());
  BottomElementsShowAnimation();
}

// Sends "Finished" when the day's spins are used up, or one of the two "Closed" states when the
// window was left without a spin. If the player spun and still has spins left, nothing more is
// sent, for Spin has reported it already.
void WheelFortuneDialog::SendClosingReport() {
  const int day = titleView->Day();
  if (WheelRules::IsSpinsOver()) {
    DailySpinReportEvent::Send(day, "Finished");
  } else if (!_isSpinClick) {
    DailySpinReportEvent::Send(day, SpinsView::IsAvailableSpin() ? "ClosedSpinAvailable" : "ClosedSpinDisabled");
  }
}

// Showing and closing: the parts pop in one after another.

std::vector<Ref<Node>> WheelFortuneDialog::StagedParts() const {
  std::vector<Ref<Node>> parts;
  if (!IsCommonAnimation()) {
    parts = {comeBackText, comeBackBottom, playButton};
  } else if (WheelRules::IsVideoSpinsOver()) {
    parts = {freeSpinsText, comeBackBottom, playButton};
  } else {
    parts = {spinsView->GetNode()};
  }
  for (Ref<Node> part :
       std::initializer_list<Ref<Node>>{ribbonView->GetNode(), titleView->GetNode(), dayPill, sectorsView->GetNode(),
                                        receivedRewardView->GetNode(), timerLine, closeButton->GetNode()}) {
    parts.push_back(part);
  }
  return parts;
}

void WheelFortuneDialog::PreShow(bool /*omitDialogue*/) {
  // Shrinks the parts of every layout, not only those that StagedParts picks, so that the unused
  // ones stay out of sight and can be brought up after a spin.
  for (Ref<Node> part :
       std::initializer_list<Ref<Node>>{comeBackText, comeBackBottom, playButton, freeSpinsText, spinsView->GetNode(),
                                        ribbonView->GetNode(), titleView->GetNode(), dayPill, sectorsView->GetNode(),
                                        receivedRewardView->GetNode(), timerLine, closeButton->GetNode()}) {
    part->SetScale(0);
  }
  Dialog::PreShow(false);
}

Tween WheelFortuneDialog::ShowAnimation() {
  Timeline sequence(this);
  float at = 0;
  for (const Ref<Node>& part : StagedParts()) {
    sequence.Insert(at, tween::Scale(part, 1, kPartSeconds).SetEase(Ease::OutBack));
    at += kPartStep;
  }
  // The last part starts one step before `at` and needs its own time to grow. Eight parts leave
  // `at` at 0.8, so the fades take 1.0 second; the ten parts of a come-back layout take 1.2. The
  // banner is asked for after that.
  const float duration = at - kPartStep + kPartSeconds;
  sequence.Insert(0, tween::Fade(background, 1, duration).SetEase(dialogs::DialogController::ShowAnimationCurve()))
      .Insert(0, tween::Fade(panel, 1, duration))
      .AppendCallback([this] { ShowBanner(true); });
  ribbonView->Play("action");
  ribbonView->Queue("idle", Rig::Repeat::Loop);
  return sequence;
}

Tween WheelFortuneDialog::CloseAnimation() {
  Timeline sequence(this);
  // Worked out anew rather than kept from the showing, since spins made in between may have
  // changed the layout.
  std::vector<Ref<Node>> parts = StagedParts();
  float at = 0;
  // Goes backwards, so the close button shrinks first and the parts under the wheel last.
  for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
    sequence.Insert(at, tween::Scale(*part, 0, kPartSeconds).SetEase(Ease::InBack));
    at += kPartStep;
  }
  const float duration = at - kPartStep + kPartSeconds;
  // The fades start 0.15 seconds late and so outlast the shrinking by as much: with eight parts
  // they end at 1.15.
  sequence.Insert(0.15f, tween::Fade(background, 0, duration).SetEase(dialogs::DialogController::kHideEase))
      .Insert(0.15f, tween::Fade(panel, 0, duration))
      .AppendCallback([this] { bannerHelper->Hide(false); });
  return sequence;
}

}  // namespace morvane::economy
