/*
 * Shows the piggy bank on the level-complete window and plays this level's tip flying into it.
 * Prepare paints the state from before the tip, although the tip is already stored by then. Play
 * animates to the new state: first a pending expansion, then the coins, then the buttons and the
 * tutorial. PiggyCoinsView is the target of the flying coins and keeps the starting amount, which
 * the panel compares with the mechanic's current coins to see which marks were crossed.
 * OnCloseFinish must follow a shown Prepare, as it releases the mechanic's check.
 */
#include "economy/piggy_bank/piggy_bank_final_panel.h"

#include <algorithm>

#include "dialogs/final/final_level_dialog.h"
#include "dialogs/tutorials/base_custom_tutorial.h"
#include "economy/boxes/item_products.h"
#include "economy/piggy_bank/piggy_bank_buttons.h"
#include "economy/piggy_bank/piggy_bank_logic_mechanic.h"
#include "economy/piggy_bank/piggy_bank_reports.h"
#include "economy/piggy_bank/piggy_bank_stored.h"
#include "economy/piggy_bank/piggy_bank_views.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/util/random.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/game_settings.h"
#include "frame/timers/timer_text_view.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/vfx/vfx_manager.h"
#include "puzzle/mechanics/base_mechanic_view.h"
#include "ui/box.h"
#include "ui/text.h"
#include "ui/theme.h"

