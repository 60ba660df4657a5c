/*
 * Drives the question that a coin button asks before a purchase, from the click to the coins
 * spent. The fixture registers the services, sets the balance to 100 and gives a button with the
 * price 40 a consent window, whose callbacks write into `answers` and `shown`. Each test opens the
 * window, lets frames pass with RunFor, and then reads the nodes by name, the answers and the
 * balance. Time is part of what is tested: the same tap or key counts or is dropped depending on
 * whether the window is coming in, open, answered or gone.
 */
#include "dialogs/offers/agree_buy_dialog.h"

#include <gmock/gmock.h>

#include "analytics/reports/resource_type.h"
#include "dialogs/host/dialog_controller.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "frame/device/hardware_buttons_controller.h"
#include "frame/registry/manager_singletons.h"
#include "frame/screens/scene_controller.h"
#include "frame/screens/screens_controller.h"
#include "frame/storage/game_settings.h"
#include "presentation/widgets/coins_button_view.h"
#include "support/fresh_stores.h"
#include "ui/box.h"

namespace morvane::dialogs {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Reads the one settings instance on each call, so a spend made through the view shows in the next
// check.
frame::CoinsData& Coins() { return frame::GameSettings::Instance().LocaleData.CoinsData; }

// A coin button that asks first, as the daily orders' buttons do: its answer spends the price on a yes.
class AskingButton : public test::FreshStores {
 protected:
  // `button` and `view` already exist when this body runs, since member initialisers come first.
  // What is left is to register the services, set the balance and only then give the view its
  // price and its question.
  AskingButton() {
    Add<frame::SceneController>();
    Add<DialogController>();
    Add<frame::HardwareButtonsController>();
    Add<frame::ScreensController>();
    Coins().ReplaceValue(100, true);
    // This action belongs to a click that pays at once. Its text is in no expected list, so a
    // click that skipped the window would fail the checks on `answers`.
    view.ReInit(analytics::ResourceType::Ignore, 40, [this] { answers.push_back("paid without asking"); });
    view.SetAgreeDialog(true, AgreeDialogSettings{.ConsentText = "agree_dialog_buy_star_text",
                                                  .AgreeBtnText = "buy",
                                                  .RejectBtnText = "vk_ios_cancel",
                                                  .OnClickAction =
                                                      [this](bool agreed) {
                                                        answers.push_back(agreed ? "yes" : "no");
                                                        // The price leaves the balance here and nowhere else
                                                        // in the fixture: 100 - 40 = 60 after one yes.
                                                        if (agreed) view.SpendCoins();
                                                      },
                                                  .OnShowAction = [this] { ++shown; },
                                                  .ImageIndex = AgreeBuyDialog::Star});
    RunFor(2.f / 60);
  }

  template <class T>
  static T& Add() {
    // The service fills the root, so a window host made this way has the whole screen to lay its
    // windows out in.
    return frame::Services().Register(world::Root().AddChild<T>("Service", Placement::Filling()));
  }

  // Throws with the name instead of returning null, so a renamed node fails the test readably and
  // callers may use the reference unchecked.
  static Node& Named(std::string_view name) {
    Node* node = world::Root().Find(name);
    if (!node) throw std::runtime_error("No node " + std::string(name));
    return *node;
  }

  // Presses and lifts at the same point, then runs a single frame. Two calls in a row are thus
  // about 1/60 s apart, which is how the tests make a hasty double tap.
  static void Tap(std::string_view name) {
    const Vec2 at = Named(name).WorldRect().Center();
    input::PushDown(0, at);
    input::PushUp(0, at);
    RunFor(1.f / 60);
  }

  // Clicks the coin button and lets the window come in.
  void Ask() {
    view.OnClick();
    RunFor(1);
  }

  static bool IsOpen() { return Host().StackDialogPeek() == Host().Find<AgreeBuyDialog>(); }

