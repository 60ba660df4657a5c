#include <algorithm>

#include "economy/store/store_dialog.h"
#include "economy/store/store_hooks.h"
#include "economy/store/store_layout_table.h"
#include "ui/window.h"

namespace morvane::economy {
namespace {

// The frame takes the screen's height but for the top bar and the awning above it and a margin below, within bounds.
constexpr float kRoomAbove = 208;
constexpr float kRoomBelow = 68;
constexpr float kShortestFrame = 760;
constexpr float kTallestFrame = 1100;
constexpr float kCanvasHeight = 1136;
constexpr Vec2 kHeaderSize{520, 150};
// From the frame's top edge to the awning's middle.
constexpr float kHeaderAboveFrame = 68;
// The booster counters' row above the list, which keeps them off the items.
constexpr float kCountersRow = 78;
constexpr float kCountersGap = 8;

template <class View>
frame::BasePool<BaseStoreItemView>::Factory Make(float height) {
  return [height](Node& parent) -> BaseStoreItemView& {
    return ui::Box(parent).Add<View>({.name = "Item", .at = ui::Top(0), .size = {kItemWidth, height}});
  };
}

}  // namespace

void StoreDialog::Layout(ui::Window& window) {
  const float screen = window.Panel().GetNode().Height() > 0 ? window.Panel().GetNode().Height() : kCanvasHeight;
  const float height = std::clamp(screen - kRoomAbove - kRoomBelow, kShortestFrame, kTallestFrame);
  const float top = screen / 2 - kRoomAbove;
  window.Frame(
      {.title = "store_title", .height = height, .y = top - height / 2, .onClose = [this] { CloseOnClick(); }});
  // The shop's awning hangs over the frame's top edge, above its title.
  headerCg = window.Panel()
                 .Group({.name = "Header", .at = ui::Center(0, top + kHeaderAboveFrame), .size = kHeaderSize})
                 .GetNode();
  headerSkeleton = &ui::Box(headerCg).Rig({.name = "Awning", .rig = "store_header", .at = ui::Fill()});
  titleRect = window.title->GetNode();
  closeButtonRect = window.close->GetNode();

  countersRow = window.Group({.name = "Counters", .at = ui::TopBand(kCountersRow, 4)}).GetNode();
  scrollRect = &window.List(
      {.name = "Items", .at = ui::Fill({0, 4 + kCountersRow + kCountersGap, 0, 10}), .spacing = 14, .padding = 10});
  itemsContainerBounds = scrollRect->GetNode();
  Node& content = scrollRect->Content();
  storeItemPools[StoreItemType::Usual].emplace(Make<UsualStoreItemView>(kUsualHeight), content, 4);
  storeItemPools[StoreItemType::Bundle].emplace(Make<BundleStoreItemView>(kBundleHeight), content, 2);
  storeItemPools[StoreItemType::Heading].emplace(Make<HeadingView>(kHeadingHeight), content, 2);
  storeItemPools[StoreItemType::MoreOffers].emplace(Make<MoreItemsButton>(kMoreOffersHeight), content, 1);
  // A feature's item is one at most, and often none: made when first shown.
  for (const StoreItemType type : {StoreItemType::PiggyBank}) {
    if (const StoreFeatureItem* item = FindStoreItem(type)) storeItemPools[type].emplace(item->makeView, content, 0);
  }
}

}  // namespace morvane::economy
