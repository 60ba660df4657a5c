#include "engagement/trains/trains_feature.h"

#include <algorithm>

#include "economy/gifts/gift.h"
#include "engagement/trains/train_settings_data.h"
#include "engagement/trains/train_stored.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "mechanics/board/board_access.h"
#include "mechanics/board/start_session_open_letters_mechanic.h"
#include "puzzle/grid/salver_words.h"

namespace morvane::engagement {
namespace {

frame::AvailableTrainsData& Trains() { return frame::GameSettings::Instance().LocaleData.AvailableTrainsData; }

// The trains run at the start of a level with nothing open: a player who owns some, or whose first free ones are
// due with their tutorial, keeps that level for them.
bool TakesLevel() {
  const frame::AvailableTrainsData& trains = Trains();
  if (trains.Amount() > 0 || trains.IsActiveInfinity() || trains.IsActiveRetentionMechanic()) return true;
  const MvTrainSettingsData& params = *kTrainSettings.Data();
  const bool freeTrainsDue = engagement::TrainTutorial().Value() && params.MaxTrainsPerLevel > 0 &&
                             params.FreeTrainsAmount > 0 &&
                             frame::Prefs::Instance().CurrentLevel() + 1 >= params.FreeTrainsStartLevel;
  return freeTrainsDue && std::ranges::none_of(mechanics::Grid().LetterViews(), &puzzle::Cell::IsSuccessLetter);
}

}  // namespace

void RegisterTrains() {
  economy::SetGiftValueMet(economy::GiftValueType::Train, [] {
    return frame::Prefs::Instance().CurrentLevel() >= kTrainSettings.Data()->FreeTrainsStartLevel;
  });
  mechanics::StartSessionOpenLettersMechanic::AddGiveWay(TakesLevel);
}

}  // namespace morvane::engagement
