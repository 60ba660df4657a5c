/*
 * Ties the board, the platter, the pizza and the town together for the level in play, and keeps
 * its progress in Prefs. ReInit has to come before the playing time or the stored board is asked
 * for, because both need the level's version. Playing time is the stored seconds plus those since
 * the start time, which Save moves forward as it stores them.
 */
#include "puzzle/state/level_state.h"

#include <algorithm>

#include "engine/util/clock.h"
#include "frame/storage/counters.h"
#include "frame/storage/prefs.h"
#include "frame/world/town.h"
#include "mechanics/pizza/pizza.h"
#include "puzzle/grid/salver_words.h"
#include "puzzle/platter/platter.h"
#include "puzzle/state/board_text.h"

namespace morvane::puzzle {

using frame::Prefs;

LevelState::LevelState(puzzle::SalverWords& salverWords, puzzle::Platter& platter, mechanics::Pizza& pizza,
                       frame::Town& town)
    : SalverWords(salverWords), Platter(platter), Pizza(pizza), CurrentTownGame(&town), _startDateTime(Clock::Now()) {}

// The start time is left alone here; ReInitStartDateTimeNew restarts it.
void LevelState::ReInit(std::shared_ptr<puzzle::LevelDescription> level, frame::Town& baseTown, bool isMoment) {
  LevelDescription = std::move(level);
  BaseCurrentTownGame = &baseTown;
  const frame::Town& town = *CurrentTownGame;
  // The level is already in place by now, as the saved pizza is looked up by its version and sized
  // by its word count.
  Pizza.SetPizza(Prefs::Instance().GetPizza(town.CurrentCountry().Id(), town.Id(), LevelDescription->Version),
                 LevelDescription->CountWords());
  Platter.ReInit();
  // What the platter returns for its letters is the offset by which the pizza has to shrink.
  ReInitPizzaView(Platter.FillCommonLetters(LevelDescription->CommonLetters));
  SalverWords.ReInit(isMoment);
}

void LevelState::Save() {
  // Before the first ReInit there is no level, and so nothing to save.
  if (!LevelDescription) return;
  // The total has to be stored before the start time moves, or the elapsed seconds would be lost.
  // After 12.7 s, 12 are added and 0.7 stays. If the clock was set back, the start time is brought
  // down to now, so that counting goes on.
  Prefs::Instance().SetCountSecondsGame(CurrentTownGame->DescriptionLevel(), LevelDescription->Version, PlayingTime());
  // Only whole seconds were stored, so the fraction stays for the next time.
  _startDateTime = std::min(_startDateTime.AddSeconds(SecondsSinceStart()), Clock::Now());
  const frame::Town& town = *CurrentTownGame;
  Prefs::Instance().SetPizza(town.CurrentCountry().Id(), town.Id(), LevelDescription->Version, Pizza.ToString());

  std::string board;
  for (const LetterView* cell : SalverWords.LetterViews()) BoardText::Append(board, *cell);
  StoreBoard(board);
}

void LevelState::ReInitPizzaView(float offSetRadius) const {
  // Letters that reach further out get a smaller pizza under them, so that the crust stays outside their ring.
  Node& view = Platter.PizzaRectTransform();
  // At least 1, so that a view without a width does not divide by zero.
  const float width = std::max(view.Width(), 1.f);
  // A width of 400 and an offset of 60 give 340 / 400 = 0.85. The pizza never shrinks below half
  // nor grows beyond full size.
  view.SetScale(std::clamp((width - offSetRadius) / width, 0.5f, 1.f));
}

// Seconds that were not saved before this call are dropped from the playing time.
void LevelState::ReInitStartDateTimeNew() {
  _startDateTime = Clock::Now();
  Platter.ReInitLastAcceptOrExtraDateTime();
}

int LevelState::PlayingTime() const {
  const int stored = Prefs::Instance().CountSecondsGame(CurrentTownGame->DescriptionLevel(), LevelDescription->Version);
  // The sum of two large counts is kept from overflowing an int.
  return frame::AddWithoutOverflow(stored, SecondsSinceStart());
}

int LevelState::SecondsSinceStart() const {
  // The player may set the clock back.
  return static_cast<int>(std::clamp<double>((Clock::Now() - _startDateTime).TotalSeconds(), 0, INT32_MAX));
}

bool LevelState::IsDailyLevel() const { return CurrentTownGame->TownTypeValue() == frame::Town::TownType::DailyLevel; }

// The key is country, town and level version, the same as in StoreBoard, so the two must change
// together.
std::string LevelState::StoredBoard() const {
  const frame::Town& town = *CurrentTownGame;
  return Prefs::Instance().GetLevelState(town.CurrentCountry().Id(), town.Id(), LevelDescription->Version);
}

void LevelState::StoreBoard(std::string_view text) const {
  const frame::Town& town = *CurrentTownGame;
  Prefs::Instance().SetLevelState(town.CurrentCountry().Id(), town.Id(), LevelDescription->Version, text);
}

}  // namespace morvane::puzzle
