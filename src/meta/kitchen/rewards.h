#pragma once

#include <vector>

#include "dialogs/tutorials/i_tutorial.h"
#include "engine/core/action.h"
#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "meta/souvenirs/reward_type.h"

namespace morvane {
class Rig;
}

namespace morvane::ui {
class Button;
}

namespace morvane::meta {

class KitchenController;
class KitchenScroller;

// One souvenir on the shelf. It stands there at rest, or plays its reveal, or answers a tap with a little dance.
// A tutorial may lift it and hear of its tap.
class Reward : public Component, public dialogs::ITutorial {
 public:
  Reward(KitchenController& kitchen, RewardType rewardType) : _kitchen(kitchen), _rewardType(rewardType) {}

  // Where the shelf scrolls to show it, in the kitchen's content.
  float XContentPosition() const;

  void ShowPlayReward(Action finish);
  void ShowMoment();
  void Hide();
  void SetButtonState(bool isActivity);
  // What stands in the souvenir's place while it is hidden.
  void SetPlaceholder(Node& placeholder) { _placeholder = &placeholder; }

  // What a tutorial lifts is the tap target itself, which carries the picture, so that a finger or a bot finds it.
  Node& GetRectTransform() override;
  void AddOnClick(Owner owner, Action onClick) override { OnClickEvent.Subscribe(owner, std::move(onClick)); }
  void RemoveOnClick(Owner owner) override { OnClickEvent.Unsubscribe(owner); }

  // Raised by a tap, before the souvenir dances.
  Event<> OnClickEvent;

 private:
  void OnCreate() override;
  void ShowDialog();

  KitchenController& _kitchen;
  RewardType _rewardType;
  Ref<Rig> rig;
  Ref<ui::Button> button;
  Ref<Node> _placeholder;
  Tween _sequence;
};

// The shelf of souvenirs. It shows those up to the last revealed one, and reveals, one at a time, every souvenir
// earned since: the stored index moves before the reveal plays, so no souvenir is ever revealed twice.
class Rewards : public Component {
 public:
  explicit Rewards(KitchenController& kitchen) : _kitchen(kitchen) {}

  // The shelf's souvenirs in country order; the layout adds them.
  void AddReward(Reward& reward) { _rewards.push_back(&reward); }

  void UpdateState();
  // Always waits at least a frame, and while a window is open, before each reveal. After its reveals the kitchen
  // turns back to its home view before `finish`.
  Task<> ShowRewards(Action finish);
  void ShowReward(int index, Action finish);
  void SetStateRewardedButtons(bool isActivity);
  // The first souvenir, which the tutorial about the shelf points at.
  Reward& GetRewardForTutorial() const { return *_rewards.at(0); }

 private:
  KitchenController& _kitchen;
  std::vector<Reward*> _rewards;
  // This run of reveals has turned the kitchen to the shelf.
  bool _hasRevealed = false;
};

}  // namespace morvane::meta
