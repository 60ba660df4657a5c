#pragma once

#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "presentation/vfx/i_currency_view.h"
#include "presentation/vfx/vfx_type.h"

namespace morvane {
class Label;
}

namespace morvane::economy {

// One label size for all the counters, so that a long figure shrinks them together.
struct ReceptionsAmountAutoSize {
  struct ResizeParams {
    int maxLength = 0;
    float fontsize = 0;
  };

  std::vector<Ref<Label>> amountLabels;
  // In increasing maxLength.
  std::vector<ResizeParams> resizeParams;

  void RefreshLabelSizes();
  float GetFontSizeByLenght(int length) const;
  void SetFontSizes(float size);
  // The smallest of the first entry's size and the size each text length asks for.
  static float SizeFor(std::span<const ResizeParams> params, std::span<const int> lengths);
};

// One booster counter of the panel: a hint kind's stock, the free spins or the trains. Prizes of its kind land here.
class ReceptionView : public Component, public presentation::ICurrencyView {
 public:
  explicit ReceptionView(presentation::VfxType receptionType) : receptionType(receptionType) {}

  void ReInit(SortingType sortingType, int sortingOrder) override;
  std::pair<float, float> RangeXFinishPosition() const override;
  SortingType CurrentSortingType() const override { return _sortingType; }
  void SetTextAnimation(Timeline& sequence, float atPosition, float duration, int amountFinish) override;
  void EventChangeHint() override {}
  Vec2 GetFinishPosition() const override;
  int FinishAmountVfxType() const override { return std::max(0, GetCurrentAmount()); }
  Vec2 GetReboundPosition(bool) const override { return {}; }
  bool IsRebound() const override { return false; }
  Node* GetPanelRectTransform() const override { return nullptr; }
  int GetSortingOrder() const override;
  void SetDefaultLayerAndOrder() override {}

  void RefreshValuesView(bool isApplyBox);
  void UpdateAmountView();
  int GetCurrentAmount() const;

  presentation::VfxType ReceptionType() const { return receptionType; }
  Label& ValueText() const { return *valueText; }

 private:
  void OnCreate() override;

  presentation::VfxType receptionType;
  Ref<Label> valueText;
  SortingType _sortingType = SortingType::VfxOverDialog;
};

// The booster counter panel: hints, lightnings and pointers in a strip that slides in from the
// left while a gift or a box is shown, so that what flies out of it has somewhere to land.
class ReceptionsView : public Component {
 public:
  static constexpr float hidePositionX = -260;

  void ReInit();
  void RefreshValuesView(bool isApplyBox);
  void SetSortingOrder(int order);
  // The counter of that kind, else the default one of the fly effects.
  presentation::ICurrencyView* GetCurrencyView(presentation::VfxType type);
  // Whether one of the booster counters counts this kind of thing.
  bool Counts(presentation::VfxType type) const;
  void Show(float duration);
  // Shows the counters in a row `width` wide whose middle is at `world`, in room that a window keeps for them above
  // its own content; hiding them puts them back in their column down the left side.
  void ShowInRow(Vec2 world, float width, float duration);
  void Hide(float duration);
  // Back to the row that ShowInRow last gave, after a presentation over the window took the counters to their column.
  void ReturnToRow();

  bool IsActivity() const { return _isActivity; }

 private:
  void OnCreate() override;

  Ref<Node> viewRectTransform;
  std::vector<Ref<ReceptionView>> receptionViews;
  ReceptionsAmountAutoSize receptionsAmountAutoSize;
  std::map<presentation::VfxType, Ref<ReceptionView>> _currencyViewsMap;
  void ArrangeInRow(Vec2 world, float width);
  void ArrangeInColumn();

  // The column's placements, kept while the counters stand in a row.
  std::vector<Placement> _column;
  std::optional<std::pair<Vec2, float>> _row;
  bool _isPositionCorrected = false;
  std::optional<Tween> _sequence;
  bool _isActivity = false;
};

}  // namespace morvane::economy
