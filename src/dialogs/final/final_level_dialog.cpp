#include "dialogs/final/final_level_dialog.h"

#include "dialogs/final/chef_view.h"
#include "dialogs/final/salver_final_view.h"
#include "dialogs/host/dialog_controller.h"
#include "economy/ads/ads_presenter.h"
#include "economy/ads/interstitial_helper.h"
#include "engine/gfx/image.h"
#include "engine/input/touchable.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "engine/util/random.h"
#include "frame/localization/localized.h"
#include "frame/registry/manager_singletons.h"
#include "mechanics/ranks/skill_points_logic_mechanic.h"
#include "mechanics/ranks/skill_points_views.h"
#include "presentation/audio/audio_manager.h"
#include "puzzle/mechanics/mechanics_manager.h"
#include "ui/button.h"
#include "ui/text.h"

namespace morvane::dialogs {
namespace {

using presentation::AudioManager;
using presentation::SoundType;

constexpr float kProgressSeconds = 0.3f;
// How much faster a tap runs the flights that hold the next button.
constexpr float kHurrySpeed = 6;
// The level's skill points rest this far in from the paper's right edge, and this share of the pizza's height below
// its middle.
constexpr float kSkillPointsInset = 14;
constexpr float kSkillPointsBelowPizza = 0.36f;
constexpr std::string_view kFirstLevelTitle = "final_dialog_title_level_passed";

mechanics::SkillPointsLogicMechanic& SkillPoints() {
  return frame::Services().MechanicsManager().GetMechanic<mechanics::SkillPointsLogicMechanic>();
}

}  // namespace

void ShowFinalLevelDialog(FinalLevelSettings settings) {
  Host().Open(&FinalLevelDialog::SetDialog, std::move(settings));
}

void FinalLevelDialog::Initialized() {
  isCoinsViewOnTop = true;
  Dialog::Initialized();
  if (aboveNextSlot) _aboveNextPanels.Make(FinalPanelPlace::AboveNext, *aboveNextSlot, FinalPanelWindow::LevelComplete);
  if (bottomSlot) _bottomPanels.Make(FinalPanelPlace::Bottom, *bottomSlot, FinalPanelWindow::LevelComplete);
}

void FinalLevelDialog::SetDialog(FinalLevelSettings settings) {
  _lastLevel = settings.lastLevel;
  _giftFinalHelper.ReInit(settings.lastLevel, settings.lastTown, settings.currentGlobalLevel);

  _activitySoundClose = false;
  _nextButtonActivity = true;
  fatherButton->GetNode().SetActive(true);
  fatherButton->SetInteractable(false);
  _isCoinsViewOnTop = false;
  _skipType = SkipType::Skip;
  SetTitle(settings.firstGame, settings.currentGlobalLevel);
  SetReactionPlayer(true);
  _father = std::move(settings.farther);
  ui::SetText(*fatherButton->label, {"game_level_number", settings.shownLevel + 2});

  if (settings.pizzaView) salverFinalView->ReInit(*settings.pizzaView);
  vfxPanel->SetActive(true);
  economy::AdsPresenter* ads = economy::Presenter();
  const FinalPanelContext context{.window = FinalPanelWindow::LevelComplete,
                                  .currentGlobalLevel = settings.currentGlobalLevel,
                                  .firstGame = settings.firstGame,
                                  .lastLevel = settings.lastLevel,
                                  .countWords = settings.countWords,
                                  .isInterstitialShown = ads && ads->GetInterstitialHelper().IsShowedInterstitial(),
                                  .vfxPanel = vfxPanel.Get(),
                                  .nextButton = &fatherButton->GetNode()};
  const bool isAboveNext = aboveNextSlot && _aboveNextPanels.Prepare(context);
  if (aboveNextSlot) aboveNextSlot->SetActive(isAboveNext);
  const bool isBottom = bottomSlot && _bottomPanels.Prepare(context);
  if (bottomSlot) bottomSlot->SetActive(isBottom);
  FitToScreen(isAboveNext, isBottom && _bottomPanels.TakesRoom());
  // A panel whose step must play out first, such as the tip that opens the piggy bank, holds the next button.
  if (_aboveNextPanels.HoldsNext() || _bottomPanels.HoldsNext()) _skipType = SkipType::LastStepSkip;
  progressFinalView->ReInit(settings.idCountry, settings.town,
                            {.currentLevel = settings.currentLevel,
                             .countLevel = settings.countLevel,
                             .lastLevel = settings.lastLevel,
                             .lastTown = settings.lastTown,
                             .firstGame = settings.firstGame});
  _giftFinalHelper.ApplyGift();
  _isCoinsViewOnTop = _giftFinalHelper.IsAvailableGift() || SkillPoints().IsChangeState();

  // The panels hear that the window has shown, and that it closes, before the window's own steps do.
  _aboveNextPanels.Follow(*this);
  _bottomPanels.Follow(*this);
  EventShowFinish.Subscribe(this, [this] { OnShowFinish(); });
  chefView->SetStateSound(true);
  EventShowStart.Subscribe(this, [this] {
    chefView->PlayAnimation(ChefView::ChefType::Clapping);
    vfxPanel->SetActive(true);
    _aboveNextPanels.OnShowStart();
    _bottomPanels.OnShowStart();
  });
  EventCloseStart.Subscribe(this, [this] {
    StopHurry();
    chefView->SetStateSound(false);
    HideVfxPanel();
    SkillPoints().HideAnimationFinalDialog();
  });
  EventCloseFinish.Subscribe(this, [this] { vfxPanel->SetActive(false); });
}

void FinalLevelDialog::SetTitle(bool firstGame, int currentGlobalLevel) {
  // Drawn even for the first level, so that chance runs the same way whichever title it is.
  const bool isPraise = Random::Shared().Range(0, 2) == 1;
  frame::Localized& localized = frame::Localized::Instance();
  if (firstGame && currentGlobalLevel == 0) {
    ui::SetText(*titleText, std::string(kFirstLevelTitle));
  } else {
    ui::SetText(*titleText, ui::Literal(localized.GetLanguageTextArray(isPraise ? frame::Localized::kFinalPraise
                                                                                : frame::Localized::kInscriptions)));
  }
}

void FinalLevelDialog::Show() {
  AudioManager::Play(SoundType::PopUpWin);
  AudioManager::Vibrate();
  Dialog::Show();
}

void FinalLevelDialog::OnShowFinish() {
  if (_skipType == SkipType::Skip && !_giftFinalHelper.IsAvailableGift()) {
    ActivateButtons();
    _skipType = SkipType::Ignore;
  } else {
    _canHurry = true;
  }
  // A new rank is announced first, and then the town's progress runs.
  auto progress = WhileAlive(this, [this] {
    _progressSequence.Kill();
    _progressSequence =
        Timeline(this).Append(progressFinalView->ReInitEventShowFinish(kProgressSeconds)).AppendCallback([this] {
          // The gift box opens at its own pace.
          _canHurry = false;
          StopHurry();
          if (!_giftFinalHelper.IsAvailableGift()) return FinishAnimation();
          Node& gift = progressFinalView->giftImage->GetNode();
          // The box's own buttons come where the next button stands; it is back once the gift is taken.
          fatherButton->GetNode().SetActive(false);
          _giftFinalHelper.Show(gift.WorldPosition(), gift.WorldRect().max.x - gift.WorldRect().min.x,
                                WhileAlive(this, [this] {
                                  fatherButton->GetNode().SetActive(true);
                                  FinishAnimation();
                                }));
          gift.SetActive(false);
        });
  });
  mechanics::ReceivingSkillPointView::UpdateSkillPointReceiveIfAvailable(std::move(progress), SkillPointsRest());
}

Vec2 FinalLevelDialog::SkillPointsRest() const {
  // Inside the paper's right edge, beside the pizza's lower right where its round leaves room, clear of the frame
  // on every shape.
  const Node& paperNode = *windowFrame->Find("Paper");
  const Rect paper = paperNode.WorldRect();
  const Rect pizza = salverFinalView->GetNode().WorldRect();
  const float inset = kSkillPointsInset * paper.Width() / paperNode.Width();
  return {paper.max.x - inset, (pizza.min.y + pizza.max.y) / 2 - pizza.Height() * kSkillPointsBelowPizza};
}

void FinalLevelDialog::FinishAnimation() {
  if (_skipType == SkipType::Skip) ActivateButtons();
  // Then the panels' steps, such as the tip's flight into the piggy bank; one that held the next button lets it go.
  _aboveNextPanels.Play(this, [this] {
    _bottomPanels.Play(this, [this] {
      if (_skipType == SkipType::LastStepSkip) ActivateButtons();
    });
  });
}

void FinalLevelDialog::Hurry() {
  if (_hurried || !_canHurry) return;
  _hurried = true;
  world::SetTimeScale(kHurrySpeed);
}

void FinalLevelDialog::StopHurry() {
  _canHurry = false;
  if (!_hurried) return;
  _hurried = false;
  world::SetTimeScale(1);
}

void FinalLevelDialog::ActivateButtons() {
  StopHurry();
  fatherButton->SetInteractable(_nextButtonActivity);
  SetPanelButtonsActive(_nextButtonActivity);
}

void FinalLevelDialog::SetPanelButtonsActive(bool active) const {
  _aboveNextPanels.SetButtonsActive(active);
  _bottomPanels.SetButtonsActive(active);
}

void FinalLevelDialog::Father() {
  if (!_nextButtonActivity) return;
  _nextButtonActivity = false;
  fatherButton->SetInteractable(false);
  SetPanelButtonsActive(false);
  AudioManager::Play(SoundType::BNext, true);
  // The interstitial, when one is due here, comes first; the window goes when it has been closed.
  const auto goOn = WhileAlive(this, [this] {
    EventCloseFinish.Subscribe(this, std::move(_father));
    CloseWhenIdle();
  });
  if (economy::AdsPresenter* ads = economy::Presenter()) {
    ads->GetInterstitialHelper().ShowInterstitial(economy::TypePlacement::FullscreenCompleteLevelFurther, goOn);
  } else {
    goOn();
  }
}

void FinalLevelDialog::HideVfxPanel() { vfxPanel->SetActive(false); }

void FinalLevelDialog::Clear() {
  StopHurry();
  _father = nullptr;
  progressFinalView->Clear();
  _progressSequence.Kill();
  Dialog::Clear();
}

}  // namespace morvane::dialogs
