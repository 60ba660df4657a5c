#include "puzzle/state/level_state.h"

#include <algorithm>

#include "engine/util/clock.h"
#include "frame/storage/counters.h"
#include "frame/storage/prefs.h"
#include "frame/world/town.h"
#include "puzzle/grid/salver_words.h"
#include "puzzle/platter/platter.h"
#include "puzzle/state/board_text.h"

namespace morvane::puzzle {

using frame::Prefs;

LevelState::LevelState(puzzle::SalverWords& salverWords, puzzle::Platter& platter, frame::Town& town)
    : SalverWords(salverWords), Platter(platter), CurrentTownGame(&town), _startDateTime(Clock::Now()) {}

void LevelState::ReInit(std::shared_ptr<puzzle::LevelDescription> level, frame::Town& baseTown, bool isMoment) {
  LevelDescription = std::move(level);
  BaseCurrentTownGame = &baseTown;
  // TODO(pizza): Pizza::SetPizza(Prefs::GetPizza(country, town, version), CountWords()).
  Platter.ReInit();
  Platter.FillCommonLetters(LevelDescription->CommonLetters);
  // TODO(pizza): ReInitPizzaView(offSetRadius): scale the view by s = (width - offSetRadius) / width, and put it at s
  // times its game position.
  SalverWords.ReInit(isMoment);
}

void LevelState::Save() {
  if (!LevelDescription) return;
  Prefs::Instance().SetCountSecondsGame(CurrentTownGame->DescriptionLevel(), LevelDescription->Version, PlayingTime());
  // Only whole seconds were stored, so the fraction stays for the next time.
  _startDateTime = std::min(_startDateTime.AddSeconds(SecondsSinceStart()), Clock::Now());
  // TODO(pizza): store Pizza::ToString() with Prefs::SetPizza(country, town, version).

  std::string board;
  for (const LetterView* cell : SalverWords.LetterViews()) BoardText::Append(board, *cell);
  StoreBoard(board);
}

void LevelState::ReInitStartDateTimeNew() {
  _startDateTime = Clock::Now();
  Platter.ReInitLastAcceptOrExtraDateTime();
}

int LevelState::PlayingTime() const {
  const int stored = Prefs::Instance().CountSecondsGame(CurrentTownGame->DescriptionLevel(), LevelDescription->Version);
  return frame::AddWithoutOverflow(stored, SecondsSinceStart());
}

int LevelState::SecondsSinceStart() const {
  // The player may set the clock back.
  return static_cast<int>(std::clamp<double>((Clock::Now() - _startDateTime).TotalSeconds(), 0, INT32_MAX));
}

int LevelState::BaseCurrentSelectedLevel() const {
  return BaseCurrentTownGame ? BaseCurrentTownGame->MinGlobalLevel() + BaseCurrentTownGame->LocalCurrentLevel() : 0;
}

bool LevelState::IsDailyLevel() const { return CurrentTownGame->TownTypeValue() == frame::Town::TownType::DailyLevel; }

std::string LevelState::StoredBoard() const {
  const frame::Town& town = *CurrentTownGame;
  return Prefs::Instance().GetLevelState(town.CurrentCountry().Id(), town.Id(), LevelDescription->Version);
}

void LevelState::StoreBoard(std::string_view text) const {
  const frame::Town& town = *CurrentTownGame;
  Prefs::Instance().SetLevelState(town.CurrentCountry().Id(), town.Id(), LevelDescription->Version, text);
}

}  // namespace morvane::puzzle
