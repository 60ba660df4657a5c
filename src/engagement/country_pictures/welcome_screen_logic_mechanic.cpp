/*
 * Lays a country's welcome picture over the game as a level starts, or lets the game go on at
 * once. The choice comes from `welcome_rules::Decide`; this class feeds it the stored level of the
 * last decision, stores the new one and looks up the country's setting and picture. At start-up it
 * also subscribes to the tablecloth mechanic's event, which asks for a country's picture ahead of
 * its first level.
 */
#include "engagement/country_pictures/welcome_screen_logic_mechanic.h"

#include "engagement/country_pictures/country_pictures_stored.h"
#include "engagement/country_pictures/tablecloth_logic_mechanic.h"
#include "engagement/country_pictures/welcome_rules.h"
#include "engagement/country_pictures/welcome_screen_view.h"
#include "frame/startup/async_steps.h"
#include "frame/storage/game_settings.h"
#include "frame/world/town.h"
#include "mechanics/board/board_access.h"
#include "puzzle/state/level_state.h"

namespace morvane::engagement {

Task<> WelcomeScreenLogicMechanic::AwakeCall(frame::BreakerHelper& breaker) {
  WelcomeScreenBackgroundLoader::ClearNotUseCache();
  // The next country's picture is fetched with its tablecloth, so that it is there when the player arrives.
  TableclothLogicMechanic::LoadNextEvent().Subscribe(this, [](const frame::Town& town) {
    WelcomeScreenBackgroundLoader::GetSprite(static_cast<CountryType>(town.CurrentCountry().Id()));
  });
  co_await breaker.Await();
}

void WelcomeScreenLogicMechanic::ShowScreenIfNeed(bool isDailyLevel, bool isGrandCruise, Action callback) {
  const puzzle::LevelState& level = mechanics::Level();
  const frame::Town& town = *level.CurrentTownGame;
  frame::ValueData<int>& last = engagement::CountryPicturesStored::Instance().LastLevelWelcomeScreen;
  const int global = town.CurrentGlobalLevel();
  const welcome_rules::Decision decision =
      welcome_rules::Decide(town.Id(), town.LocalCurrentLevel(), isDailyLevel, isGrandCruise,
                            town.CurrentCountry().Id(), global, last.Value());
  // Stored even when the answer is not to show. With 40 stored, starting level 40 again fails
  // `lastLevel < level`, so the welcome is not repeated.
  if (decision.isTaken) last.SetValue(global);

  if (decision.show && _welcomeScreenView) {
    const auto country = static_cast<CountryType>(std::clamp(level.IndexFlag, 0, 14));
    const CountrySetting* setting = SettingOf(country);
    if (setting && setting->WelcomeScreenSetting) {
      // A picture still on its way means no welcome for this country: the decision is not taken again.
      if (std::optional<Sprite> background = WelcomeScreenBackgroundLoader::GetSprite(country)) {
        // The view takes over the callback here, so the return must follow: the code below would
        // run it as well.
        _welcomeScreenView->ReInit(country, level.IndexFlag, *setting->WelcomeScreenSetting, *background,
                                   std::move(callback));
        return;
      }
    }
  }
  if (_welcomeScreenView) _welcomeScreenView->GetNode().SetActive(false);
  callback();
}

}  // namespace morvane::engagement
