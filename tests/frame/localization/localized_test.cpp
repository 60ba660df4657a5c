/*
 * Checks what is shown for a missing text and the order of steps when the language changes. A
 * change must reach the labels and the current town before the controller announces it, and the
 * caller's own callback comes last.
 */
#include "frame/localization/localized.h"

#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "frame/localization/language_controller.h"
#include "frame/storage/prefs.h"
#include "frame/world/countries.h"
#include "support/fresh_stores.h"
#include "ui/text.h"

namespace morvane::frame {
namespace {

using Languages = test::FreshStores;

TEST_F(Languages, AMissingTextShowsAMarkAndIsLoggedOnce) {
  const log::Capture log;
  Localized& texts = Localized::Instance();
  EXPECT_EQ(texts.GetLanguageText("no_such_key"), "#########");
  EXPECT_EQ(texts.GetLanguageTextArray("no_such_key"), "#########");
  EXPECT_TRUE(texts.GetLanguageArray("no_such_key").empty());
  EXPECT_FALSE(texts.HasText("no_such_key"));
  // Several calls ask for the same missing key, yet it is logged a single time.
  EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(Languages, AChangeIsAnnouncedOnceTextsAndWorldHaveFollowed) {
  Countries& countries = Countries::Instance();
  auto& controller = world::Root().AddChild<LanguageController>("Language");
  auto& label = world::Root().AddChild<Label>("Town");
  ui::SetText(label, "town_venice");
  // The level is stored for German while another language may still be current, so the town can
  // only match once the change has reached the world.
  Prefs::Instance().SetCurrentLevel(Language::De, countries.Towns()[1]->MinGlobalLevel());

  std::vector<std::string> steps;
  // The handler copies the label's text and the town as they are when the event is raised, so
  // stale ones would show in the steps.
  controller.ChangeLanguageEvent.Subscribe(label, [&] { steps = {label.Text(), countries.CurrentTown().Key()}; });
  Prefs::Instance().SetCurrentLanguage(Language::De);
  controller.ApplyLanguage([&](bool atOnce) { steps.push_back(atOnce ? "cut" : "closed"); });

  EXPECT_THAT(steps, testing::ElementsAre("Venedig", countries.Towns()[1]->Key(), "closed"));
  EXPECT_EQ(Localized::Instance().GetLanguageText(Language::En, "town_venice"), "Venice");
}

}  // namespace
}  // namespace morvane::frame
