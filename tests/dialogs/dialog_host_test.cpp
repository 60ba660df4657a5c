#include <gmock/gmock.h>

#include <string>

#include "dialogs/host/dialog_controller.h"
#include "engine/text/label.h"
#include "frame/storage/prefs.h"
#include "support/fresh_stores.h"
#include "ui/box.h"
#include "ui/text.h"
#include "ui/window.h"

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

// A window of texts, which follows one of the game's shared signals while it is open.
class Notice : public Dialog {
 public:
  static inline Event<> shared;
  int heard = 0;
  Label* title = nullptr;
  Label* late = nullptr;
  std::string titleInPreparation;

  void Prepare() { titleInPreparation = title->Text(); }

 protected:
  void Layout(ui::Window& window) override {
    title = &window.Panel().Label({.name = "Title", .text = ui::Text("universal_video_body", 3)});
    late = &window.Panel().Label({.name = "Late"});
  }
  void SubscribeWhileOpen() override {
    shared.Subscribe(WhileOpen(), [this] { ++heard; });
  }
};

class DialogHost : public test::FreshStores {
 protected:
  DialogHost() { AddWindowHost(); }

  static void Speak(frame::Language language) {
    frame::Prefs::Instance().SetCurrentLanguage(language);
    ui::Retranslate();
  }
};

// A window is made once and kept, so one that holds on to the shared signals while it is closed makes what lives grow
// with every kind of window that the game has opened.
TEST_F(DialogHost, AClosedWindowHoldsNoSubscriptionHoweverOftenItHasOpened) {
  const int before = LiveSubscriptionCount();
  for (int opening = 0; opening < 3; ++opening) {
    Notice& notice = Host().Open(&Notice::Prepare);
    RunFor(1);
    EXPECT_GT(LiveSubscriptionCount(), before) << "An open window follows the language and its signal.";
    Notice::shared.Raise();
    EXPECT_EQ(notice.heard, opening + 1);
    Host().Close();
    RunFor(1);
    ASSERT_EQ(notice.GetPhase(), Dialog::Phase::Hidden);
    EXPECT_EQ(LiveSubscriptionCount(), before) << "after opening " << opening + 1;
    Notice::shared.Raise();
    EXPECT_EQ(notice.heard, opening + 1) << "A closed window hears nothing.";
  }
}

TEST_F(DialogHost, AWindowOpensInTheLanguageChosenWhileItWasClosed) {
  Notice& notice = Host().Open(&Notice::Prepare);
  RunFor(1);
  EXPECT_EQ(notice.title->Text(), "You earned 3!");
  Host().Close();
  RunFor(1);
  // Given a text while closed, as a window's counter may be.
  ui::SetText(*notice.late, "dialog_take");
  Speak(frame::Language::De);

  Host().Open(&Notice::Prepare);
  EXPECT_EQ(notice.titleInPreparation, "Du hast 3 verdient!") << "A window measures its texts as it is prepared.";
  EXPECT_EQ(notice.late->Text(), "Einsammeln");
  Speak(frame::Language::Ru);
  EXPECT_EQ(notice.title->Text(), "Твоя награда: 3!") << "An open window follows the language again.";
  EXPECT_EQ(notice.late->Text(), "Забрать");
  Host().CloseAllMoment();
}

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
