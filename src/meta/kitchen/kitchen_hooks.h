#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/object.h"

namespace morvane {
class Node;
}

namespace morvane::meta {

class KitchenController;

// The buttons of the features that live beside the kitchen stand in two short columns under the top band: the right
// one under the coins and the offer's countdown, the left one under the settings and the ranks.
enum class KitchenColumn { Right, Left };

// A place that a feature takes for its button.
struct KitchenSlot {
  // The name of the slot's node.
  std::string name;
  KitchenColumn column = KitchenColumn::Right;
  // The place in the column, from 0 at its top.
  int row = 0;
  // Builds the feature's button into the slot's node as the kitchen is laid out. A button that the kitchen's block
  // must hold is handed to `KitchenController::AddBlockable`.
  std::function<void(KitchenController& kitchen, Node& slot)> build;
};

struct KitchenHooks {
  // A step finds the kitchen through KitchenController::Loaded(), should it need it.
  using Step = std::function<void(bool isSessionStart, Action done)>;
  using Each = std::function<void(KitchenController& kitchen)>;

  // After the kitchen is laid out, before anything shows: take its coin counter or its offer timer.
  std::vector<Each> created;
  // The buttons' places, laid out column by column, each from the top.
  std::vector<KitchenSlot> slots;
  // Steps of the entry chain, awaited in order after the order's stars and the souvenirs and before the controls are
  // released. Each calls `done` once; the kitchen may go first, so hand it through WhileAlive.
  std::vector<Step> steps;
  // Once the controls are released: the buttons' tutorials and reminders, by the turns that their features give, the
  // lower first, and within a turn in the order of registration. A button whose tutorial waits until no other is
  // showing takes a later turn than those it waits for.
  std::multimap<int, Each> released;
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
