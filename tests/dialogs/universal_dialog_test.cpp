/*
 * Shows the shared message window in two kinds and measures the laid-out nodes: the bonus word
 * count must sit between the words and the buttons, follow the remote values and leave no trace in
 * another kind. The fixture's constructor adds the window host before the test body runs, and each
 * show gets a second of run time before anything is measured.
 */
#include <gmock/gmock.h>

#include "dialogs/host/dialog_controller.h"
#include "dialogs/messages/universal_dialog.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "remote/config/remote_configs_manager.h"
#include "support/fresh_stores.h"

namespace morvane::dialogs {
namespace {

using Type = UniversalDialogTypesConfig::TypeDialog;

class Message : public test::FreshStores {
 protected:
  Message() { AddWindowHost(); }

  static Node& Named(std::string_view name) {
    Node* node = world::Root().Find(name);
    if (!node) throw std::runtime_error("No node " + std::string(name));
    return *node;
  }
};

TEST_F(Message, TheBonusWordCountLiesBelowTheWordsFollowsTheRemoteValuesAndGrowsTheWindow) {
  ShowUniversalDialog(Type::ErrorDialog, 0);
  RunFor(1);
  // The error message has no count, so its height is the baseline for both the growth below and
  // the return at the end.
  const float plain = Named("Frame").Height();
  Host().CloseAllMoment();

  ShowUniversalDialog(Type::TutorialFoundBonusWord, 0);
  RunFor(1);
  const Rect body = Named("Body").WorldRect();
  const Rect count = Named("FoundBonusWord").WorldRect();
  EXPECT_GE(body.min.y, count.max.y) << "The count must not lie over the words.";
  EXPECT_GE(count.min.y, Named("Buttons").WorldRect().max.y);
  EXPECT_GT(Named("Frame").Height(), plain);
  EXPECT_THAT(Named("Count").Get<Label>()->Text(), testing::StartsWith("x 10 ="));
  remote::Config().MvMinBonusWordsForGratuity.SetTestValue("7");
  // No time runs between the event and the check, so the label has to be rewritten inside this
  // call.
  remote::Config().UpdateChangeStateValuesEvent.Raise();
  remote::Config().MvMinBonusWordsForGratuity.RemoveTestValue();
  EXPECT_THAT(Named("Count").Get<Label>()->Text(), testing::StartsWith("x 7 =")) << "It follows the remote values.";

  Host().CloseAllMoment();
  ShowUniversalDialog(Type::ErrorDialog, 0);
  RunFor(1);
  EXPECT_FALSE(Named("FoundBonusWord").IsActive());
  EXPECT_EQ(Named("Frame").Height(), plain) << "Another kind has no room kept for the count.";
  Host().CloseAllMoment();
}

}  // namespace
}  // namespace morvane::dialogs
