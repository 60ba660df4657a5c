/*
 * Keeps the booster counters' figures current and moves their panel between two arrangements, a
 * column that slides in from the left and a row that fades in inside a window. ShowInRow saves the
 * column's placements in _column, and ArrangeInColumn puts them back and empties it, so a filled
 * _column means that the counters now stand in a row. _row separately remembers the last row
 * given, until Hide forgets it. Show, ShowInRow and Hide share one _sequence, and each kills the
 * running one before it starts its own.
 */
#include "economy/boxes/receptions_view.h"

#include <algorithm>

#include "economy/boxes/feature_goods.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/util/strings.h"
#include "frame/device/safe_area_controller.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/game_settings.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/vfx/vfx_manager.h"

namespace morvane::economy {
namespace {

using presentation::VfxType;

// Between the counters of a row.
constexpr float kRowSpacing = 10;
// The width in which a counter's icon and amount fit side by side.
constexpr float kNarrowestCounter = 140;

std::string AmountText(int amount) { return fmt::format("x{}", std::max(0, amount)); }

// The size of the first entry long enough for the text, else of the last.
float ForLength(std::span<const ReceptionsAmountAutoSize::ResizeParams> params, int length) {
  // Relies on entries in increasing maxLength and on at least one entry, which both callers check
  // first. With {3, 30}, {5, 26}, {7, 22}, a length of 4 gives 26, and a length of 9 fits none and
  // gives 22.
  const auto fits = std::ranges::find_if(params, [length](const auto& entry) { return entry.maxLength >= length; });
  return fits == params.end() ? params.back().fontsize : fits->fontsize;
}

}  // namespace

float ReceptionsAmountAutoSize::SizeFor(std::span<const ResizeParams> params, std::span<const int> lengths) {
  if (params.empty()) return 0;
  float size = params.front().fontsize;
  // One long text decides for all: with the sizes 30, 26 and 22 for up to 3, 5 and 7 characters,
  // the lengths 2 and 6 give 22.
  for (const int length : lengths) size = std::min(size, ForLength(params, length));
  return size;
}

float ReceptionsAmountAutoSize::GetFontSizeByLenght(int length) const {
  return resizeParams.empty() ? 0 : ForLength(resizeParams, length);
}

void ReceptionsAmountAutoSize::RefreshLabelSizes() {
  std::vector<int> lengths;
  for (const Ref<Label>& label : amountLabels) {
    // The length counts the leading x, so "x250" is 4 long.
    if (label) lengths.push_back(static_cast<int>(label->Text().size()));
  }
  SetFontSizes(SizeFor(resizeParams, lengths));
}

void ReceptionsAmountAutoSize::SetFontSizes(float size) {
  // SizeFor gives 0 for an empty table, and the labels then keep the size they have.
  if (size <= 0) return;
  for (const Ref<Label>& label : amountLabels) {
    if (!label) continue;
    TextStyle style = label->Style();
    style.size = size;
    label->SetStyle(style);
  }
}

// One counter.

void ReceptionView::ReInit(SortingType sortingType, int sortingOrder) {
  _sortingType = sortingType;
  GetNode().SetSorting(sortingType, sortingOrder);
}

std::pair<float, float> ReceptionView::RangeXFinishPosition() const {
  const float x = GetNode().WorldPosition().x;
  return {x, x};
}

Vec2 ReceptionView::GetFinishPosition() const { return GetNode().WorldPosition(); }

int ReceptionView::GetSortingOrder() const { return GetNode().EffectiveSorting().order; }

int ReceptionView::GetCurrentAmount() const {
  frame::LocaleData& data = frame::GameSettings::Instance().LocaleData;
  switch (receptionType) {
    case VfxType::Hint: return data.HintLetterData.Amount();
    case VfxType::Lightning: return data.HintLightningData.Amount();
    case VfxType::Pointer: return data.HintPointerData.Amount();
    case VfxType::Spin: return data.AvailableFreeSpinsData.Amount();
    default: {
      // Kinds without a case above belong to features, which supply the amount through their good;
      // without one the counter shows x0.
      const FeatureGood* good = FindGoodOfCounter(receptionType);
      return good && good->amount ? good->amount() : 0;
    }
  }
}

void ReceptionView::UpdateAmountView() {
  // A feature's own wording goes first, and an empty text falls back to the plain amount.
  if (const FeatureGood* good = FindGoodOfCounter(receptionType); good && good->counterText) {
    if (std::string text = good->counterText(); !text.empty()) return valueText->SetText(std::move(text));
  }
  valueText->SetText(AmountText(GetCurrentAmount()));
}

void ReceptionView::RefreshValuesView(bool) { UpdateAmountView(); }

void ReceptionView::SetTextAnimation(Timeline& sequence, float atPosition, float duration, int amountFinish) {
  // The count starts from the text shown when the tween is built, not from the stock, which may
  // already include the prize. "x12" starts at 12, and a text that is no number starts at 0.
  const std::string shown = valueText->Text();
  const int from = strings::ParseInt(shown.starts_with('x') ? shown.substr(1) : shown).value_or(0);
  sequence.Insert(
      atPosition,
      tween::Value(this, static_cast<float>(from), static_cast<float>(amountFinish), duration, [this](float value) {
        // Rounding makes the last step land on amountFinish, where cutting off could stop one
        // short.
        valueText->SetText(AmountText(static_cast<int>(std::lround(value))));
      }).SetEase(Ease::Linear));
}

// The panel.

void ReceptionsView::ReInit() {
  // A presentation that flies prizes to the counters finds them in their column, standing out if they were shown.
  if (!_column.empty()) {
    // _row is left as it is, so that ReturnToRow can bring the row back later. The column must be
    // restored before the correction below, which would otherwise move the row's placement and be
    // lost with it.
    ArrangeInColumn();
    viewRectTransform->SetX(_isActivity ? 0 : hidePositionX);
  }
  // The offset is subtracted from the current position, so a second pass would shift the view
  // again.
  if (!_isPositionCorrected) {
    _isPositionCorrected = true;
    if (auto* safeArea = frame::Services().Find<frame::SafeAreaController>()) {
      Node& view = *viewRectTransform;
      view.SetPosition(view.Position() - Vec2(0, std::max(0.f, safeArea->OffSetTop())));
    }
  }
  for (const Ref<ReceptionView>& counter : receptionViews) counter->ReInit(SortingType::VfxOverDialog, -1);
}

void ReceptionsView::RefreshValuesView(bool isApplyBox) {
  for (const Ref<ReceptionView>& counter : receptionViews) counter->RefreshValuesView(isApplyBox);
  // Comes after the counters' texts are set, since the size is worked out from their lengths.
  receptionsAmountAutoSize.RefreshLabelSizes();
}

void ReceptionsView::SetSortingOrder(int order) {
  // Read before the loop below, which sets the counters' layer to VfxOverDialog.
  const SortingType layer =
      receptionViews.empty() ? SortingType::VfxOverDialog : receptionViews.front()->CurrentSortingType();
  GetNode().SetSorting(layer, order);
  for (const Ref<ReceptionView>& counter : receptionViews) counter->ReInit(SortingType::VfxOverDialog, order);
}

presentation::ICurrencyView* ReceptionsView::GetCurrencyView(VfxType type) {
  // Filled on the first call from the counters that exist then; one added later would not be found
  // here.
  if (_currencyViewsMap.empty()) {
    for (const Ref<ReceptionView>& counter : receptionViews) _currencyViewsMap[counter->ReceptionType()] = counter;
  }
  if (const auto found = _currencyViewsMap.find(type); found != _currencyViewsMap.end() && found->second) {
    return found->second.Get();
  }
  auto* vfx = frame::Services().Find<presentation::VfxManager>();
  return vfx ? vfx->GetCurrencyView() : nullptr;
}

bool ReceptionsView::Counts(VfxType type) const {
  return std::ranges::any_of(receptionViews, [type](const Ref<ReceptionView>& counter) {
    return counter && counter->ReceptionType() == type;
  });
}

// The panel comes down the left side, clear of the coin counter at the top right, so the counter never has to move
// aside for it.
void ReceptionsView::Show(float duration) {
  if (_isActivity) return;
  _isActivity = true;
  if (_sequence) _sequence->Kill();
  // A hide that was cut short has not run its last step, so the column and the full alpha are
  // restored here. If the counters already stand in the column, X is left alone and the slide goes
  // on from where the panel is.
  ArrangeInColumn();
  receptionsAmountAutoSize.RefreshLabelSizes();
  presentation::AudioManager::Play(presentation::SoundType::PopUpPlateIn);
  GetNode().SetActive(true);
  _sequence = Timeline(this)
                  .Append(tween::MoveX(*viewRectTransform, 0, duration).SetEase(Ease::OutQuad))
                  .AppendCallback([this] { _sequence.reset(); });
}

void ReceptionsView::ShowInRow(Vec2 world, float width, float duration) {
  // Unlike Show, this goes on when the panel is already shown, so it can move from the column or
  // from another row; only the sound is left out then.
  if (_sequence) _sequence->Kill();
  _row = {world, width};
  ArrangeInRow(world, width);
  if (!_isActivity) presentation::AudioManager::Play(presentation::SoundType::PopUpPlateIn);
  _isActivity = true;
  receptionsAmountAutoSize.RefreshLabelSizes();
  GetNode().SetActive(true);
  viewRectTransform->SetAlpha(0);
  _sequence =
      Timeline(this).Append(tween::Fade(viewRectTransform, 1, duration).SetEase(Ease::OutQuad)).AppendCallback([this] {
        _sequence.reset();
      });
}

void ReceptionsView::Hide(float duration) {
  if (!_isActivity) return;
  _isActivity = false;
  // Once hidden, the panel has no row to return to.
  _row.reset();
  if (_sequence) _sequence->Kill();
  presentation::AudioManager::Play(presentation::SoundType::PopUpPlateOut);
  // From a row they fade where they stand, and from the column they slide out to the left.
  const bool inRow = !_column.empty();
  _sequence = Timeline(this)
                  .Append(inRow ? tween::Fade(viewRectTransform, 0, duration).SetEase(Ease::InQuad)
                                : tween::MoveX(*viewRectTransform, hidePositionX, duration).SetEase(Ease::InQuad))
                  .AppendCallback([this] {
                    _sequence.reset();
                    // Only after the animation, or the counters would jump out of their row while
                    // still visible. This also brings back the alpha that the fade took to 0.
                    ArrangeInColumn();
                    GetNode().SetActive(false);
                  });
}

void ReceptionsView::ReturnToRow() {
  // Acts only when the panel is still shown and something, such as ReInit, has put the counters
  // back in the column since ShowInRow.
  if (!_row || !_isActivity || !_column.empty()) return;
  ArrangeInRow(_row->first, _row->second);
}

void ReceptionsView::ArrangeInRow(Vec2 world, float width) {
  Node& view = *viewRectTransform;
  // Saved only when coming from the column; from one row to the next, the saved placements would
  // be overwritten with those of a row. The view's comes first, then one for each counter in
  // order.
  if (_column.empty()) {
    _column.push_back(view.GetPlacement());
    for (const Ref<ReceptionView>& counter : receptionViews) _column.push_back(counter->GetNode().GetPlacement());
  }
  const float height = receptionViews.empty() ? 0 : receptionViews.front()->GetNode().Height();
  const float each = width / static_cast<float>(std::max<size_t>(1, receptionViews.size()));
  // The placement goes first, as it carries a position of its own that would replace the world
  // position.
  view.SetPlacement(Placement{}.Sized(width, height));
  view.SetWorldPosition(world);
  // Where a row is too short for its counters, they shrink to keep their amounts legible.
  const float scale = std::min(1.f, (each - kRowSpacing) / kNarrowestCounter);
  float x = 0;
  for (const Ref<ReceptionView>& counter : receptionViews) {
    Placement placement = counter->GetNode().GetPlacement();
    placement.position = {x, 0};
    // Divided by the scale so that the drawn width still fills its share. Four counters in 480 get
    // 120 each: 110 after the spacing, a scale of 110 / 140, and a width of 140 that is drawn as
    // 110.
    placement.sizeDelta.x = (each - kRowSpacing) / scale;
    counter->GetNode().SetPlacement(placement);
    counter->GetNode().SetScale(scale);
    x += each;
  }
}

void ReceptionsView::ArrangeInColumn() {
  viewRectTransform->SetAlpha(1);
  if (_column.empty()) return;
  viewRectTransform->SetPlacement(_column.front());
  // The saved X depends on where the panel stood when the row was made, so it is put at the hidden
  // end; ReInit moves it to 0 afterwards if the panel is shown.
  viewRectTransform->SetX(hidePositionX);
  // Entry 0 is the view's own placement, so counter i takes entry i + 1.
  for (size_t i = 0; i < receptionViews.size() && i + 1 < _column.size(); ++i) {
    receptionViews[i]->GetNode().SetPlacement(_column[i + 1]);
    receptionViews[i]->GetNode().SetScale(1);
  }
  _column.clear();
}

}  // namespace morvane::economy
