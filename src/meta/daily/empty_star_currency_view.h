#pragma once

#include "engine/scene/component.h"
#include "presentation/vfx/i_currency_view.h"

namespace morvane::meta {

// An empty star slot of the daily level's result, as the place where a bought star lands. It counts nothing and
// does not bounce.
class EmptyStarCurrencyView : public Component, public presentation::ICurrencyView {
 public:
  void ReInit(SortingType, int) override {}
  std::pair<float, float> RangeXFinishPosition() const override;
  SortingType CurrentSortingType() const override { return SortingType::VfxOverDialog; }
  void SetTextAnimation(Timeline&, float, float, int) override {}
  void EventChangeHint() override {}
  Vec2 GetFinishPosition() const override;
  int FinishAmountVfxType() const override { return 1; }
  Vec2 GetReboundPosition(bool) const override { return {}; }
  bool IsRebound() const override { return false; }
  Node* GetPanelRectTransform() const override { return nullptr; }
  int GetSortingOrder() const override;
  void SetDefaultLayerAndOrder() override {}
};

}  // namespace morvane::meta
