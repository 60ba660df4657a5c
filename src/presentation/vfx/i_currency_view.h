#pragma once

#include <utility>

#include "engine/core/geometry.h"
#include "engine/scene/sorting.h"

namespace morvane {
class Node;
class Timeline;
}  // namespace morvane

namespace morvane::presentation {

// A counter on screen that flying prizes land on: the coin counters, the piggy bank, the skill points, the stars of a
// daily order. Positions are in world space. The thing behind it is a component, so a Ref to it empties with its node.
class ICurrencyView {
 public:
  // Lifts the counter onto this layer and order, as a window does that shows it above itself.
  virtual void ReInit(SortingType sortingType, int sortingOrder) = 0;
  // The left and right x between which icons may land.
  virtual std::pair<float, float> RangeXFinishPosition() const = 0;
  // The layer on which icons that fly here are drawn.
  virtual SortingType CurrentSortingType() const = 0;
  // Puts into the fly's sequence, at `atPosition`, the counting of the shown number up to `amountFinish`.
  virtual void SetTextAnimation(Timeline& sequence, float atPosition, float duration, int amountFinish) = 0;
  // Shows the final value now.
  virtual void EventChangeHint() = 0;
  virtual Vec2 GetFinishPosition() const = 0;
  // The value to count up to.
  virtual int FinishAmountVfxType() const = 0;
  // Where an icon bounces to after landing, for a counter that bounces.
  virtual Vec2 GetReboundPosition(bool isLeftPoint) const = 0;
  virtual bool IsRebound() const = 0;
  // The node that should hold the flying icons, or null for the common one.
  virtual Node* GetPanelRectTransform() const = 0;
  virtual int GetSortingOrder() const = 0;
  // Back to its own layer and order.
  virtual void SetDefaultLayerAndOrder() = 0;

 protected:
  ~ICurrencyView() = default;
};

}  // namespace morvane::presentation
