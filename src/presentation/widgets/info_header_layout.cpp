#include "presentation/widgets/info_header.h"
#include "ui/box.h"

namespace morvane::presentation {
namespace {

constexpr Vec2 kBannerSize{560, 96};
constexpr float kBelowTop = 14;

}  // namespace

void InfoHeader::OnCreate() {
  // Above the windows, as it often speaks of what one of them could not do.
  GetNode().SetSorting(SortingType::VfxOverDialog, 1000);
  GetNode().SetTakesInput(false);
  positionDefaultY = -kBelowTop;
  height = kBannerSize.y + kBelowTop + 40;

  ui::Box view(this);
  ui::Box card = view.Card({.name = "Banner", .at = ui::Top(0).Pivoted(0.5f, 1), .size = kBannerSize});
  banner = &card.GetNode();
  TextStyle message = ui::Body.Sized(26);
  bodyText = &card.Label({.name = "Body", .style = message, .at = ui::Fill({24, 12, 24, 12})});
  banner->SetActive(false);
}

}  // namespace morvane::presentation
