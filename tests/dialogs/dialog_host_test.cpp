#include <gmock/gmock.h>

#include "dialogs/host/dialog_controller.h"
#include "support/fresh_stores.h"

namespace morvane::dialogs {
namespace {

// A window whose preparation may close it, as an offer does whose time runs out just as it opens.
class Offer : public Dialog {
 public:
  void Prepare(bool hasRunOut) {
    if (hasRunOut) Close(false);
  }
  void PrepareBroken(Action finish) {
    EventCloseFinish.Subscribe(this, std::move(finish));
    throw std::runtime_error("no price");
  }

 protected:
  void Layout(ui::Window&) override {}
};

class DialogHost : public test::FreshStores {
 protected:
  DialogHost() { AddWindowHost(); }
};

TEST_F(DialogHost, AWindowThatClosesAsItIsPreparedIsNeitherShownNorLeftOffTheStack) {
  Offer& offer = Host().Open(&Offer::Prepare, true);
  RunFor(1);
  EXPECT_EQ(offer.GetPhase(), Dialog::Phase::Hidden);
  EXPECT_FALSE(offer.GetNode().IsActive());
  EXPECT_FALSE(Host().IsBusy());

  Host().Open(&Offer::Prepare, false);
  RunFor(1);
  EXPECT_EQ(offer.GetPhase(), Dialog::Phase::Shown);
  EXPECT_THAT(Host().StackDialogs(), testing::ElementsAre(&offer));
  Host().CloseAllMoment();
}

TEST_F(DialogHost, AWindowWhosePreparationThrowsLeavesTheStackAndOpensAgainLater) {
  int finished = 0;
  EXPECT_THROW(Host().Open(&Offer::PrepareBroken, [&] { ++finished; }), std::runtime_error);
  EXPECT_FALSE(Host().IsBusy()) << "A hidden window on the stack would hold every later one back.";
  RunFor(1);

  Offer& offer = Host().Open(&Offer::Prepare, false);
  RunFor(1);
  EXPECT_EQ(offer.GetPhase(), Dialog::Phase::Shown);
  EXPECT_THAT(Host().StackDialogs(), testing::ElementsAre(&offer));
  Host().CloseAllMoment();
  EXPECT_EQ(finished, 0) << "The broken opening's callback belongs to an opening that never was.";
}

}  // namespace
}  // namespace morvane::dialogs
