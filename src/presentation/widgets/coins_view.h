#pragma once

#include <optional>

#include "engine/core/action.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "presentation/vfx/i_currency_view.h"

namespace morvane {
class Touchable;
}

namespace morvane::presentation {

class CoinsText;

// The coin counter of the kitchen and of the game screen: a coin, the balance and a plus. Coins that fly land on it.
class CoinsView : public Component, public ICurrencyView {
 public:
  // Its place in the drawing order when nothing lifts it; by default its place in the tree.
  explicit CoinsView(std::optional<Sorting> defaultSorting = std::nullopt) : _defaultSorting(defaultSorting) {}

  // Raised at a tap, unless a tutorial waits for that tap. Call UpdateStateAvailable after subscribing.
  Event<> OnClickEvent;
  void OnClick();
  // The next tap runs this, once, in place of the event.
  void SetTutorialAction(Action action);
  void UpdateStateAvailable(bool isAvailable);

  presentation::CoinsText& CoinsText() const { return *coinsText; }

  // A negative order puts it back where it belongs. Only there does it take taps.
  void ReInit(SortingType sortingType, int sortingOrder) override;
  std::pair<float, float> RangeXFinishPosition() const override;
  SortingType CurrentSortingType() const override;
  void SetTextAnimation(Timeline& sequence, float atPosition, float duration, int amountFinish) override;
  void EventChangeHint() override;
  Vec2 GetFinishPosition() const override;
  int FinishAmountVfxType() const override;
  Vec2 GetReboundPosition(bool isLeftPoint) const override;
  bool IsRebound() const override { return false; }
  Node* GetPanelRectTransform() const override { return nullptr; }
  int GetSortingOrder() const override;
  void SetDefaultLayerAndOrder() override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void RefreshTappable();

  std::optional<Sorting> _defaultSorting;
  Ref<presentation::CoinsText> coinsText;
  Ref<Touchable> touchable;
  Ref<Node> coin;
  Ref<Node> leftBorder;
  Ref<Node> rightBorder;
  // Shown while a tap opens the store.
  Ref<Node> plus;
  Action _tutorialAction;
  bool _isAvailable = true;
};

}  // namespace morvane::presentation
