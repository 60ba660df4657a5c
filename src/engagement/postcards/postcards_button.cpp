/*
 * Runs the kitchen's postcards button and its badge. On creation the button registers itself as
 * the current one and hides if no collection is visible; an opened piece then starts a wait for
 * effects and dialogs to end, after which the button fades in. Activating the button also starts
 * the badge, which polls the daily reward once there is a finished picture. A click clears the
 * tutorials' pending marks and opens the book.
 */
#include "engagement/postcards/postcards_button.h"

#include "dialogs/host/dialog_controller.h"
#include "dialogs/tutorials/tutorial_dialog.h"
#include "engagement/postcards/collections.h"
#include "engagement/postcards/postcards_dialog.h"
#include "engine/gfx/image.h"
#include "engine/task/waits.h"
#include "engine/tween/tweens.h"
#include "frame/registry/manager_singletons.h"
#include "frame/screens/screens_controller.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "presentation/vfx/vfx_manager.h"
#include "ui/box.h"

namespace morvane::engagement::postcards {
namespace {

using dialogs::TutorialTypeDialog;

constexpr float kFade = 0.3f;

PostcardsButton*& Shown() {
  static PostcardsButton* shown = nullptr;
  return shown;
}

bool IsTutorialPending(TutorialTypeDialog type) {
  return frame::Prefs::Instance().IsActivityTutorialDialog(dialogs::ToString(type));
}

}  // namespace

// The badge.

void PostcardsButtonAttention::OnCreate() {
  ui::Box(GetNode()).Image({.name = "Attention", .sprite = "game/attention", .at = ui::Fill()});
  GetNode().SetScale(0);
  GetNode().SetActive(false);
}

void PostcardsButtonAttention::ReInit() {
  PartElement::OpenedEvent().Subscribe(this, [this] { UpdateFinishedElement(); });
  UpdateFinishedElement();
  // ReInit can run more than once, but the exchange lets just the first call start the endless
  // Watch loop.
  if (!std::exchange(_watching, true)) Spawn(this, Watch());
}

void PostcardsButtonAttention::UpdateFinishedElement() {
  // Counting stops at the first result above zero. With 0 the next opened piece counts again; with
  // 2 the number stays 2 even if a third picture is finished, which is enough because Watch tests
  // only for more than zero.
  if (_amountFinishedElement <= 0) _amountFinishedElement = FinishedPictures();
}

void PostcardsButtonAttention::Show(bool isShown) {
  _sequence.Kill();
  GetNode().SetActive(isShown);
  GetNode().SetScale(isShown ? 1 : 0);
}

Task<> PostcardsButtonAttention::Watch() {
  // Matches the hidden state that OnCreate leaves, so Show runs only when availability differs
  // from what is on screen, and not on every frame.
  bool due = false;
  while (true) {
    if (_amountFinishedElement > 0) {
      const bool now = DelayEveryDayRewardView::IsAvailable();
      if (now != due) Show(due = now);
    }
    co_await NextFrame();
  }
}

// The button.

PostcardsButton* PostcardsButton::Current() { return Shown(); }

Node& PostcardsButton::GetRectTransform() { return button->GetNode(); }

void PostcardsButton::OnCreate() {
  ui::Box slot(GetNode());
  button = &slot.RoundButton(
      {.name = "PostcardsButton", .icon = "postcards/icon_book", .at = ui::Fill(), .onClick = [this] { OnClick(); }});
  attention = &slot.Add<PostcardsButtonAttention>({.name = "Badge", .at = ui::TopRight(6, 6), .size = {34, 34}});
  Shown() = this;
  // Hidden from the first frame, before anything of the kitchen asks after it.
  const bool isActive = CollectionsModel::Current()->GetCollections().IsAnyVisible();
  GetNode().SetActive(isActive);
  if (!isActive) {
    PartElement::OpenedEvent().Subscribe(this, [this] { Spawn(this, UpdateVisible()); });
  }
}

void PostcardsButton::OnDestroy() {
  // If a new button was created before this one goes, the pointer already names the new one and
  // has to stay.
  if (Shown() == this) Shown() = nullptr;
}

void PostcardsButton::OnStart() {
  // A button visible from the start still needs this call, because SetActive is what starts the
  // badge.
  if (GetNode().IsActive()) SetActive(true);
}

void PostcardsButton::SetActive(bool isActive) {
  GetNode().SetActive(isActive);
  if (isActive) attention->ReInit();
}

Task<> PostcardsButton::UpdateVisible() {
  co_await Until(
      [] { return !frame::Services().VfxManager().IsActivityRemuneration() && !dialogs::Host().ActivityDialog(); });
  // Made transparent before it is activated, so that it does not flash at full strength ahead of
  // the fade.
  GetNode().SetAlpha(0);
  SetActive(true);
  _fade.Kill();
  _fade = tween::Fade(*this, 1, kFade).SetEase(Ease::OutQuad);
  const frame::ScreensController& screens = frame::Services().ScreensController();
  // The wait may end on another screen or during a change of screens; the tutorial is tried only
  // in a settled kitchen.
  if (!screens.IsProcessing() && screens.CurrentScreenState() == frame::ScreensState::Kitchen) {
    button->SetInteractable(true);
    PlayTutorialIfNeed();
  }
}

bool PostcardsButton::PlayTutorialIfNeed() {
  // The pending mark is only read here; OnClick clears it.
  if (!GetNode().IsActiveInTree() || !IsTutorialPending(TutorialTypeDialog::PostcardsButtonKitchen) ||
      !CollectionsModel::Current()->IsAvailableTutorial() || dialogs::Host().ActivityDialog()) {
    return false;
  }
  dialogs::ShowTutorialDialog(TutorialTypeDialog::PostcardsButtonKitchen);
  return true;
}

void PostcardsButton::ReminderAnimation() {
  if (!GetNode().IsActiveInTree() || FinishedPictures() == 0 || !DelayEveryDayRewardView::IsAvailable()) return;
  _punch.Kill();
  // A punch killed halfway can leave an odd scale, which the next one would start from.
  GetNode().SetScale(1);
  _punch = tween::PunchScale(*this, Vec2(0.1f, -0.1f), 1, 10, 1).SetEase(Ease::InOutQuad);
}

void PostcardsButton::OnClick() {
  // Listeners, such as a tutorial added through AddOnClick, hear of the click before the book
  // opens.
  OnClickEvent.Raise();
  frame::Prefs& prefs = frame::Prefs::Instance();
  prefs.SetActivityTutorialDialog(dialogs::ToString(TutorialTypeDialog::PostcardsButtonKitchen), false);
  prefs.SetActivityTutorialDialog(dialogs::ToString(TutorialTypeDialog::PostcardsAvailableInKitchen), false);
  ShowPostcardsDialog();
}

}  // namespace morvane::engagement::postcards