  // Must stay above `view`, whose initialiser uses it: members are initialised in the order of
  // their declaration.
  ui::Button& button = ui::Box(world::Root()).Button({.name = "Buy", .text = ui::Literal(40)});
  presentation::CoinsButtonView& view = button.GetNode().Add<presentation::CoinsButtonView>(button);
  std::vector<std::string> answers;
  int shown = 0;
};

// The numbers tell one spend from two: a single yes leaves 60, a second would leave 20.
TEST_F(AskingButton, AClickAsksWithThePriceAndSpendsNothingUntilYesWhichSpendsItOnce) {
  Ask();
  ASSERT_TRUE(IsOpen());
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(Coins().Amount(), 100) << "The button itself spends nothing.";
  // The price from ReInit has taken the place of the {0} in the text, and a sprite follows it
  // directly.
  EXPECT_THAT(Named("Consent").Get<Label>()->Text(), HasSubstr("for 40<sprite"));
  EXPECT_EQ(Named("Primary").Get<ui::Button>()->label->Text(), "Buy");
  EXPECT_EQ(Named("Close").Get<ui::Button>()->label->Text(), "Cancel");
  EXPECT_TRUE(Named("Star").IsActive());
  EXPECT_FALSE(Named("WaitingTime").IsActive());

  // A quick second tap, and a late call of the answer, buy nothing more.
  Tap("Primary");
  Tap("Primary");
  // Calls the handler directly, past any check that the input layer makes, so the window itself
  // has to remember that it has answered. It is called once a few frames after the yes and once
  // more a second later.
  Host().Find<AgreeBuyDialog>()->OnAgree();
  RunFor(1);
  Host().Find<AgreeBuyDialog>()->OnAgree();
  EXPECT_THAT(answers, ElementsAre("yes"));
  EXPECT_EQ(Coins().Amount(), 60);
  EXPECT_FALSE(Host().ActivityDialog());
}

TEST_F(AskingButton, NoSpendsNothingAndTheNextOpeningAsksAfresh) {
  Ask();
  Tap("Close");
  // Comes one frame after the no, while the window is on its way out. The first answer stands, so
  // this yes must neither be recorded nor spend.
  Tap("Primary");
  RunFor(1);
  EXPECT_THAT(answers, ElementsAre("no"));
  EXPECT_EQ(Coins().Amount(), 100);
  EXPECT_FALSE(Host().ActivityDialog());

  // The answer given before must not stick to the window: this opening has to accept a yes again,
  // and `shown` counts it as a second showing.
  Ask();
  EXPECT_EQ(shown, 2);
  Tap("Primary");
  RunFor(1);
  EXPECT_THAT(answers, ElementsAre("no", "yes"));
  EXPECT_EQ(Coins().Amount(), 60);
}

TEST_F(AskingButton, TheBackKeyWaitsForTheWindowToComeInAndThenClosesItWithoutAnAnswer) {
  // Clicks without Ask, which would run a full second and bring the window in before the key is
  // pressed.
  view.OnClick();
  RunFor(0.1f);
  input::PushBack();
  RunFor(1);
  EXPECT_TRUE(IsOpen()) << "The key is not taken while the window slides in.";

  input::PushBack();
  RunFor(1);
  EXPECT_FALSE(Host().ActivityDialog());
  EXPECT_THAT(answers, IsEmpty());
  EXPECT_EQ(Coins().Amount(), 100);

  // An answer that comes after the window has gone is dropped; a new click asks again.
  Host().Find<AgreeBuyDialog>()->OnAgree();
  EXPECT_THAT(answers, IsEmpty());
  Ask();
  EXPECT_TRUE(IsOpen());
}

TEST_F(AskingButton, WithoutANumberTheTextStandsAsItIsAndOnlyAKnownPictureShows) {
  // Index 0 shows WaitingTime and 1 shows Star. The values -1 and 2 lie just outside on either
  // side and must show neither, without failing.
  const struct {
    int imageIndex;
    bool waitingTime, star;
  } cases[] = {{-1, false, false}, {0, true, false}, {1, false, true}, {2, false, false}};
  for (const auto& [imageIndex, waitingTime, star] : cases) {
    SCOPED_TRACE(imageIndex);
    // Opens the window without the button and gives no number, so the placeholder stays in the
    // text.
    ShowAgreeBuyDialog({.ConsentText = "agree_dialog_buy_star_text", .ImageIndex = imageIndex});
    RunFor(1);
    EXPECT_THAT(Named("Consent").Get<Label>()->Text(), HasSubstr("{0}"));
    EXPECT_EQ(Named("WaitingTime").IsActive(), waitingTime);
    EXPECT_EQ(Named("Star").IsActive(), star);
    // Clears the window at once, so that the next case starts from a new opening and not from this
    // one's picture.
    Host().CloseAllMoment();
  }
}

}  // namespace
}  // namespace morvane::dialogs
