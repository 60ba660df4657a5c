#include "meta/kitchen/rewards.h"

#include <utility>

#include "dialogs/host/dialog_controller.h"
#include "dialogs/tutorials/tutorial_dialog.h"
#include "engine/rig/rig.h"
#include "engine/task/waits.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/scroll_view.h"
#include "frame/registry/manager_singletons.h"
#include "frame/screens/screens_controller.h"
#include "frame/startup/application_controller.h"
#include "frame/storage/prefs.h"
#include "meta/kitchen/firework.h"
#include "meta/kitchen/kitchen_controller.h"
#include "meta/kitchen/kitchen_scroller.h"
#include "presentation/audio/audio_manager.h"
#include "ui/box.h"

namespace morvane::meta {
namespace {

using presentation::AudioManager;
using presentation::SoundType;

constexpr float kFadeSeconds = 0.3f;
constexpr float kFireworkAt = 0.1f;
constexpr float kFinishAt = 1;
constexpr Vec2 kFireworkPosition{0, 30};
// The share of its dance after which a tapped souvenir tells its story.
constexpr float kShareOfActionBeforeStory = 0.8f;

// The very first souvenir of this language has just been revealed, and the player is still in the kitchen to see it,
// not already on the way out: the tutorial would lift the souvenir out of a kitchen that is about to go.
bool IsFirstSouvenirJustShown() {
  const frame::Prefs& prefs = frame::Prefs::Instance();
  const frame::ScreensController& screens = frame::Services().ScreensController();
  return prefs.CurrentAdwardShowId() == 0 && prefs.AdwardsLastId() == 0 &&
         screens.CurrentScreenState() == frame::ScreensState::Kitchen && !screens.IsProcessing();
}

}  // namespace

void Reward::OnCreate() {
  ui::Box box(this);
  button = &box.BareButton({.name = "Souvenir", .at = ui::Fill()});
  // Held by the souvenir, not by its button: a tutorial may have lifted the button out of a kitchen that is gone.
  button->Click.Subscribe(this, [this] { ShowDialog(); });
  rig = &ui::Box(button->Face()).Rig({.name = "Rig", .rig = RewardRig(_rewardType), .at = ui::Fill()});
}

Node& Reward::GetRectTransform() { return button->GetNode(); }

float Reward::XContentPosition() const {
  const Node& content = _kitchen.Scroller().GetScrollView().Content();
  return GetNode().WorldPosition().x - content.WorldRect().min.x;
}

void Reward::ShowMoment() {
  if (_placeholder) _placeholder->SetActive(false);
  GetNode().SetActive(true);
  GetNode().SetAlpha(1);
  rig->Loop("idle");
}

void Reward::Hide() {
  if (_placeholder) _placeholder->SetActive(true);
  GetNode().SetScale(1);
  GetNode().SetActive(false);
}

// A souvenir keeps its colours while the kitchen is busy; it only stops answering taps.
void Reward::SetButtonState(bool isActivity) { button->GetNode().SetTakesInput(isActivity); }

void Reward::ShowPlayReward(Action finish) {
  if (_placeholder)
    tween::Fade(*_placeholder, 0, kFadeSeconds).OnComplete(this, [this] { _placeholder->SetActive(false); });
  GetNode().SetAlpha(0);
  AudioManager::Play(SoundType::SfxRewardInKitchen);
  _sequence.Kill();
  _sequence = Timeline(this)
                  .Append(tween::Fade(GetNode(), 1, kFadeSeconds))
                  .InsertCallback(kFireworkAt,
                                  [this] {
                                    PlayFirework(*GetNode().Parent(), GetNode().Position() + kFireworkPosition,
                                                 FireworkKind::Large);
                                  })
                  .InsertCallback(kFinishAt, [finish] { Call(finish); });
  GetNode().SetActive(true);
  rig->Play("show");
}

void Reward::ShowDialog() {
  OnClickEvent.Raise();
  rig->Play("action");
  rig->Queue("idle", Rig::Repeat::Loop);
  _kitchen.SetBlock(true);
  tween::After(this, kShareOfActionBeforeStory * rig->ClipLength("action"), [this] {
    _kitchen.SetBlock(false);
    frame::ApplicationController::ShowDialogReward(_rewardType);
  }).SetUnscaled();
}

void Rewards::UpdateState() {
  const frame::Prefs& prefs = frame::Prefs::Instance();
  const int shown = std::min(prefs.CurrentAdwardShowId(), prefs.AdwardsLastId());
  for (int i = 0; i < static_cast<int>(_rewards.size()); ++i) {
    if (i > shown) {
      _rewards[i]->Hide();
    } else {
      _rewards[i]->ShowMoment();
    }
  }
}

Task<> Rewards::ShowRewards(Action finish) {
  co_await NextFrame();
  co_await While([] { return dialogs::Host().ActivityDialog(); });
  frame::Prefs& prefs = frame::Prefs::Instance();
  const int shown = prefs.CurrentAdwardShowId();
  if (shown >= prefs.AdwardsLastId() || shown + 1 >= static_cast<int>(_rewards.size())) {
    // The player came for the visitor and the next level, not to be left facing the shelf.
    if (std::exchange(_hasRevealed, false)) {
      _kitchen.Scroller().MoveHome(finish);
    } else {
      Call(finish);
    }
    co_return;
  }
  prefs.SetCurrentAdwardShowId(shown + 1);
  _hasRevealed = true;
  ShowReward(shown + 1, [this, finish] {
    if (IsFirstSouvenirJustShown() && dialogs::IsPending(dialogs::TutorialTypeDialog::KitchenGetReward)) {
      // The lifted souvenir must take its tap, so the kitchen is free until the tutorial goes. The player is then at
      // the shelf by choice, and the kitchen stays there.
      _hasRevealed = false;
      _kitchen.SetBlock(false);
      dialogs::ShowTutorialDialog(dialogs::TutorialTypeDialog::KitchenGetReward,
                                  WhileAlive(this, [this, finish] { Spawn(this, ShowRewards(finish)); }),
                                  WhileAlive(this, [this] { _kitchen.SetBlock(true); }));
      return;
    }
    Spawn(this, ShowRewards(finish));
  });
}

void Rewards::ShowReward(int index, Action finish) {
  Reward& reward = *_rewards.at(index);
  _kitchen.Scroller().MoveHorizontal(reward.XContentPosition(), [&reward, finish] { reward.ShowPlayReward(finish); });
}

void Rewards::SetStateRewardedButtons(bool isActivity) {
  for (Reward* reward : _rewards) reward->SetButtonState(isActivity);
}

}  // namespace morvane::meta
