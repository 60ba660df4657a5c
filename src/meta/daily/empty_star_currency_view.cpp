/*
 * Gives the slot node's own world position as the landing point, with a horizontal range of zero
 * width, and its effective sorting order.
 */
#include "meta/daily/empty_star_currency_view.h"

#include "engine/scene/node.h"

namespace morvane::meta {

std::pair<float, float> EmptyStarCurrencyView::RangeXFinishPosition() const {
  const float x = GetNode().WorldPosition().x;
  return {x, x};
}

Vec2 EmptyStarCurrencyView::GetFinishPosition() const { return GetNode().WorldPosition(); }

int EmptyStarCurrencyView::GetSortingOrder() const { return GetNode().EffectiveSorting().order; }

}  // namespace morvane::meta
