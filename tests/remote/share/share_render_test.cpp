/*
 * Shares postcards from an offscreen window and checks both the card and the files handed to the
 * platform. The card can be inspected right after Share, while the picture and the sheet's data
 * are read from the shared folder once RunFor has let the frames pass. Language, settings and the
 * card provider decide what is shown and linked.
 */
#include <gmock/gmock.h>

#include "engine/gfx/image.h"
#include "engine/host/window.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "frame/localization/localized.h"
#include "frame/storage/prefs.h"
#include "platform/services.h"
#include "remote/share/share_render.h"
#include "support/fresh_stores.h"
#include "support/temp_folder.h"

namespace morvane::remote {
namespace {

using frame::Language;

struct ShareCard : test::FreshStores {
  ShareCard() { platform::OpenServices(services.Path()); }

  Node& Card() const { return *share.GetNode().Find("Card"); }
  // The name must exist on the card, because the result of Find is dereferenced unchecked.
  bool Shows(std::string_view name) const { return Card().Find(name)->IsActive(); }
  std::optional<std::string> Shared(std::string_view name) const { return files::Read(services / "shared" / name); }

  test::TempFolder services;
  host::Window window{{.width = 320, .height = 568, .offscreen = true}};
  // A reference only, to a child of the world's root. The window is declared first, so it exists
  // before the node is created.
  ShareRender& share = world::Root().AddChild<ShareRender>("Share", Placement::Filling());
};

TEST_F(ShareCard, ShowsTheLanguagesLetteringAndLogoAndSharesAFullSizePictureWithTheStoreLink) {
  struct Case {
    Language language;
    const char* lettering;
    const char* logo;
  };
  // Russian has a logo of its own, while Italian uses the common one.
  for (const Case& want : {Case{Language::Ru, "LetteringRu", "LogoRu"}, Case{Language::It, "LetteringIt", "Logo"}}) {
    SCOPED_TRACE(frame::ToString(want.language));
    frame::Prefs::Instance().SetCurrentLanguage(want.language);
    // The localized texts have to follow the new language before the card is filled.
    frame::Localized::Instance().UpdateLocalized();
    share.Share({.name = "colosseum", .package = "it", .keyInfoTitle = "it", .keyInfoBody = "it_completed"});
    EXPECT_TRUE(share.IsSharing());
    int lettering = 0;
    // Each visible lettering adds one, so a leftover from the previous language would make the sum
    // 2.
    for (Language language : frame::kLanguages) lettering += Shows("Lettering" + frame::ToString(language));
    EXPECT_EQ(lettering, 1);
    EXPECT_TRUE(Shows(want.lettering));
    EXPECT_TRUE(Shows(want.logo));
    EXPECT_EQ(Shows("LogoRu") + Shows("Logo"), 1);

    RunFor(0.1f);
    EXPECT_FALSE(share.IsSharing());
    EXPECT_FALSE(Card().IsActive()) << "The card is put away once the sheet has it.";
    // A missing file turns into empty text, which yields no picture, and the assertion stops the
    // test before the pointer is used.
    const std::optional<Picture> picture = Picture::Decode(Shared("share.png").value_or(""));
    ASSERT_TRUE(picture);
    // The size of the picture does not depend on the window, which is only 320 by 568 here.
    EXPECT_EQ(picture->width, 1080);
    EXPECT_EQ(picture->height, 1920);
    const Json sheet = Json::TryParse(Shared("share.json").value_or("")).value_or(Json());
    EXPECT_EQ(sheet["link"].Text(), "https://store.morvane.invalid/apps/com.quenfold.morvane");
    EXPECT_EQ(sheet["files"][0].Text(), "share.png");
    // Without this the second language could pass on the files of the first.
    files::Delete(services / "shared");
  }
}

TEST_F(ShareCard, APublishersShareLinkTakesThePlaceOfTheStorePage) {
  files::Write(services / "settings.json", R"({"share_link_url": "https://morvane.invalid/play"})");
  // The fixture opened the services before these settings existed, so they are opened again to
  // take effect.
  platform::OpenServices(services.Path());
  share.Share({.name = "colosseum", .package = "it", .keyInfoTitle = "it", .keyInfoBody = "it_completed"});
  RunFor(0.1f);
  const Json sheet = Json::TryParse(Shared("share.json").value_or("")).value_or(Json());
  EXPECT_EQ(sheet["link"].Text(), "https://morvane.invalid/play");
}

TEST_F(ShareCard, GivesNoPictureOfNoSize) {
  EXPECT_EQ(ShareRender::TakeScreenshot(0, 1920, nullptr).width, 0);
  EXPECT_EQ(ShareRender::TakeScreenshot(1080, -1, nullptr).width, 0);
  EXPECT_EQ(ShareRender::TakeScreenshot(64, 32, nullptr).width, 64) << "Without a camera, the whole world.";
}

TEST_F(ShareCard, AFeaturesProviderGivesTheTitleTheFlagAndThePictureOfThePostcard) {
  share.Share({.name = "colosseum", .package = "it"});
  EXPECT_FALSE(Card().Find("Picture")->Get<Image>()->GetSprite()) << "Nothing provides a picture.";
  EXPECT_FALSE(Shows("Flag")) << "Nor a flag.";
  // Without a flag the title stands alone in the middle.
  EXPECT_FLOAT_EQ(Card().Find("Title")->Position().x, 0);
  RunFor(0.1f);

  // The provider is set for the class and not for one node, so it would outlast this test; the
  // last line puts an empty one back.
  ShareRender::SetCardProvider(
      {.title = [](const SharedPostcard& postcard, Label& title) { title.SetText(postcard.name); },
       .flag = [](const SharedPostcard& postcard) { return postcard.package == "it" ? Sprite("flags/it") : Sprite(); },
       .picture = [](const SharedPostcard&) { return Sprite("souvenirs/bull"); }});
  share.Share({.name = "colosseum", .package = "it"});
  EXPECT_EQ(Card().Find("Title")->Get<Label>()->Text(), "colosseum");
  EXPECT_EQ(Card().Find("Picture")->Get<Image>()->GetSprite(), Sprite("souvenirs/bull"));
  ASSERT_TRUE(Shows("Flag"));
  EXPECT_EQ(Card().Find("Flag")->Get<Image>()->GetSprite(), Sprite("flags/it"));
  // Flag and title stand side by side, the pair centred on the ribbon.
  const Rect flag = Card().Find("Flag")->WorldRect();
  const Rect title = Card().Find("Title")->WorldRect();
  EXPECT_LT(flag.max.x, title.min.x);
  // The middle between the flag's left edge and the title's right edge must lie within one unit of
  // the ribbon's centre.
  EXPECT_NEAR((flag.min.x + title.max.x) / 2, Card().Find("Ribbon")->WorldRect().Center().x, 1);
  RunFor(0.1f);

  // The provider returns an empty sprite for this package, and the flag left visible by the
  // previous card has to be hidden again.
  share.Share({.name = "table", .package = "bonus"});
  EXPECT_FALSE(Shows("Flag")) << "A postcard of no country has no flag.";
  RunFor(0.1f);
  ShareRender::SetCardProvider({});
}

}  // namespace
}  // namespace morvane::remote
