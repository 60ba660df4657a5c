/*
 * Builds the booster counter panel: a hidden strip with one plate, icon and amount label for each
 * kind of thing counted. Counters() gives the kinds and their order, and the panel and each
 * counter's icon are both taken from it. The panel's OnCreate makes the counters and hands their
 * labels to the shared font sizing, then leaves the node inactive until it is shown.
 */
#include "economy/boxes/receptions_view.h"

#include <string>
#include <vector>

#include "economy/boxes/feature_goods.h"
#include "engine/text/label.h"
#include "ui/box.h"

namespace morvane::economy {
namespace {

using presentation::VfxType;

constexpr float kRowHeight = 78;
constexpr float kRowGap = 10;
constexpr float kWidth = 168;
constexpr float kIconSize = 66;
// Below the prizes, which come out of the box in up to two rows above it, and beside the box.
constexpr float kTop = 480;

struct Counter {
  VfxType type;
  std::string icon;
};

// The game's own counters, then those of the goods that features keep.
std::vector<Counter> Counters() {
  std::vector<Counter> counters{{VfxType::Hint, "prizes/hint"},
                                {VfxType::Lightning, "prizes/lightning"},
                                {VfxType::Pointer, "prizes/pointer"},
                                {VfxType::Spin, "prizes/spin"}};
  // A good without a counter kind gets no counter in the panel.
  ForEachGood([&counters](BoxValueType, const FeatureGood& good) {
    if (good.counter) counters.push_back({*good.counter, good.icon});
  });
  return counters;
}

std::string IconOf(VfxType type) {
  const std::vector<Counter> counters = Counters();
  for (const Counter& counter : counters) {
    if (counter.type == type) return counter.icon;
  }
  // Never empty, as the list starts with the game's own four, so an unlisted kind gets the hint
  // icon.
  return counters.front().icon;
}

}  // namespace

void ReceptionView::OnCreate() {
  ui::Box view(this);
  ui::Box pill = view.Pill({.name = "Plate", .at = ui::Fill({kIconSize / 2, 8, 0, 8})});
  view.Image({.name = "Icon", .sprite = IconOf(receptionType), .at = ui::Left(kIconSize / 2), .size = Vec2(kIconSize)});
  TextStyle number = ui::Light.Sized(30);
  number.wrap = false;
  valueText = pill.Label({.name = "Amount", .style = number, .at = ui::Fill({kIconSize / 2 + 4, 0, 12, 2})});
}

void ReceptionsView::OnCreate() {
  Node& node = GetNode();
  node.SetSorting(SortingType::VfxOverDialog, 0);
  const std::vector<Counter> counters = Counters();
  // Four counters take 4 * 88 = 352, with a gap below the last one too.
  const float height = static_cast<float>(counters.size()) * (kRowHeight + kRowGap);
  // Starts fully off the left side: at -260 with a width of 168, its right edge is at -92.
  viewRectTransform = node.AddChild("View", ui::TopLeft(hidePositionX, kTop).Pivoted(0, 1).Sized(kWidth, height));
  float down = 0;
  for (const Counter& counter : counters) {
    auto& view = viewRectTransform->AddChild<ReceptionView>(
        fmt::format("Counter{}", static_cast<int>(counter.type)),
        ui::TopLeft(14, down).Pivoted(0, 1).Sized(kWidth - 14, kRowHeight), counter.type);
    receptionViews.emplace_back(view);
    // ValueText dereferences the label that the counter's OnCreate makes, so that must have run by
    // now.
    receptionsAmountAutoSize.amountLabels.emplace_back(view.ValueText());
    down += kRowHeight + kRowGap;
  }
  // Lengths include the x: "x99" gets 30, "x1234" gets 26, and "x123456" or longer gets 22.
  receptionsAmountAutoSize.resizeParams = {{3, 30}, {5, 26}, {7, 22}};
  node.SetActive(false);
}

}  // namespace morvane::economy
