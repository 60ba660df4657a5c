/*
 * Gives the pizza this view's node, position and scale to move to.
 */
#include "dialogs/final/salver_final_view.h"

#include "mechanics/pizza/pizza_view.h"

namespace morvane::dialogs {

void SalverFinalView::ReInit(mechanics::PizzaView& pizzaView) { pizzaView.MoveTo(GetNode(), anchoredPosition, scale); }

}  // namespace morvane::dialogs