namespace morvane::economy {
namespace {

using presentation::AudioManager;
using presentation::FlySettingType;
using presentation::SoundType;
using Type = PiggyBankSkeletonView::PiggyBankType;

constexpr float kFade = 0.3f;
constexpr float kButtonsSeconds = 0.3f;
// The least wait before an opening after a video; a coin flight that still needs longer extends
// it.
constexpr float kAfterVideo = 0.4f;
// The tip's amount shows a little before the first coin lands, and for at least this long.
constexpr float kTipLead = 0.3f;
constexpr float kTipShortest = 0.5f;
// Side by side, the next button and the piggy's share the paper's width with a gap between them.
constexpr float kNextWidth = 340;
// Beside the piggy's button the next button shrinks from 340 to 300, so the pair takes 300 + 12 +
// 200 = 512 in width.
constexpr float kNextBesideWidth = 300;
constexpr float kPiggyButtonWidth = 200;
constexpr float kPairGap = 12;
constexpr float kLetterState = 1.f;

PiggyBankStored& Stored() { return PiggyBankStored::Instance(); }

// Can be null, in which case PlayAnimation finishes at once without a flight.
presentation::VfxManager* Vfx() { return frame::Services().Find<presentation::VfxManager>(); }

// The window that holds the slot, found on the way up.
template <class T>
T* Above(Node& node) {
  // The search starts at the parent, so a component on the node itself is not found. Null means
  // that nothing above has it.
  for (Node* up = node.Parent(); up; up = up->Parent()) {
    if (T* found = up->Get<T>()) return found;
  }
  return nullptr;
}

// The tip's colour, one of the warm tones, so that each level's looks a little different.
TextStyle TipStyle() {
  constexpr std::array<Color, 4> kColours = {ui::Cheese.lip, ui::Basil.lip, ui::Sky.lip, ui::Tomato.lip};
  return ui::Outlined(kColours[static_cast<size_t>(Random::Shared().Range(0, static_cast<int>(kColours.size())))], 34);
}

}  // namespace

// The overlay that explains the panel the first time it shows.
class PiggyBankTutorialFinalDialog : public dialogs::BaseCustomTutorial {};

// The kind of window is not looked at here; Prepare turns down those other than the level-complete
// one.
dialogs::IFinalPanel& MakePiggyBankFinalPanel(Node& slot, dialogs::FinalPanelWindow /*window*/) {
  return slot.Add<PiggyBankViewFinalDialog>();
}

// ---- The piggy as a target of flying coins.

void PiggyCoinsView::OnDestroy() {
  _arrived.Kill();
  _gratuity.Kill();
  _count.Kill();
}

// Sets the amount and the capacity that the coming animation starts from. isChangeAnimation is
// false during an expansion, where the panel picks the piggy's animation itself and an idle pose
// would cut in.
void PiggyCoinsView::ReIniState(int coins, int piggyBankMaxCoins, const PiggyBankProgressElement& element,
                                bool isChangeAnimation) {
  _isRebound = coins == piggyBankMaxCoins;
  _coinsStart = coins;
  _maxCoins = piggyBankMaxCoins;
  if (isChangeAnimation) piggyBankSkeletonView->PlayAnimation(_isRebound ? Type::FullIdle : Type::IdleEmpty);
  piggyBankSkeletonView->ChangeSkin(element.PiggyType);
}

void PiggyCoinsView::UpdateProgressText(int coins) {
  progressText->SetText(std::to_string(coins) + " <sprite name=\"coin\">");
}

// Both ends are the same, so the coins land at a single x instead of spreading out.
std::pair<float, float> PiggyCoinsView::RangeXFinishPosition() const {
  const float x = GetFinishPosition().x;
  return {x, x};
}

Vec2 PiggyCoinsView::GetFinishPosition() const { return finishPointRectTransform->WorldPosition(); }

// The tip was added in ReInit, before the coins fly, so this is the total after it.
int PiggyCoinsView::FinishAmountVfxType() const { return PiggyBank().Coins(); }

// Index 0 is the left point. The random shift in x keeps the rebounding coins from falling on one
// spot.
Vec2 PiggyCoinsView::GetReboundPosition(bool isLeftPoint) const {
  Vec2 point = reboundPiggyBankRectTransforms[isLeftPoint ? 0 : 1]->WorldPosition();
  point.x += Random::Shared().Range(minMaxRebound.x, minMaxRebound.y);
  return point;
}

// The reaction depends on the coins before and after the tip. With a capacity of 200, going from
// 150 to 180 gives EmptyCoinsAdd, from 180 to 200 gives IdleToIdle, and from 200 to 200 gives
// FullOverload.
void PiggyCoinsView::SetTextAnimation(Timeline& sequence, float atPosition, float duration, int amountFinish) {
  const int coins = PiggyBank().Coins();
  const bool atMax = coins >= _maxCoins;
  const int start = _coinsStart;
  const Type state = !atMax ? Type::EmptyCoinsAdd : start < coins ? Type::IdleToIdle : Type::FullOverload;
  const Ref<PiggyBankSkeletonView> piggy = piggyBankSkeletonView;
  // A Ref is captured because the callback belongs to a sequence handed in from outside, which may
  // outlive the piggy.
  sequence.InsertCallback(atPosition, [piggy, state] {
    if (piggy) piggy->PlayAnimation(state);
  });
  // A piggy that was full at the start has nothing to count up; it just plays its reaction.
  if (start >= _maxCoins) return;
  sequence.Insert(
      atPosition,
      tween::Value(this, static_cast<float>(start), static_cast<float>(amountFinish), duration, [this](float value) {
        UpdateProgressText(static_cast<int>(value));
      }).SetEase(Ease::Linear));
  sequence.Insert(atPosition, piggyBankProgressView->ActualizationProgressAnimation(amountFinish, _maxCoins, duration));
}

// Calls done on each path, at once if nothing flies and otherwise when the last coin lands. Play's
// chain would stop here if a path left it out.
void PiggyCoinsView::PlayAnimation(Action done) {
  PiggyBankLogicMechanic& mechanic = PiggyBank();
  if (_isRebound && mechanic.IsIgnoreReboundPiggyBankHideGratuityLvl()) {
    PiggyBankHideTipsAnimReportEvent::Send();
    _isRebound = false;
    return done();
  }
  presentation::VfxManager* vfx = Vfx();
  if (!vfx) return done();
  const Vec2 start = startPointRectTransform->WorldPosition();
  const int tip = _asMuchAsPossibleToAddCoins;
  // What flies is the whole tip, while the label further down shows what the piggy really gained,
  // and the two can differ.
  _fly = vfx->Play(presentation::VfxType::Coins, tip, start, FlySettingType::PiggyBank, this);
  const float firstArrive = vfx->AtPositionFlyAfterFirstPrizeVfx(*this, start, FlySettingType::PiggyBank);
  const float lastArrive = vfx->AtPositionFlyAfterLastPrizeVfx(*this, start, FlySettingType::PiggyBank, tip, true);
  _isRebound = false;
  _arrived.Kill();
  // Kept in _arrived so that SpeedUpFlyCoinsAnimation can hurry it together with the flight.
  _arrived = tween::After(this, lastArrive, std::move(done));

  const int amount = mechanic.Coins() - _coinsStart;
  // No gain means no label, but the flight and done are already under way.
  if (amount <= 0) return;
  const float x = piggyBankProgressView->GetAnchoredXPosition(_coinsStart, _maxCoins);
  _gratuity.Kill();
  // If the first coin lands at 0.8 the label comes at 0.5; if it lands before 0.3 the label comes
  // at once.
  _gratuity = tween::After(this, std::max(0.f, firstArrive - kTipLead), [this, lastArrive, firstArrive, amount, x] {
    ShowCoinsText(lastArrive - firstArrive, amount, x);
  });
}

void PiggyCoinsView::ShowCoinsText(float duration, int amount, float xAnchoredPosition) {
  Node& view = *piggyBankGratuityView;
  // Over the bar where the coins start, but never over the capacity's coin at its right end.
  constexpr float kCapacityCoin = 44;
  const float half = piggyBankProgressView->GetNode().Width() / 2;
  const float tipHalf = view.Width() / 2;
  // With a bar 420 wide and a label 100 wide, x stays between -160 and 210 - 50 - 44 = 116. The
  // inner max keeps the upper limit from dropping below the lower one when the label is too wide
  // for the bar, as std::clamp needs its limits in order.
  const float x =
      std::clamp(xAnchoredPosition, -half + tipHalf, std::max(-half + tipHalf, half - tipHalf - kCapacityCoin));
  view.SetPosition({x, view.Position().y});
  gratuityText->SetStyle(TipStyle());
  gratuityText->SetText("+" + std::to_string(amount) +
                        "<voffset=0.085em><size=72%><sprite name=\"coin\"></size></voffset>");
  view.SetScale(0);
  view.SetAlpha(0);
  // The hold counts from the start of the fade-in, so kFade is added to it: a flight of 0.2 is
  // raised to 0.5 and the label starts to leave at 0.8.
  const float hold = std::max(duration, kTipShortest) + kFade;
  // Takes the place of the delay that led here, so one handle stops the label whether it is
  // waiting or showing.
  _gratuity = Timeline(this)
                  .Insert(0, tween::Fade(view, 1, kFade).SetEase(Ease::OutQuad))
                  .Insert(0, tween::Scale(view, 1, kFade).SetEase(Ease::OutBack))
                  .Insert(hold, tween::Fade(view, 0, kFade).SetEase(Ease::InQuad))
                  .Insert(hold, tween::Scale(view, 0, kFade).SetEase(Ease::InBack));
}

// Returns how long the coins still need once sped up, so the caller can hold the opening back that
// long. With 1.2 left and a scale of 3 that is 0.4. The flight and the arrival timer get the same
// scale, so done still comes with the last coin. Returns 0 when nothing is flying.
float PiggyCoinsView::SpeedUpFlyCoinsAnimation() {
  if (!_fly || !_fly->IsActive()) return 0;
  const float remaining = (_fly->Duration() - _fly->Elapsed()) / timeScaleForResetAnimation;
  if (remaining <= 0) return 0;
  _fly->SetTimeScale(timeScaleForResetAnimation);
  _arrived.SetTimeScale(timeScaleForResetAnimation);
  return remaining;
}

// ---- The panel.

void PiggyBankViewFinalDialog::OnDestroy() {
  RemoveTimer();
  _buttons.Kill();
  _fades.Kill();
  _increase.Kill();
}

// Prepare calls this while _finalLevelDialog is unset, and it wires the buttons to the opening.
// Without a next button the piggy's button stays where it was built, and ButtonsReInit does
// nothing.
void PiggyBankViewFinalDialog::Initialized(const dialogs::FinalPanelContext& context) {
  _finalLevelDialog = Above<dialogs::FinalLevelDialog>(GetNode());
  if (context.nextButton) {
    _nextButton = context.nextButton;
    // Remembered before the button is first moved, because ButtonsReInit derives its positions
    // from this centre rather than from where the button happens to be.
    _nextButtonCentre = context.nextButton->Position();
    // The piggy's button stands beside the next button, in the same place of the window.
    if (Node* parent = context.nextButton->Parent()) {
      const Vec2 size{kPiggyButtonWidth, context.nextButton->Height()};
      // The same parent and placement let both buttons use the same coordinates. Outside the
      // panel, the button no longer follows the panel's alpha or visibility and has to be hidden
      // separately.
      piggyButton->SetParent(*parent, Keep::LocalPlace);
      piggyButton->SetPlacement(context.nextButton->GetPlacement());
      piggyButton->SetSize(size);
    }
  }
  // A purchase may finish while the tip is still flying, so the flight is hurried and the opening
  // waits for what is left of it. The opening is animated if the window's next button is active,
  // or if there is no such window.
  storeFinalButton->SetActionSuccess(
      [this](const BoxProduct& box) {
        const float delay = piggyCoinsView->SpeedUpFlyCoinsAnimation();
        const bool animated = !_finalLevelDialog || _finalLevelDialog->NextButtonActivity();
        OpenPiggyBank(animated, static_cast<int>(OpenPiggyBankReportType::IapSuccess), box.ItemProduct->Id, delay);
      },
      OpenPiggyBankPlacement::FinalDialog);
  storeFinalButton->SetOnClick([this] { HideTutorial(); });
  SetVideoClickEvent(*videoButtonView,
                     WhileAlive(this,
                                [this] {
                                  // Waits for the longer of the two: 0.4 with no coins in the air,
                                  // or 0.7 if the hurried flight still needs 0.7.
                                  const float delay = std::max(kAfterVideo, piggyCoinsView->SpeedUpFlyCoinsAnimation());
                                  OpenPiggyBank(true, static_cast<int>(OpenPiggyBankReportType::Rewarded), "", delay);
                                }),
                     WhileAlive(this, [this] { HideTutorial(); }));
}

// Returns whether the panel has something to show. ReInit adds the tip, so coinsBefore has to be
// read ahead of it, and the check is blocked first so that it stays blocked while the panel is in
// use.
bool PiggyBankViewFinalDialog::Prepare(const dialogs::FinalPanelContext& context) {
  _holdsNext = false;
  // Its buttons wait for the window's, which come once the window has played.
  piggyButton->SetTakesInput(false);
  if (context.window != dialogs::FinalPanelWindow::LevelComplete) return false;
  if (!_finalLevelDialog) Initialized(context);
  PiggyBankLogicMechanic& mechanic = PiggyBank();
  mechanic.SetBlockCheckState(true);
  const int coinsBefore = mechanic.Coins();
  ReInit(context);
  if (!_isShown) {
    // A hidden panel hears no more of this window, so the check is released at once.
    mechanic.SetBlockCheckState(false);
    return false;
  }
  if (const PiggyBankProgressElement* step = mechanic.PiggyBankProgressElement()) {
    // True when this level's tip reached the opening mark: with a mark of 100, going from 90 to
    // 110 counts, and from 110 to 130 does not. A tutorial that is still due holds the next button
    // as well.
    bool openedNow = coinsBefore < step->PiggyBankOpenCoins() && mechanic.Coins() >= step->PiggyBankOpenCoins();
    if (!openedNow) openedNow = Stored().PiggyBankFinalTutorial.Value();
    // Applies when the piggy was full before this tip, not when the tip has just filled it.
    if (coinsBefore >= step->PiggyBankMaxCoins()) mechanic.ReInitIgnoreReboundPiggyBankHideGratuityLvl();
    _holdsNext = openedNow;
  }
  return true;
}

// Paints the panel as it was before the tip and stores the tip along the way. Activation comes
// first, so that a piggy bank starting on this level already has its step. Both activation and tip
// are limited to firstGame, so a replayed level adds no coins.
void PiggyBankViewFinalDialog::ReInit(const dialogs::FinalPanelContext& context) {
  PiggyBankLogicMechanic& mechanic = PiggyBank();
  if (context.firstGame) mechanic.CheckActivatePiggyBank(context.currentGlobalLevel);
  const PiggyBankProgressElement* step = mechanic.PiggyBankProgressElement();
  _isShown = mechanic.PiggyBankActivity() && step;
  // The piggy's button lives outside the panel, so even a hidden panel has to put the next button
  // back in the centre and hide the other.
  if (!_isShown) return ButtonsReInit(ButtonsViewType::OpenFather);

  _fades.Kill();
  panelPiggyBankCanvasGroup->SetAlpha(1);
  openedPiggyBankCanvasGroup->SetAlpha(0);
  openedPiggyBankCanvasGroup->SetActive(false);
  piggyBankSkeletonView->GetNode().SetAlpha(1);

  // Read before AddCoins on purpose: texts, bar and pose start from the old amount and Play moves
  // them to the new one.
  const int coins = mechanic.Coins();
  int open = step->PiggyBankOpenCoins();
  int max = step->PiggyBankMaxCoins();
  // A pending expansion is first shown at its old capacity. With 100 added, an opening mark and
  // maximum of 500 both show as 400, while a mark of 300 under a maximum of 500 stays at 300 with
  // a maximum of 400.
  const bool isIncrease = mechanic.IsIncreaseCapacityInFinalDialog() && step->PiggyBankFreeExpand;
  if (isIncrease) {
    const int added = step->PiggyBankFreeExpand->FreeExpandCoins;
    if (open == max) open -= added;
    max -= added;
  }
  piggyCoinsView->ReIniState(coins, max, *step, true);
  piggyCoinsView->UpdateProgressText(coins);
  piggyBankProgressView->ReInit(open, max);
  piggyBankProgressView->UpdateProgressText(coins, max);

  int tip = 0;
  if (context.firstGame) {
    // RefreshTip works the amount out from the word count and the step's limits, so Value must be
    // read after it.
    frame::GratuityData& gratuity = frame::GameSettings::Instance().LocaleData.GratuityData;
    gratuity.RefreshTip(context.countWords,
                        {.firstLevelCoins = PiggyBankLogicMechanic::Settings()->PiggyBankFirstLvlCoins,
                         .increment = step->PiggyBankIncrementGratuity(),
                         .maximum = step->PiggyBankMaxGratuity});
    mechanic.AddCoins(gratuity.Value());
    tip = gratuity.Value();
  }

  const bool timerOn =
      isIncrease ? mechanic.PiggyBankActivityTimerIncreaseCapacity() : mechanic.PiggyBankActivityTimer();
  const DateTime end =
      isIncrease ? mechanic.RefreshTimePiggyBankDateTimeIncreaseCapacity() : mechanic.RefreshTimePiggyBankDateTime();
  // Compares the coins from before the tip with the capacity on show. A piggy that was already
  // full shows the countdown at once in place of the progress text.
  const bool full = coins >= max;
  disappearView->SetAlpha(timerOn && full ? 1 : 0);
  progressTextBackgroundCanvasGroup->SetAlpha(timerOn && full ? 0 : 1);
  _isShowDisappearView = false;
  RemoveTimer();
  if (timerOn) {
    // Notes that the countdown is still to fade in after the coins. In an expansion that takes a
    // total, tip included, that fills the new capacity; otherwise it is enough that the countdown
    // isn't on show yet.
    _isShowDisappearView = isIncrease ? mechanic.Coins() >= step->PiggyBankMaxCoins() : !full;
    ReInitTimer(end);
  }
  // The mechanic already holds the tip, so the offer matches the amount after the flight. The
  // button around it may stay hidden until AfterPlayAnimation.
  SetStateButtons(mechanic, *videoButtonView, *storeFinalButton);
  UpdateText(coins, open, max, false);
  piggyCoinsView->SetAsMuchAsPossibleToAddCoins(tip);
  piggyBankSkeletonView->GetNode().SetActive(true);
  // Goes by the old coins: if only the tip reaches the opening mark, the button slides in later.
  ButtonsReInit(coins < open ? ButtonsViewType::OpenFather : ButtonsViewType::OpenAll);
}

void PiggyBankViewFinalDialog::ReInitTimer(DateTime end) { _countdown.Play(this, *timerTextView, end); }

void PiggyBankViewFinalDialog::RemoveTimer() { _countdown.Stop(); }

// Full is tested before the opening mark. With a mark of 100 and a maximum of 200, 99 coins show
// the gratuity text, 100 says it can be opened, and 200 says it is full. An expansion overrides
// the three.
void PiggyBankViewFinalDialog::UpdateText(int coins, int open, int max, bool isIncrease) {
  const char* key = isIncrease     ? "piggy_bank_increase_final_dialog"
                    : coins >= max ? "final_dialog_piggy_bank_full"
                    : coins < open ? "final_dialog_piggy_bank_gratuity"
                                   : "piggy_bank_header_body_available_open";
  ui::SetText(*titlePiggyBankText, key);
}

// Chains the stages by callbacks: expansion, coins, buttons, tutorial, then done. Each stage is
// tied to the panel's life, so closing the window in the middle ends the chain.
void PiggyBankViewFinalDialog::Play(Action done) {
  IncreaseCapacityAnimation(WhileAlive(this, [this, done = std::move(done)] {
    piggyCoinsView->PlayAnimation(WhileAlive(this, [this, done] {
      AfterPlayAnimation();
      // The tutorial lifts the piggy's button out of the window, and gives it back where it stood: so it waits until
      // the button has moved to its place beside the next one.
      if (!_buttons.IsActive()) return ShowTutorial(done);
      tween::After(this, kButtonsSeconds, [this, done] { ShowTutorial(done); });
    }));
  }));
}

// Without a pending expansion or a step it goes straight on to the coins.
void PiggyBankViewFinalDialog::IncreaseCapacityAnimation(Action callback) {
  PiggyBankLogicMechanic& mechanic = PiggyBank();
  const PiggyBankProgressElement* step = mechanic.PiggyBankProgressElement();
  if (!mechanic.IsIncreaseCapacityInFinalDialog() || !step) return callback();
  // Borrowed from the pool; the last callback of the timeline gives it back.
  puzzle::BaseMechanicView& letter = mechanic.Pool().Pop();
  mechanic.ReInitSkin(letter);
  Node& node = letter.GetNode();
  Node& start = *piggyCoinsView->startPointRectTransform;
  node.SetParent(*piggyCoinsView->finishPointRectTransform, Keep::LocalPlace);
  node.SetWorldPosition(start.WorldPosition());
  node.SetAlpha(0);
  letter.SetMechanicSpecialState(kLetterState);
  AudioManager::Play(SoundType::SfxMoneyBoxFly);
  const Ref<puzzle::BaseMechanicView> ref = letter;
  const int coinsStart = piggyCoinsView->CoinsStart();
  _increase.Kill();
  _increase = Timeline(this)
                  .Insert(0, tween::Fade(node, 1, kFade).SetEase(Ease::InQuad))
                  .Insert(0, tween::Jump(node, piggyCoinsView->finishPointRectTransform->WorldPosition(),
                                         1.7f * kWorldUnit, 1, 0.7f)
                                 .SetEase(Ease::OutQuad))
                  .AppendCallback([this, coinsStart] {
                    const PiggyBankProgressElement* now = PiggyBank().PiggyBankProgressElement();
                    if (!now) return;
                    // Starts again from the same coins with the full capacity. This also updates
                    // the rebound state: 400 of 400 was full, 400 of 500 is not.
                    piggyCoinsView->ReIniState(coinsStart, now->PiggyBankMaxCoins(), *now, false);
                    piggyBankSkeletonView->PlayAnimation(Type::FullToEmpty);
                    AfterIncreaseCapacityAnimation();
                    // Kept in _fades so that a later repaint can stop the growing bar.
                    _fades = piggyBankProgressView->IncreaseCapacityAnimation(*now, coinsStart);
                  })
                  .Append(tween::Fade(node, 0, kFade).SetEase(Ease::OutQuad))
                  .AppendInterval(0.4f)
                  .AppendCallback([this, ref, callback = std::move(callback)] {
                    if (ref) ref->ReturnInPool();
                    // The countdown so far ran to the end time used for the old capacity. It
                    // starts again with the current one if AfterPlayAnimation is going to show it.
                    RemoveTimer();
                    PiggyBankLogicMechanic& piggy = PiggyBank();
                    const PiggyBankProgressElement* now = piggy.PiggyBankProgressElement();
                    if (now) UpdateText(piggy.Coins(), now->PiggyBankOpenCoins(), now->PiggyBankMaxCoins(), true);
                    if (_isShowDisappearView) ReInitTimer(piggy.RefreshTimePiggyBankDateTime());
                    callback();
                  });
}

// The larger capacity may have raised the opening mark as well. With 400 coins and a mark that
// went from 400 to 500, the piggy can't be opened any more, so its button slides away.
void PiggyBankViewFinalDialog::AfterIncreaseCapacityAnimation() {
  tween::Fade(disappearView, 0, kFade);
  tween::Fade(progressTextBackgroundCanvasGroup, 1, kFade);
  const PiggyBankProgressElement* step = PiggyBank().PiggyBankProgressElement();
  if (step && piggyCoinsView->CoinsStart() < step->PiggyBankOpenCoins()) {
    ButtonsReInit(ButtonsViewType::AnimationHidePiggyBank);
  }
}

// Brings text, buttons and countdown to the state after the tip. The title changes if the tip
// passed the opening mark or the maximum, and the rest is needed from the mark upwards.
void PiggyBankViewFinalDialog::AfterPlayAnimation() {
  const PiggyBankLogicMechanic& mechanic = PiggyBank();
  const PiggyBankProgressElement* step = mechanic.PiggyBankProgressElement();
  if (!step) return;
  const int start = piggyCoinsView->CoinsStart();
  const int coins = mechanic.Coins();
  const int open = step->PiggyBankOpenCoins();
  const int max = step->PiggyBankMaxCoins();
  // Reaching a mark exactly counts as crossing it, and starting on it does not.
  const auto crossed = [&](int mark) { return start < mark && coins >= mark; };
  if (crossed(open) || crossed(max)) UpdateText(coins, open, max, false);
  if (coins < open) return;
  // Does nothing if the button already stands beside the next one.
  ButtonsReInit(ButtonsViewType::AnimationOpenPiggyBank);
  if (_isShowDisappearView) {
    _isShowDisappearView = false;
    tween::Fade(disappearView, 1, kFade);
    tween::Fade(progressTextBackgroundCanvasGroup, 0, kFade);
  }
  SetStateButtons(mechanic, *videoButtonView, *storeFinalButton);
}

// Shown once: the stored flag is cleared as soon as the overlay is up, not when the player closes
// it. The callback runs right away in either case, so the window does not wait for the tutorial to
// end.
void PiggyBankViewFinalDialog::ShowTutorial(Action callback) {
  frame::ValueData<bool>& flag = Stored().PiggyBankFinalTutorial;
  if (flag.Value() && _isShown && !_tutorial) {
    // The overlay hangs on the whole window so that it dims more than the panel; without a final
    // dialog the panel's parent has to do.
    Node* root = _finalLevelDialog ? &_finalLevelDialog->GetNode() : GetNode().Parent();
    Node& overlay = root->AddChild("PiggyBankTutorial", Placement::Filling());
    ui::Box box(overlay);
    Touchable& tap = box.Dim();
    // A tap anywhere goes on, as a tutorial's does.
    tap.GetNode().SetPrimary(true);
    box.Card({.name = "Bubble", .at = ui::Center(0, -60), .size = {520, 170}})
        .Label({.name = "Text", .text = "piggy_bank_tutorial", .at = ui::Fill(24)});
    auto& tutorial = overlay.Add<PiggyBankTutorialFinalDialog>();
    _tutorial = tutorial;
    tap.Click.Subscribe(this, [this] { HideTutorial(); });
    Spawn(&tutorial, tutorial.Show({GetNode(), piggyButton}, WhileAlive(this, [this] { HideTutorial(); })));
    flag.SetValue(false);
    PiggyBankTutorialShowReportEvent::Send();
  }
  callback();
}

// Reached from the overlay's tap, the buttons, the piggy and the tutorial's own end. Clearing the
// reference lets these calls come in any order and more than once.
void PiggyBankViewFinalDialog::HideTutorial() {
  if (dialogs::BaseCustomTutorial* tutorial = _tutorial.Get()) tutorial->HideAndDestroy();
  _tutorial = {};
}

// Makes the piggy react to the tap, with the overload animation when it is full, and opens
// nothing.
void PiggyBankViewFinalDialog::ClickPiggyBank() {
  ClickPiggyBankReportEvent::Send();
  HideTutorial();
  const PiggyBankLogicMechanic& mechanic = PiggyBank();
  const PiggyBankProgressElement* step = mechanic.PiggyBankProgressElement();
  if (!step) return;
  piggyBankSkeletonView->PlayAnimation(mechanic.Coins() >= step->PiggyBankMaxCoins() ? Type::FullOverload
                                                                                     : Type::EmptyCoinsAdd);
}

void PiggyBankViewFinalDialog::SetButtonsActive(bool active) { piggyButton->SetTakesInput(active); }

// Gives up the block on the mechanic's check that Prepare set for a shown panel.
void PiggyBankViewFinalDialog::OnCloseFinish() {
  videoButtonView->CloseFinish();
  PiggyBank().SetBlockCheckState(false);
  RemoveTimer();
}

// Places the two buttons, at once or by sliding. With the centre at 0, the next button goes to
// -106 and the piggy's to 156: they span -256 to 44 and 56 to 256, which leaves the gap of 12 and
// keeps the pair centred.
void PiggyBankViewFinalDialog::ButtonsReInit(ButtonsViewType type) {
  if (!_nextButton) return;
  // A slide still running would go on moving the buttons, and a hiding one would switch the
  // piggy's button off at its end.
  _buttons.Kill();
  Node& next = *_nextButton;
  Node& piggy = *piggyButton;
  const Vec2 centre = _nextButtonCentre;
  const Vec2 left = centre - Vec2((kPiggyButtonWidth + kPairGap) / 2, 0);
  const Vec2 right = centre + Vec2((kNextBesideWidth + kPairGap) / 2, 0);
  const Vec2 wide{kNextWidth, next.Height()};
  const Vec2 narrow{kNextBesideWidth, next.Height()};
  switch (type) {
    case ButtonsViewType::OpenAll:
      next.SetPosition(left);
      next.SetSize(narrow);
      piggy.SetPosition(right);
      piggy.SetActive(true);
      break;
    case ButtonsViewType::OpenFather:
      next.SetPosition(centre);
      next.SetSize(wide);
      piggy.SetActive(false);
      break;
    case ButtonsViewType::AnimationOpenPiggyBank:
      // A button that already shows stays as it is; starting again would make it jump back to the
      // centre.
      if (piggy.IsActive()) break;
      piggy.SetPosition(centre);
      piggy.SetActive(true);
      _buttons = Timeline(this)
                     .Insert(0, tween::Move(next, left, kButtonsSeconds))
                     .Insert(0, tween::Resize(next, narrow, kButtonsSeconds))
                     .Insert(0, tween::Move(piggy, right, kButtonsSeconds));
      break;
    case ButtonsViewType::AnimationHidePiggyBank: {
      // Switched off after it has slid to the centre, so that it doesn't vanish halfway.
      const Ref<Node> ref = piggy;
      _buttons = Timeline(this)
                     .Insert(0, tween::Move(next, centre, kButtonsSeconds).SetEase(Ease::InQuad))
                     .Insert(0, tween::Resize(next, wide, kButtonsSeconds).SetEase(Ease::InQuad))
                     .Insert(0, tween::Move(piggy, centre, kButtonsSeconds).SetEase(Ease::InQuad))
                     .AppendCallback([ref] {
                       if (ref) ref->SetActive(false);
                     });
      break;
    }
  }
}

// Entered from a purchase or a watched video. The same delay goes to the local changes and to the
// mechanic, so the piggy disappears when the opening starts and not while coins are still flying
// to it.
void PiggyBankViewFinalDialog::OpenPiggyBank(bool isActivityAnimationOpenPiggyBank, int reportType,
                                             const std::string& itemId, float delay) {
  // What the piggy bank pays and its next step are stored now; the opening waits for the tip to land.
  const auto start = [this] {
    piggyBankSkeletonView->GetNode().SetAlpha(0);
    if (_finalLevelDialog) {
      _finalLevelDialog->ChangeLayoutCurrencyView(true);
      _finalLevelDialog->HideVfxPanel();
    }
  };
  if (delay > 0) {
    tween::After(this, delay, start);
  } else {
    start();
  }
  PiggyBank().OpenPiggyBank({.isActivityAnimationOpenPiggyBank = isActivityAnimationOpenPiggyBank,
                             .from = &piggyBankSkeletonView->GetNode(),
                             .after = WhileAlive(this, [this] { ReInitPiggyBank(); }),
                             .delay = delay},
                            static_cast<OpenPiggyBankReportType>(reportType), OpenPiggyBankPlacement::FinalDialog,
                            itemId);
  // The button leaves without waiting for the delay, since its offer has just been used.
  ButtonsReInit(ButtonsViewType::AnimationHidePiggyBank);
}

// Runs after the opening. With no step left the panel gives way to the opened text; otherwise it
// is repainted for the next step, without a coin flight.
void PiggyBankViewFinalDialog::ReInitPiggyBank() {
  PiggyBankLogicMechanic& mechanic = PiggyBank();
  const PiggyBankProgressElement* step = mechanic.PiggyBankProgressElement();
  _fades.Kill();
  if (!step) {
    openedPiggyBankCanvasGroup->SetActive(true);
    _fades = Timeline(this)
                 .Insert(0, tween::Fade(panelPiggyBankCanvasGroup, 0, kFade).SetEase(Ease::OutQuad))
                 .Insert(0, tween::Fade(openedPiggyBankCanvasGroup, 1, kFade).SetEase(Ease::InQuad));
    return;
  }
  const int coins = mechanic.Coins();
  const int open = step->PiggyBankOpenCoins();
  const int max = step->PiggyBankMaxCoins();
  // A new step starts with the progress text, so the countdown fades out and is stopped below.
  _fades = Timeline(this)
               .Insert(0, tween::Fade(disappearView, 0, kFade).SetEase(Ease::InQuad))
               .Insert(0, tween::Fade(progressTextBackgroundCanvasGroup, 1, kFade).SetEase(Ease::OutQuad));
  // Brings back the piggy that OpenPiggyBank hid.
  piggyBankSkeletonView->GetNode().SetAlpha(1);
  UpdateText(coins, open, max, false);
  RemoveTimer();
  piggyCoinsView->UpdateProgressText(coins);
  // Makes the current coins the new starting amount and puts the piggy in the idle pose and skin
  // of the next step.
  piggyCoinsView->ReIniState(coins, max, *step, true);
  piggyBankProgressView->ReInit(open, max);
  piggyBankProgressView->UpdateProgressText(coins, max);
}

}  // namespace morvane::economy
