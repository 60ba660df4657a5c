#include "engagement/country_pictures/tablecloth_logic_mechanic.h"

#include "engagement/country_pictures/decor_reports.h"
#include "engine/gfx/image.h"
#include "engine/util/enums.h"
#include "frame/registry/manager_singletons.h"
#include "frame/startup/async_steps.h"
#include "frame/storage/town_grand_tour_data.h"
#include "frame/world/countries.h"
#include "frame/world/town.h"
#include "mechanics/board/board_access.h"
#include "puzzle/state/level_state.h"

namespace morvane::engagement {
namespace {

constexpr int kLastCountry = static_cast<int>(CountryType::Usa);

// The built-in cloth's name, without its atlas folder: "table/cloth" is "cloth".
std::string ShortName(const Sprite& sprite) {
  if (!sprite) return {};
  const std::string& name = sprite->name;
  return name.substr(name.rfind('/') + 1);
}

std::string CountryName(CountryType country) {
  return std::string(CountryDecorationData::ValueCountries().Name(country));
}

}  // namespace

TableclothLogicMechanic::TableclothLogicMechanic(Image& tableclothBackground)
    : _background(tableclothBackground), _defaultSprite(tableclothBackground.GetSprite()) {}

Event<const frame::Town&>& TableclothLogicMechanic::LoadNextEvent() {
  static auto* const event = new Event<const frame::Town&>;
  return *event;
}

Task<> TableclothLogicMechanic::AwakeCall(frame::BreakerHelper& breaker) {
  // Italy's cloth is the built-in one: it is written as the file that the document names, and never downloaded.
  if (const CountrySetting* italy = SettingOf(CountryType::Italy);
      italy && !italy->Tablecloth.NameFile.empty() &&
      italy->Tablecloth.NameFileWithoutExtension == ShortName(_defaultSprite)) {
    TableclothLoader::Instance().SaveToDiskDefaultSprite(_defaultSprite, italy->Tablecloth.NameFile);
  }
  TableclothLoader::ClearNotUseCache();
  co_await breaker.Await();
}

CountryType TableclothLogicMechanic::GetCountryForUse() {
  const puzzle::LevelState& level = mechanics::Level();
  const frame::Town* town = level.BaseCurrentTownGame ? level.BaseCurrentTownGame : level.CurrentTownGame;
  if (town->TownTypeValue() == frame::Town::TownType::GrandCruise) town = &frame::TownGrandTourData::GrandCruiseTown();
  return static_cast<CountryType>(std::clamp(town->CurrentCountry().Id(), 0, kLastCountry));
}

void TableclothLogicMechanic::Apply() {
  const puzzle::LevelState& level = mechanics::Level();
  const CountryType country = GetCountryForUse();
  const std::optional<Sprite> sprite = TableclothLoader::GetSprite(country);
  if (_background) _background->SetSprite(sprite ? *sprite : _defaultSprite);

  // Only the country in play keeps its cloth and decorations in memory (and the next one, once they are read ahead for
  // it below). Letting go of the one before alone would do along the travel, but the grand tour goes from country to
  // country in any order, and kept every one that it passed through.
  TableclothLoader::Instance().UnloadAllBut(country);
  CustomGameLoader::Instance().UnloadAllBut(country);

  frame::Town& base = level.BaseCurrentTownGame ? *level.BaseCurrentTownGame : *level.CurrentTownGame;
  if (std::exchange(_isFirstSend, false) || sprite != _lastSprite) {
    DecorTableclothReplaceAttempt::Send(base, ShortName(sprite ? *sprite : _defaultSprite), CountryName(country),
                                        base.CurrentGlobalLevel());
  }
  _lastSprite = sprite;

  if (base.TownTypeValue() == frame::Town::TownType::Usual && base.LastLevel() &&
      base.CurrentCountry().IsLastTown(base)) {
    LoadNextSprite(base, 1);
  }
}

void TableclothLogicMechanic::LoadNextSprite(const frame::Town& town, int increment) {
  const int next = town.CurrentCountry().Id() + increment;
  if (next < 0 || next > kLastCountry) return;
  const auto country = static_cast<CountryType>(next);
  TableclothLoader::GetSprite(country);
  if (Decoration()->DecorationElementsStartLvl() > 0) CustomGameLoader::Instance().GetElements(country);
  const auto& countries = frame::Countries::Instance().CountriesGame();
  if (next >= static_cast<int>(countries.size()) || countries[next]->Towns().empty()) return;
  if (LoadNextEvent().HasSubscribers()) LoadNextEvent().Raise(*countries[next]->Towns().front());
}

}  // namespace morvane::engagement
