/*
 * Builds the offer's widgets once for both kinds and keeps references to the ones that ReInit
 * later fills, shows or hides; clicks are wired back to the dialog's own methods.
 */
#include "dialogs/account/check_box_view.h"
#include "dialogs/account/social_login_dialog.h"
#include "dialogs/account/social_platform_skeleton.h"
#include "engine/input/touchable.h"
#include "engine/rig/rig.h"
#include "ui/window.h"

namespace morvane::dialogs {
namespace {

// At 58 units the box leaves 22 of the inset's 80 units of height free.
constexpr Vec2 kBoxSize{58, 58};

}  // namespace

void SocialLoginDialog::Layout(ui::Window& window) {
  window.Frame({.title = "cloud_in_title", .height = 680, .onClose = [this] { Close(false); }});
  // Kept because the frame starts with the cloud's title and ReInit replaces it for the social
  // network.
  _title = window.title;
  // The picture and the logo share the same place, Top(110); ReInit leaves just one of them
  // active.
  _icon = &window.Image({.name = "Icon", .sprite = "ui/icon_cloud", .at = ui::Top(110), .size = {0, 150}});
  Node& logo = window.Rig({.name = "Logo", .rig = "social_network", .at = ui::Top(110), .size = {150, 150}}).GetNode();
  _socialPlatformSkeleton = &logo.Add<SocialPlatformSkeleton>();
  logo.Add<Touchable>().Click.Subscribe(this, [this] { OnClickIconSocial(); });
  _countMoneyText =
      &window.Label({.name = "CountMoney", .style = ui::Body.Sized(34), .at = ui::Top(150, 150), .size = {160, 60}});
  _bodyText = &window.Label(
      {.name = "Body", .style = ui::Body.Sized(26), .at = ui::Top(270), .size = {470, 150}, .grow = Label::Grow::No});
  ui::Box again = window.Inset({.name = "DoNotOffer", .at = ui::Top(395), .size = {470, 80}});
  _checkBoxView = &again.Add<CheckBoxView>({.name = "Box", .at = ui::Left(50), .size = kBoxSize});
  again.Label({.name = "Label",
               .text = "cloud_in_do_not_offer",
               .style = ui::Body.Sized(24).Aligned(Align::Left),
               .at = ui::Left(260),
               .size = {340, 70}});
  _signInButton = &window.PrimaryButton({.text = "cloud_in_sign_in", .onClick = [this] { OnClickIn(); }});
}

}  // namespace morvane::dialogs
