/*
 * Checks where a rating leads and which links may be opened at all. Links are written to a log in
 * the test's data folder, and Opened reads them back, one to a line.
 */
#include "frame/startup/feedback.h"

#include <gmock/gmock.h>

#include "engine/host/device.h"
#include "engine/util/strings.h"
#include "frame/storage/prefs.h"
#include "remote/config/remote_configs_manager.h"
#include "support/fresh_stores.h"

namespace morvane::frame {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Links : public test::FreshStores {
 protected:
  Links() { device::Configure({.linksLog = dataFolder / "links.log", .unattended = true}); }

  std::vector<std::string> Opened() const {
    return strings::SplitNonEmpty(files::Read(dataFolder / "links.log").value_or(""), '\n');
  }
};

TEST_F(Links, ARatingFromTheMarkOnOpensTheStoreAndOneBelowItAMail) {
  remote::Config().MvMobileStoreRedirectMark.SetTestValue("2");
  OnRated(2);
  OnRated(1);
  ASSERT_THAT(Opened(), ElementsAre(testing::EndsWith("/com.quenfold.morvane"), HasSubstr("=Morvane%20Feedback%20")));
  // A rating of 1 shows as two stars, so ratings count from 0. The mark is 2, which sends the
  // rating of 2 to the store and this one to the mail.
  EXPECT_THAT(strings::PercentDecode(Opened()[1]),
              AllOf(testing::StartsWith("mailto:support@"), HasSubstr("★★☆☆☆&body=\n"),
                    HasSubstr("\nScreen: 640x1136\nLevel Language: En\nLevel: 1\n")));
  EXPECT_FALSE(Prefs::Instance().BeggarDialogShow());
}

TEST_F(Links, OnlyWebAndMailAddressesAreOpened) {
  const log::Capture log;
  // The last link hides a second address behind a line break, so a check of its beginning alone
  // would not do. Each refusal leaves one warning.
  for (const char* link : {"file:///etc/passwd", "--help", "", "https://a.invalid/\nhttps://b.invalid/"}) {
    device::OpenLink(link);
  }
  EXPECT_THAT(Opened(), testing::IsEmpty());
  EXPECT_EQ(log.warnings.size(), 4u);
}

}  // namespace
}  // namespace morvane::frame
