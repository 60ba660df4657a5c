/*
 * Compares the logo animation of two sign-in windows. The social network's logo grows in, idles,
 * and jumps on a tap before it idles again; the cloud's stays at rest through the same tap. State,
 * scale and rotation are read at chosen moments after each step.
 */
#include <gmock/gmock.h>

#include "dialogs/account/social_login_dialog.h"
#include "dialogs/account/social_platform_skeleton.h"
#include "dialogs/host/dialog_controller.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "frame/registry/manager_singletons.h"
#include "support/fresh_stores.h"

namespace morvane::dialogs {
namespace {

using Type = SocialPlatformSkeleton::SocialPlatformSkeletonType;

class SignInOffer : public test::FreshStores {
 protected:
  SignInOffer() {
    frame::Services().Register(world::Root().AddChild<DialogController>("Dialogs", Placement::Filling()));
  }

  // Looks the logo up anew on each call and starts from the sheet, so an Icon elsewhere is not
  // picked up.
  static Node& Logo() { return *world::Root().Find("Paper")->Find("Icon"); }
  static SocialPlatformSkeleton& Animation() { return *Logo().Get<SocialPlatformSkeleton>(); }

  static void TapLogo() {
    const Vec2 at = Logo().WorldRect().Center();
    input::PushDown(0, at);
    input::PushUp(0, at);
    RunFor(1.f / 60);
  }
};

TEST_F(SignInOffer, TheNetworksLogoPopsInBreathesAndJumpsWhenTappedWhileTheCloudsStaysStill) {
  ShowSocialLoginDialog(SocialLoginDialog::ShowSocialType::SocialNetwork);
  // Short enough to catch the logo still growing; a second later the state has moved on by itself.
  RunFor(0.1f);
  EXPECT_EQ(Animation().Current(), Type::Show);
  EXPECT_LT(Logo().Scale().x, 1);
  RunFor(1);
  EXPECT_EQ(Animation().Current(), Type::Idle);

  TapLogo();
  EXPECT_EQ(Animation().Current(), Type::Action);
  RunFor(0.1f);
  EXPECT_NE(Logo().Rotation(), 0);
  RunFor(1);
  EXPECT_EQ(Animation().Current(), Type::Idle) << "The jump falls back to the breathing.";
  EXPECT_EQ(Logo().Rotation(), 0);
  Host().CloseAllMoment();

  ShowSocialLoginDialog(SocialLoginDialog::ShowSocialType::SocialCloud);
  RunFor(1);
  TapLogo();
  RunFor(0.1f);
  // The state is Idle here too, so only the exact scale of 1 and the rotation of 0 prove that
  // nothing moves.
  EXPECT_EQ(Animation().Current(), Type::Idle);
  EXPECT_EQ(Logo().Scale(), Vec2(1));
  EXPECT_EQ(Logo().Rotation(), 0);
  Host().CloseAllMoment();
}

}  // namespace
}  // namespace morvane::dialogs
