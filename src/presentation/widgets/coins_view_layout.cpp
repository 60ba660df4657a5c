#include "presentation/widgets/coins_text.h"
#include "presentation/widgets/coins_view.h"
#include "ui/box.h"

namespace morvane::presentation {
namespace {

constexpr float kCoinSize = 62;
constexpr float kPlusSize = 46;
// How far the plus's middle lies past the end of the pill.
constexpr float kPlusOverPill = 2;
// Several coins land within this distance either side of the coin's middle.
constexpr float kLandingSpread = 16;

}  // namespace

void CoinsView::OnCreate() {
  ui::Box view(this);
  touchable = &GetNode().Add<Touchable>();
  touchable->Click.Subscribe(this, [this] { OnClick(); });

  // The coin sits on the pill's left end and a little over it, as on a price tag, and the plus on its right end; both
  // stay within the view, so that a view placed on the screen shows whole.
  ui::Box pill = view.Pill({.name = "Plate", .at = ui::Fill({kCoinSize / 2, 6, kPlusSize / 2 - kPlusOverPill, 6})});
  coin = &view.Image({.name = "Coin", .sprite = "ui/coin", .at = ui::Left(kCoinSize / 2), .size = Vec2(kCoinSize)})
              .GetNode();
  leftBorder = &view.Group({.name = "LeftBorder", .at = ui::Left(kCoinSize / 2 - kLandingSpread)}).GetNode();
  rightBorder = &view.Group({.name = "RightBorder", .at = ui::Left(kCoinSize / 2 + kLandingSpread)}).GetNode();

  TextStyle number = ui::Light.Sized(30);
  number.wrap = false;
  Label& balance = pill.Label({.name = "Balance", .style = number, .at = ui::Fill({kCoinSize / 2 + 4, 0, 12, 2})});
  coinsText = &balance.GetNode().Add<presentation::CoinsText>(balance);
  plus =
      &view.Image({.name = "Plus", .sprite = "ui/round_basil", .at = ui::Right(kPlusSize / 2), .size = Vec2(kPlusSize)})
           .GetNode();
  ui::Box(plus).Image(
      {.name = "Icon", .sprite = "ui/icon_plus", .at = ui::Center(0, 2), .size = Vec2(kPlusSize * 0.56f)});
  SetDefaultLayerAndOrder();
}

}  // namespace morvane::presentation
