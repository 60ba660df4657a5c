/*
 * Opens the rate-us window once in each listed language and checks the size of its text and that
 * none of it is cut off.
 */
#include <gmock/gmock.h>

#include "dialogs/host/dialog_controller.h"
#include "dialogs/messages/beggar_dialog.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "frame/storage/prefs.h"
#include "support/fresh_stores.h"

namespace morvane::dialogs {
namespace {

using frame::Language;

struct RateUs : test::FreshStores {
  RateUs() { AddWindowHost(); }
};

// German writes the rate-us text at a size of its own, smaller than every other language's, and each fits whole.
TEST_F(RateUs, TheTextIsSmallerInGermanAndFitsInEveryLanguage) {
  const std::pair<Language, float> cases[] = {{Language::En, 30}, {Language::De, 22}, {Language::Ru, 30},
                                              {Language::Fr, 30}, {Language::Es, 30}, {Language::Pt, 30},
                                              {Language::It, 30}};
  for (const auto& [language, size] : cases) {
    // The language is set before the window opens, so the text is laid out in it from the start.
    frame::Prefs::Instance().SetCurrentLanguage(language);
    ShowBeggarDialog(analytics::OpenDialogRateUsReportEvent::RateType::Setting, [](int) {}, {}, {});
    RunFor(1);
    // The search goes through the dialog's own node, so a Body elsewhere in the world is not taken
    // for this one.
    Node* body = world::Root().Find("BeggarDialog")->Find("Body");
    ASSERT_TRUE(body);
    const Label& text = *body->Get<Label>();
    EXPECT_EQ(text.Style().size, size) << frame::ToString(language);
    EXPECT_FALSE(text.IsClipped()) << frame::ToString(language);
    // Closes without waiting, so the next language gets an opening of its own.
    Host().CloseAllMoment();
  }
}

}  // namespace
}  // namespace morvane::dialogs
