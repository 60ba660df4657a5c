/*
 * Runs one tutorial window from opening to close. ReInit reads the kind's setting row, gathers the
 * targets, decides whether closing is blocked and subscribes to the window's events. Show-start
 * then lifts the targets and lays out text, button, glove and chefs; close-start gives the targets
 * back; close-finish runs the follow-up actions and lifts the block on the back key. In between,
 * Update looks for targets whose object is gone. The steps share _targets, which says what to
 * show, and _lifted, which says what has to be undone.
 */
#include "dialogs/tutorials/tutorial_dialog.h"

#include "analytics/reports/settings_tutorial_reports.h"
#include "dialogs/host/dialog_controller.h"
#include "dialogs/tutorials/i_tutorial.h"
#include "dialogs/tutorials/tutorials_manager.h"
#include "engine/rig/rig.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "frame/device/hardware_buttons_controller.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/prefs.h"
#include "ui/button.h"
#include "ui/theme.h"

namespace morvane::dialogs {
namespace {

using enum TutorialTypeDialog;

constexpr float kBounce = 30;
constexpr float kBounceSeconds = 0.3f;
constexpr float kBouncePause = 0.1f;
constexpr float kCardPadding = 26;
constexpr float kScreenMargin = 24;

frame::HardwareButtonsController& BackKey() { return frame::Services().HardwareButtonsController(); }

}  // namespace

void ShowTutorialDialog(TutorialTypeDialog type, Action actionCloseFinish, Action actionCloseStart,
                        Action actionShowStart, std::string postfixNameEvent) {
  Host().Open(&TutorialDialog::ReInit, type, std::move(actionCloseFinish), std::move(actionCloseStart),
              std::move(actionShowStart), std::move(postfixNameEvent));
}

TutorialDialog* OpenTutorialDialog() {
  TutorialDialog* dialog = Host().Find<TutorialDialog>();
  return dialog && dialog->ActivityDialog() ? dialog : nullptr;
}

void MarkUseAndClose() {
  TutorialDialog* dialog = OpenTutorialDialog();
  // Once the window is on its way out, a late tap neither marks it used nor asks it to close
  // again.
  if (!dialog || dialog->GetPhase() == Dialog::Phase::Closing) return;
  dialog->MarkUse();
  dialog->CloseWhenIdle();
}

void TutorialDialog::ReInit(TutorialTypeDialog tutorialTypeDialog, Action actionCloseFinish, Action actionCloseStart,
                            Action actionShowStart, std::string postfixNameEvent) {
  _type = tutorialTypeDialog;
  _isMarkUse = false;
  frame::Prefs::Instance().SetActivityTutorialDialog(ToString(_type), false);

  _setting = &TutorialSettingOf(_type);
  // The same window object can serve one tutorial after another, so leftovers of the previous kind
  // are cleared before FillTargets and the branches below set their own.
  _viewCloseAction = {};
  _ownBodyText.reset();
  FillTargets();
  // A tutorial that may not be closed must still leave the player something to tap: without its elements on screen
  // and without a button of its own, the close button stays.
  const bool block = _setting->CloseButtonBlock() && (!_targets.empty() || !_setting->buttonKey.empty());
  // The back key follows the same flag as the close button. The block outlives the closing
  // animation and is lifted in CloseFinish.
  BackKey().SetBlock(*this, block);
  SetReactionPlayer(block);
  closeButton->GetNode().SetActive(!block);

  if (_type == DailyLevelFirstStartExplanation) {
    // The second explanation follows, whichever way the first is left, and the caller hears of the end after it.
    _viewCloseAction = [callback = std::move(actionCloseFinish)] {
      ShowTutorialDialog(DailyLevelSecondStartExplanation, callback);
    };
    // The callback now travels with the second window. Emptying it here makes sure that
    // CloseFinish does not also run it at the end of the first.
    actionCloseFinish = {};
  }
  if (_ownBodyText) {
    UpdateBodyText(*std::exchange(_ownBodyText, std::nullopt));
  } else {
    UpdateBodyText(_setting->bodyKey.empty() ? ui::Text() : ui::Text(std::string(_setting->bodyKey)));
  }
  button->GetNode().SetActive(!_setting->buttonKey.empty());
  if (!_setting->buttonKey.empty()) button->SetText(std::string(_setting->buttonKey));

  if (actionShowStart) EventShowStart.Subscribe(this, std::move(actionShowStart));
  EventShowStart.Subscribe(this, [this] {
    LiftTargets();
    ReInitPosition();
    PlaceChefs();
  });
  // The targets are back in their own screen before the caller's action runs. The report waits
  // until now because only at closing is it settled whether the tutorial was used.
  EventCloseStart.Subscribe(this, [this, closeStart = std::move(actionCloseStart)] {
    GiveTargetsBack();
    if (closeStart) closeStart();
    analytics::TutorialDialogReportEvent::Send(_setting->nameEvent, false, _isMarkUse);
  });
  EventCloseFinish.Subscribe(this, [this, callback = std::move(actionCloseFinish)] { CloseFinish(callback); });

  std::string name(_setting->nameEvent);
  if (!postfixNameEvent.empty()) name += "_" + postfixNameEvent;
  analytics::TutorialDialogReportEvent::Send(name, true, false);
}

void TutorialDialog::CloseFinish(Action callback) {
  // Taken out before it runs, because it can open the next tutorial, and that ReInit writes
  // _viewCloseAction on this same object.
  if (Action own = std::exchange(_viewCloseAction, {})) own();
  if (callback) callback();
  // A step above may have opened the next tutorial, which keeps its own block.
  if (!ActivityDialog()) BackKey().SetBlock(*this, false);
}

void TutorialDialog::UpdateBodyText(ui::Text text) {
  const std::string resolved = text.Resolve();
  bodyCard->SetActive(!resolved.empty());
  if (resolved.empty()) return;
  ui::SetText(*bodyText, std::move(text));
  // While the window is still hidden, as it can be when ReInit calls this, no layout is needed:
  // the show-start event does the first one.
  if (GetPhase() != Phase::Hidden) ReInitPosition();
}

void TutorialDialog::LiftTargets() {
  _lifted.clear();
  for (ITutorial* target : _targets) {
    Node& node = target->GetRectTransform();
    // Parent and index are read before SetParent changes them. The target is a plain pointer that
    // cannot tell when its object has died, so the cast finds the Object behind it for the owner
    // handle to follow.
    _lifted.push_back({target, dynamic_cast<const Object*>(target), node, node.Parent(), node.SiblingIndex()});
    node.SetParent(*view, Keep::WorldPlace);
    // Each target goes to index 0 in turn, so targets A and B end up as B, A, ahead of the view's
    // other children.
    if (_setting->isSetAsFirstSiblingStart) node.SetSiblingIndex(0);
    // The handler captures nothing: it looks the open window up when the click comes, and does
    // nothing if there is none.
    target->AddOnClick(this, [] { MarkUseAndClose(); });
    target->SetOverrideSortCanvas(false);
    // A bot, like a player, is to use what the tutorial points at.
    node.SetPrimary(true);
  }
}

void TutorialDialog::Update() {
  // DropGoneTargets stands first in the condition so that leftovers are cleared in any phase; the
  // phase only decides whether the window is also asked to close.
  if (DropGoneTargets() && GetPhase() != Phase::Closing && GetPhase() != Phase::Hidden) CloseWhenIdle();
}

bool TutorialDialog::DropGoneTargets() {
  const auto gone = [](const Lifted& lifted) { return !lifted.owner.IsAlive(); };
  if (std::ranges::none_of(_lifted, gone)) return false;
  for (const Lifted& lifted : _lifted) {
    if (!gone(lifted)) continue;
    if (lifted.node) lifted.node->Destroy();
    // The dead target is only compared as an address here. Calling it would reach into an object
    // that no longer exists.
    std::erase(_targets, lifted.target);
  }
  // The records go last, since the loop above needs them to know which nodes and targets to
  // remove.
  std::erase_if(_lifted, gone);
  return true;
}

void TutorialDialog::GiveTargetsBack() {
  _pointerBounce.Kill();
  pointer->SetActive(false);
  // Dead targets have to go first, because the loop below calls methods on whatever is left in the
  // list.
  DropGoneTargets();
  // The list is emptied before the loop starts, so a second call finds nothing to give back.
  for (const Lifted& lifted : std::exchange(_lifted, {})) {
    lifted.target->RemoveOnClick(this);
    Node& node = lifted.target->GetRectTransform();
    // A node that something else has moved meanwhile, or whose old parent is gone, stays where it
    // hangs. Its click handler, sorting and primary mark are undone all the same.
    if (lifted.parent && node.Parent() == &*view) {
      node.SetParent(*lifted.parent, Keep::WorldPlace);
      node.SetSiblingIndex(lifted.siblingIndex);
    }
    lifted.target->SetOverrideSortCanvas(true);
    node.SetPrimary(false);
  }
  _targets.clear();
}

void TutorialDialog::ReInitPosition() {
  const Rect screen = GetNode().WorldRect();
  Node* first = _targets.empty() ? nullptr : &_targets.front()->GetRectTransform();
  const bool above = _setting->offSetBodyText.y >= 0;
  // The running anchor of the layout: the screen's center or the near edge of the first target for
  // the text, and later the edge of the text for the button.
  Vec2 start = screen.Center();
  if (first) {
    const Rect rect = first->WorldRect();
    start = {rect.Center().x, above ? rect.max.y : rect.min.y};
  }
  pointer->SetActive(false);
  if (first && _setting->isPointer) PlacePointer(*first);

  // A button hangs below its text, unless the text stands just above what the tutorial shows, such as a button
  // beside the pizza or the pizza itself: there it would cover the top letter, so it stands above the text instead.
  const bool hasButton = button->GetNode().IsActive();
  const float buttonHeight = hasButton ? button->GetNode().Height() - _setting->offSetButton.y : 0.f;
  // A button 80 high with a vertical offset of -20 needs 100. Text that stands 60 above the target
  // leaves too little room, so the button goes on top; at 120 it hangs below as usual.
  const bool buttonOnTop = hasButton && first && above && _setting->offSetBodyText.y < buttonHeight;
  if (bodyCard->IsActive()) {
    bodyText->GetNode().SetWidth(_setting->widthBodyText - 2 * kCardPadding);
    const float height = bodyText->PreferredHeight() + 2 * kCardPadding;
    bodyCard->SetSize({_setting->widthBodyText, height});
    const float side = above ? 1.f : -1.f;
    // With a target, the offset is the gap to the card's near edge: a target top at 500, an offset
    // of 40 and a card 200 high give a center of 640. Without a target, the offset moves the
    // center itself.
    const float y =
        first ? start.y + _setting->offSetBodyText.y + side * height / 2 : start.y + _setting->offSetBodyText.y;
    const float halfWidth = _setting->widthBodyText / 2;
    // A card 400 wide on a screen from 0 to 720 keeps its center between 224 and 496. The card and
    // both margins must fit the screen, since std::clamp needs a lower bound that is not above the
    // upper one.
    const float x = std::clamp(screen.Center().x + _setting->offSetBodyText.x, screen.min.x + halfWidth + kScreenMargin,
                               screen.max.x - halfWidth - kScreenMargin);
    // Near the edge of the screen on the button's side, the text makes room for it.
    const float below = buttonOnTop ? 0.f : buttonHeight;
    const float over = buttonOnTop ? buttonHeight : 0.f;
    bodyCard->SetWorldPosition({x, std::clamp(y, screen.min.y + height / 2 + kScreenMargin + below,
                                              screen.max.y - height / 2 - kScreenMargin - over)});
    // Read back after clamping, so that the button follows the card to where it really ended up.
    start = {x, buttonOnTop ? bodyCard->WorldRect().max.y : bodyCard->WorldRect().min.y};
  }
  if (hasButton) {
    const float height = button->GetNode().Height();
    // The offset is mirrored on top. With an offset of -20 and a height of 80, a card top at 700
    // puts the button's center at 760, and a card bottom at 500 puts it at 440.
    const float y =
        buttonOnTop ? start.y - _setting->offSetButton.y + height / 2 : start.y + _setting->offSetButton.y - height / 2;
    button->GetNode().SetWorldPosition({start.x + _setting->offSetButton.x, y});
  }
}

void TutorialDialog::PlacePointer(Node& first) {
  Vec2 offset = _setting->offSetFromElementForPointer;
  // Above its element the glove hangs upside down and points down at it, bouncing up and down.
  const bool fromAbove = offset.y > 0;
  const float scale = _setting->scaleForPointer;
  pointer->SetActive(true);
  const auto place = [&] {
    pointer->SetScale(Vec2(offset.x < 0 ? -scale : scale, fromAbove ? -scale : scale));
    pointer->SetWorldPosition(first.WorldRect().Center() + offset);
  };
  // Placed on its given side first, because the glove's bounds on screen can only be measured once
  // it stands there.
  place();
  // Near the edge of the screen the glove turns round, so that it stands whole on the screen all through its bounce.
  const Rect screen = GetNode().WorldRect();
  const Rect glove = pointer->WorldRect();
  const float sideBounce = fromAbove ? 0.f : kBounce;
  const bool pastRight = offset.x >= 0 && glove.max.x + sideBounce > screen.max.x;
  const bool pastLeft = offset.x < 0 && glove.min.x - sideBounce < screen.min.x;
  if (pastRight || pastLeft) {
    // A glove whose right edge is at 700 on a screen ending at 720 would reach 730 in its bounce,
    // so an offset of 60 becomes -60 and the glove is placed again, mirrored.
    offset.x = -offset.x;
    place();
  }
  const Vec2 end = pointer->Position();
  // Uses the offset after any turn, so the bounce leads away from the element on either side.
  const Vec2 away = end + (fromAbove ? Vec2(0, kBounce) : Vec2(offset.x < 0 ? -kBounce : kBounce, 0));
  const auto move = [this, fromAbove](float to, Ease ease) {
    Tween step = fromAbove ? tween::MoveY(pointer, to, kBounceSeconds) : tween::MoveX(pointer, to, kBounceSeconds);
    step.SetEase(ease);
    return step;
  };
  // The layout runs again when the text changes, and two endless bounces would pull at the same
  // glove.
  _pointerBounce.Kill();
  _pointerBounce = Timeline(this)
                       .Append(move(fromAbove ? away.y : away.x, Ease::OutQuad))
                       .AppendInterval(kBouncePause)
                       .Append(move(fromAbove ? end.y : end.x, Ease::InQuad))
                       .SetLoops(-1);
}

void TutorialDialog::PlaceChefs() {
  chef->GetNode().SetActive(_setting->isChefActive);
  if (_setting->isChefActive) chef->Play("idle", Rig::Repeat::Loop);
  // It leans on the text card, so without a text it stays hidden. The card must already have its
  // place, which is why this runs after ReInitPosition.
  chefSmall->GetNode().SetActive(_setting->isChefSmallActive && bodyCard->IsActive());
  if (!chefSmall->GetNode().IsActive()) return;
  // The small chef leans on the edge of the text that the row names.
  const Rect card = bodyCard->WorldRect();
  // Size is taken before scaling, so the scale is applied here: 100 wide at 0.5 gives a half of
  // 25, and left of a card edge at 300 with a gap of 10 the center is 265.
  const Vec2 half = chefSmall->GetNode().Size() * _setting->scaleChefSmale * 0.5f;
  const float gap = _setting->spacingChefSmale;
  Vec2 at = card.Center();
  using Direction = TutorialSetting::Direction;
  switch (_setting->directionChefSmall) {
    case Direction::Up: at.y = card.max.y + gap + half.y; break;
    case Direction::Down: at.y = card.min.y - gap - half.y; break;
    case Direction::Left: at.x = card.min.x - gap - half.x; break;
    case Direction::Right: at.x = card.max.x + gap + half.x; break;
    case Direction::Center: break;
  }
  chefSmall->GetNode().SetScale(_setting->scaleChefSmale);
  chefSmall->GetNode().SetWorldPosition(at);
  chefSmall->Play("point");
  chefSmall->Queue("idle", Rig::Repeat::Loop);
}

void TutorialDialog::ButtonOnClick() {
  if (!_setting->nameEventButton.empty()) analytics::TutorialDialogButtonReportEvent::Send(_setting->nameEventButton);
  // Ends the same way as a click on a lifted target, so the closing report counts the button as
  // use too.
  MarkUseAndClose();
}

}  // namespace morvane::dialogs
