/*
 * Shows the stored bonus word count on the book button as a badge, a check mark and short book
 * animations. ReInit reveals the button and, on its first run, has Init subscribe to config and
 * count changes. A count change then goes through OnChangeCountBonusWords to AnimateCount, whose
 * timeline may lead on to ShowTutorials. The count is read afresh from Prefs at each step and no
 * copy is kept here, so Prefs must be updated before the change is announced.
 */
#include "puzzle/controls/book_button_view.h"

#include "dialogs/tutorials/tutorial_dialog.h"

#include "dialogs/host/dialog_controller.h"
#include "dialogs/messages/universal_dialog.h"
#include "engine/task/waits.h"
#include "engine/tween/tweens.h"
#include "frame/screens/screens_controller.h"
#include "frame/storage/prefs.h"
#include "mechanics/book/book_dialog.h"
#include "mechanics/book/book_manager.h"
#include "meta/daily/daily_level_logic_mechanic.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/vfx/effects.h"
#include "puzzle/flow/game_controller.h"
#include "puzzle/mechanics/mechanics_manager.h"
#include "remote/config/remote_configs_manager.h"
#include "ui/box.h"

namespace morvane::puzzle {
namespace {

using Animation = BookView::AnimationType;
using frame::Prefs;

// The letters of a bonus word are on their way for this long.
constexpr float kArrivalSeconds = 0.35f;
constexpr float kChangeSeconds = 0.2f;

// A negative count stands for a book that is still locked; zero is an unlocked book with no words
// in it.
int Count() { return Prefs::Instance().CountBonusWords(); }

bool IsEnough() { return Count() >= remote::Config().MvMinBonusWordsForGratuity.Value(); }

bool IsOnGameScreen() {
  return frame::Services().ScreensController().CurrentScreenState() == frame::ScreensState::Game;
}

bool IsPlayUndisturbed() {
  return !dialogs::Host().IsBusy() && frame::Services().GameController().GameStateProcess().GameActivity();
}

}  // namespace

void BookButtonView::OnCreate() {
  BaseButtonView::OnCreate();
  ui::Box face(Face());
  bookView = &face.Add<BookView>({.name = "Book", .at = ui::Center(0, 4), .size = {45, 50}});
  bonusCount = &face.Group({.name = "Count", .at = ui::Fill()}).GetNode();
  bonusCountBadge = &ui::Box(bonusCount).Badge();
  checkMark =
      &face.Image({.name = "CheckMark", .sprite = "game/check", .at = ui::BottomRight(10, 16), .size = {36, 36}})
           .GetNode();
  GetNode().SetActive(false);
}

void BookButtonView::ReInit(frame::Town& /*town*/) {
  // Reaching the level moves a locked book to zero. A count of zero or more is left alone, so
  // collected words are not wiped.
  if (Count() < 0 && Prefs::Instance().CurrentLevel() >= remote::Config().MvDictionaryAppearLvl.Value()) {
    Prefs::Instance().SetCountBonusWords(0);
  }
  GetNode().SetActive(Count() >= 0);
  // The exchange yields the old flag, so Init runs on the first call alone and the subscriptions
  // are not doubled.
  if (!std::exchange(_isInit, true)) Init();
  // The count may have been replaced from outside, as by a cloud save.
  ShowCount();
}

void BookButtonView::Init() {
  remote::Config().SubscribeEventUpdateChangeStateValuesEvent(this, [this] { ChangeStateCountBonus(); });
  mechanics::BookManager::Instance().ChangeCountBonusWords.Subscribe(
      this, [this](bool isFoundWord) { OnChangeCountBonusWords(isFoundWord); });
  ChangeStateCountBonus();
  PlayIdle();
}

void BookButtonView::OnClick() {
  BaseButtonView::OnClick();
  // The check for an open dialog is inside the callback, so it is judged when the callback runs
  // and not at the tap.
  DelayHideTutorial([] {
    presentation::AudioManager::Play(presentation::SoundType::BSettingsOther, true);
    if (!dialogs::Host().ActivityDialog()) mechanics::ShowBookDialog(false);
  });
}

void BookButtonView::AnimationStartGame() {
  if (IsEnough()) PlayThenIdle(Animation::Idle);
}

void BookButtonView::PlayIdle() {
  bookView->PlayAnimation(Count() > 0 ? Animation::IdleStatic : Animation::IdleEmptyStatic, true);
}

void BookButtonView::PlayThenIdle(Animation type) {
  // BookView keeps one completion action, so a newer animation also replaces this return to idle.
  bookView->PlayAnimation(type, false, [this] { PlayIdle(); });
}

// The config switches whole nodes on and off here, while ShowCount and AnimateCount change alpha
// and scale, so neither undoes the other.
void BookButtonView::ChangeStateCountBonus() {
  bonusCount->SetActive(remote::Config().MvDictionaryIconBonusCount.Value());
  checkMark->SetActive(remote::Config().MvCheckMarkBookButton.Value());
}

// Sets at once the state that AnimateCount reaches over time. The badge is clamped because a
// locked book's count is negative.
void BookButtonView::ShowCount() {
  checkMark->SetAlpha(IsEnough() ? 1 : 0);
  checkMark->SetScale(IsEnough() ? 1 : 0);
  bonusCount->SetAlpha(Count() > 0 ? 1 : 0);
  bonusCountBadge->SetCount(std::max(Count(), 0));
}

void BookButtonView::OnChangeCountBonusWords(bool isFoundWord) {
  if (Count() > 0) {
    SetActiveState(true);
    PlayThenIdle(Count() == 1 ? Animation::AddShowWhenEmpty : Animation::AddShow);
  } else {
    PlayIdle();
  }
  AnimateCount(isFoundWord);
}

void BookButtonView::AnimateCount(bool isFoundWord) {
  const auto ease = [](bool isComing) { return isComing ? Ease::InQuad : Ease::OutQuad; };
  Timeline timeline(this);
  // The mark moves only when its alpha differs from the target. With a minimum of 10, going from 9
  // to 10 words sets a target of 1 against an alpha of 0 and the mark appears; from 10 to 11 both
  // are 1 and nothing is added.
  if (const float target = IsEnough() ? 1 : 0; checkMark->Alpha() != target) {
    timeline.Insert(kArrivalSeconds, tween::Scale(checkMark, target, kChangeSeconds).SetEase(ease(IsEnough())))
        .Insert(kArrivalSeconds, tween::Fade(checkMark, target, kChangeSeconds).SetEase(ease(IsEnough())));
    if (IsEnough() && IsOnGameScreen()) {
      timeline.InsertCallback(kArrivalSeconds, [this] {
        presentation::Effects::Play(presentation::Effects::TypeEffects::One, *checkMark->Parent(),
                                    checkMark->WorldPosition(), SortingType::VfxOverDialog, 10);
      });
    }
  }
  if (isFoundWord) timeline.InsertCallback(kArrivalSeconds, [this] { ShowTutorials(); });
  // The number is changed after the fade, at 0.35 + 0.2 = 0.55 seconds, so a count that drops to
  // zero fades out with its former number. It is read again at that moment.
  timeline
      .Insert(kArrivalSeconds, tween::Fade(bonusCount, Count() > 0 ? 1 : 0, kChangeSeconds).SetEase(ease(Count() > 0)))
      .AppendCallback([this] { bonusCountBadge->SetCount(std::max(Count(), 0)); });
}

void BookButtonView::ShowTutorials() {
  if (Prefs::Instance().BookTutorialFindBonusWordActivity()) {
    // Cleared before the wait begins, so another bonus word found meanwhile does not queue the
    // same explanation twice.
    Prefs::Instance().SetBookTutorialFindBonusWordActivity(false);
    Spawn(this, ExplainFirstBonusWord());
  } else if (IsEnough() && IsOnGameScreen()) {
    // A pending tutorial that would disturb play is not shown now; the daily level mechanic is
    // told instead.
    if (dialogs::IsPending(dialogs::TutorialTypeDialog::Dictionary) && IsPlayUndisturbed()) {
      dialogs::ShowTutorialDialog(dialogs::TutorialTypeDialog::Dictionary);
    } else {
      frame::Services()
          .MechanicsManager()
          .GetMechanic<meta::DailyLevelHelpLogicMechanic>()
          .FoundWordWithObjectDailyLevel(false);
    }
  }
}

Task<> BookButtonView::ExplainFirstBonusWord() {
  // The word may land while a dialog is open or the screen is changing, so the explanation waits
  // for both conditions to hold together.
  co_await Until([] { return IsPlayUndisturbed() && IsOnGameScreen(); });
  dialogs::ShowUniversalDialog(dialogs::UniversalDialogTypesConfig::TypeDialog::TutorialFoundBonusWord, 0);
}

}  // namespace morvane::puzzle
