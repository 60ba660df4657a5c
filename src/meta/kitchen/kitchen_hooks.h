#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/object.h"

namespace morvane {
class Node;
}

namespace morvane::meta {

class KitchenController;

// The kitchen's places for the features that live beside it: the wheel, the piggy bank, the postcards and the weekly
// event each own a slot for a button, and may add a step to the chain that runs as the player comes in.
enum class KitchenSlot { Wheel, PiggyBank, Postcards, Event };

// The turns of the steps that run once the controls are released, in this order: the postcards' tutorial comes first,
// and the wheel's opens only when none did.
enum class ReleasedTurn { Postcards, Wheel, Other };

struct KitchenHooks {
  // A step finds the kitchen through KitchenController::Loaded(), should it need it.
  using Step = std::function<void(bool isSessionStart, Action done)>;
  using Each = std::function<void(KitchenController& kitchen)>;

  // After the kitchen is laid out, before anything shows: take its coin counter or its offer timer.
  std::vector<Each> created;
  // Builds the feature's button into the slot's node as the kitchen is laid out. A button that the kitchen's block
  // must hold is handed to `KitchenController::AddBlockable`.
  std::map<KitchenSlot, std::function<void(KitchenController& kitchen, Node& slot)>> slots;
  // Steps of the entry chain, awaited in order after the order's stars and the souvenirs and before the controls are
  // released. Each calls `done` once; the kitchen may go first, so hand it through WhileAlive.
  std::vector<Step> steps;
  // Once the controls are released: the buttons' tutorials and reminders, by their turns, and within a turn in the
  // order of registration.
  std::multimap<ReleasedTurn, Each> released;
  // As the kitchen's start screen hides.
  std::vector<Each> hidden;
  // As the kitchen's finish screen hides, on the way to a level: what the kitchen showed goes.
  std::vector<Each> finishHidden;
};

// The one set of the kitchen's hooks, filled at start-up.
KitchenHooks& Kitchen();

// Runs `steps` one after another and then `done`, each step starting when the one before it called back; nothing
// runs after `kitchen`, their owner, went.
void RunKitchenSteps(Owner kitchen, bool isSessionStart, const std::vector<KitchenHooks::Step>& steps, Action done);

}  // namespace morvane::meta
