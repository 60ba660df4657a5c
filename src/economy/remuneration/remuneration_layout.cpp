/*
 * Builds the node trees of the chain, of a single prize and of the whole gift view, and wires the
 * taps to the manager. Nothing is decided here: the parts are placed once, and their ReInit, Show
 * and Hide calls later choose what is seen. The view's manager has to be set before Layout runs,
 * because both payment buttons take a reference to it. The prizes are only given a holder here,
 * not created.
 */
#include "economy/remuneration/prize_flight.h"
#include "economy/remuneration/remuneration_controls.h"
#include "economy/remuneration/remuneration_manager.h"
#include "economy/remuneration/remuneration_view.h"
#include "ui/box.h"

namespace morvane::economy {
namespace {

constexpr Vec2 kBoxSize{260, 300};
constexpr float kIconSize = 96;

}  // namespace

void RemunerationChainView::OnCreate() {
  ui::Box view(GetNode());
  glow = view.Image({.name = "Glow",
                     .sprite = "ui/glow",
                     .at = ui::Center(),
                     .size = Vec2(170),
                     .color = Color::Hex(0xFFDB5E)})
             .GetNode();
  // The two strands, the lock and the bonus plate hang in one group, so that a single fade takes
  // them away together. The glow and the flash stay outside it, as they are faded at other
  // moments.
  chain = view.Group({.name = "Chain", .at = ui::Fill()});
  ui::Box links(chain);
  // Turned 28 degrees one way and the next one 28 the other, so that the strands cross behind the
  // lock.
  links.Image({.name = "Across", .sprite = "gifts/chain", .at = ui::Center(), .size = {168, 0}, .rotation = 28});
  links.Image({.name = "Back", .sprite = "gifts/chain", .at = ui::Center(), .size = {168, 0}, .rotation = -28});
  links.Image({.name = "Lock", .sprite = "ui/icon_lock", .at = ui::Center(0, -6), .size = Vec2(56)});
  // The chain of calls ends at the label, so Parent climbs back to the pill: fading `bonus` takes
  // the plate and its text.
  bonus = links.Pill({.name = "Bonus", .sprite = "ui/pill_dark", .at = ui::Bottom(-14), .size = {116, 36}})
              .Label({.name = "Text", .text = "gift_bonus", .style = ui::Outlined(ui::Ink, 20), .at = ui::Fill(4)})
              .GetNode()
              .Parent();
  // ReInit sets this to alpha 0, and it shows only as DisableChain breaks the chain.
  light = view.Image({.name = "Flash", .sprite = "gifts/burst", .at = ui::Center(), .size = Vec2(190)}).GetNode();
}

namespace remuneration {

void RemunerationElement::OnCreate() {
  ui::Box prize(GetNode());
  prize.Image(
      {.name = "Glow", .sprite = "ui/glow", .at = ui::Center(), .size = Vec2(kSize), .color = Color::Hex(0xFFF3C4)});
  // No sprite yet: the place is fixed at 96 units square, and Fit keeps a picture's proportions
  // within it.
  icon = &prize.Image({.name = "Icon", .at = ui::Center(0, 10), .size = Vec2(kIconSize), .mode = Image::Mode::Fit});
  amountText = prize.Label({.name = "Amount", .style = ui::Outlined(ui::Cheese.lip, 34), .at = ui::BottomBand(44, -6)});
  // Each prize carries its own chain, filling the prize's area; whether it shows is up to the
  // chain's ReInit.
  remunerationChainView = prize.Add<RemunerationChainView>({.name = "ChainView", .at = ui::Fill()});
}

void RemunerationView::Layout() {
  Node& node = GetNode();
  // With this order of 10, anything set one above the view, as LiftCounters and the chain's burst
  // do with the node they are given, comes at 11.
  node.SetSorting(SortingType::VfxOverDialog, 10);
  ui::Box view(node);
  // The whole screen dims behind the box, whatever window stands there; the box lets its own rays out as it opens.
  Touchable& background = PresentationBackground(view);
  // Every tap on the dimmer goes to the manager, which has to tell whether it means anything at
  // that moment.
  background.Click.Subscribe(this, [this] { remunerationManager->OnClickGetBackgroundButton(); });
  backgroundCanvasGroup = background.GetNode();

  // The rig fills a holder of its own, so the box can be moved or scaled through the holder
  // without touching the rig's animation.
  boxHolder = view.Group({.name = "Box", .at = ui::Center(0, -40), .size = kBoxSize});
  box = ui::Box(boxHolder).Rig({.name = "Rig", .rig = "gift_box", .at = ui::Fill()});
  remunerationElements =
      view.Add<RemunerationElements>({.name = "Prizes", .at = ui::Top(remuneration::kGoodsDown), .size = {600, 320}});

  // The outer node does the popping, so whichever payment button is inside moves with it. The two
  // fill the same place, which works because at most one of them is shown for a box.
  getPaymentButton = view.Add<RemunerationButton>({.name = "Payment", .at = ui::Bottom(300), .size = ui::kButtonSize});
  ui::Box payment(getPaymentButton->GetNode());
  auto& iap = payment.Add<RemunerationIAPButton>({.name = "Iap", .at = ui::Fill()}, *remunerationManager);
  auto& rewarded =
      payment.Add<RemunerationRewardedButton>({.name = "Rewarded", .at = ui::Fill()}, *remunerationManager);
  remunerationPaymentButton = &getPaymentButton->GetNode().Add<RemunerationPaymentButton>();
  // Needed before the first ReInit, which calls both buttons without checking that they are set.
  remunerationPaymentButton->Set(iap, rewarded);

  getButton = view.Add<RemunerationButton>({.name = "Take", .at = ui::Bottom(150), .size = ui::kPrimaryButtonSize});
  ui::Box(getButton->GetNode()).PrimaryButton({.text = "gift_collect", .at = ui::Fill(), .onClick = [this] {
                                                 remunerationManager->OnClickGetButton();
                                               }});
  // Stands at the same height as the Take button and makes the same manager call, so either one
  // collects the gift.
  bottomTextButton = view.Add<RemunerationButton>({.name = "TapToCollect", .at = ui::Bottom(150), .size = {520, 80}});
  Node& tapToCollect = bottomTextButton->GetNode();
  tapToCollect.SetPrimary(true);
  tapToCollect.Add<Touchable>().Click.Subscribe(this, [this] { remunerationManager->OnClickGetButton(); });
  // On a dark plate of its own, so that it reads over whatever the dimmer leaves of the screen.
  ui::Box(tapToCollect)
      .Pill({.name = "Plate", .sprite = "ui/pill_dark", .at = ui::Center(), .size = kTapPlate})
      .Label({.name = "Text", .text = "gift_tap_to_collect", .style = ui::Light, .at = ui::Fill(kTapText)});

  // Covers the whole view, so the tap need not hit the box. The words are a child of the area and
  // go away with it once the box opens.
  remunerationAutoOpen = view.Add<RemunerationAutoOpen>({.name = "TapToOpen", .at = ui::Fill()});
  Node& tapToOpen = remunerationAutoOpen->GetNode();
  tapToOpen.SetPrimary(true);
  ui::Box(tapToOpen).Label(
      {.name = "Text", .text = "gift_tap_to_open", .style = ui::Light, .at = ui::BottomBand(60, 170)});
}

}  // namespace remuneration
}  // namespace morvane::economy
