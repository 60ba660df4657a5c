#include "dialogs/tutorials/tutorial_type.h"
#include "economy/piggy_bank/piggy_bank_stored.h"
#include "economy/promo/promo_controller.h"
#include "engagement/postcards/collections.h"
#include "engagement/trains/train_stored.h"
#include "engine/core/log.h"
#include "engine/host/device.h"
#include "engine/io/files.h"
#include "engine/scene/world.h"
#include "engine/util/enums.h"
#include "frame/registry/manager_singletons.h"
#include "frame/startup/session_manager.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "frame/storage/storage.h"
#include "frame/world/countries.h"
#include "platform/services.h"
#include "puzzle/flow/flight.h"
#include "puzzle/flow/level_result.h"
#include "remote/cloud/state_game_controller.h"
#include "remote/links/cloud_messaging_manager.h"
#include "testpanel/gift_states.h"
#include "testpanel/test_dialog.h"
#include "ui/fps_counter.h"

namespace morvane::testpanel {
namespace {

using frame::Prefs;

// The grand tour's start: the last level of the game, and the country whose towns it visits first.
constexpr int kGrandTourLevel = 2005;
constexpr int kGrandTourCountry = 14;

void UpdateGame() { frame::Services().StateController().UpdateGame(remote::CurrentGameState(), true); }

// Every downloaded folder goes; the files beside the preferences stay, and so does the services' folder if it lies
// inside. Links are taken away as links, so nothing outside the data folder is touched.
void DeleteLocalData() {
  const std::string error = files::DeleteSubFolders(files::DataFolder(), {platform::ServicesFolder()});
  if (!error.empty()) log::Warning("Error deleting local data: \n\n {}", error);
}

}  // namespace

void TestDialog::Fps(bool on) {
  if (auto* counter = frame::Services().Find<ui::FpsCounter>()) counter->GetNode().SetActive(on);
}

void TestDialog::OnClickCopyCloudMessaging() {
  const std::string& token = remote::CloudMessagingManager::Instance().Token();
  device::SetClipboard(token.empty() ? "not token" : token);
}

void TestDialog::OnClickOpenAllAvailableCollections() {
  if (const auto model = engagement::postcards::CollectionsModel::Current()) {
    model->GetCollections().OpenAllAvailableCollections();
  }
}

void TestDialog::ResetAds() {
  frame::GameSettings::Instance().LocaleData.ActivityAdsData.SetActivityAds(true);
  Prefs& prefs = Prefs::Instance();
  prefs.SetMoneySpent(0);
  prefs.SetShareCurrentStep(0);
  prefs.SetMaxPaymentIndex(0);
  prefs.SetCountNotBuyAction(0);
  frame::Services().PromoController().StateDefault();
  UpdateGame();
}

void TestDialog::ResetGame() {
  // The session's length is stored once a run, as it ends: stored now, it is wiped with the rest, and the next start
  // finds the preferences as a new player's.
  frame::SessionManager::Instance().Save();
  frame::Storage::DeleteAll();
  ResetGiftStates();
  DeleteLocalData();
  Prefs::Instance().SetIsForceUpdateRcState(true);
  world::RequestQuit();
}

void TestDialog::StartGrandTour() {
  CloseMoment();
  const std::vector<frame::Town*>& towns = frame::Countries::Instance().Towns();
  frame::Town& last = *towns.back();
  frame::Town& first = *towns.front();
  Prefs::Instance().SetCurrentLevel(kGrandTourLevel);
  UpdateGame();
  frame::GameSettings::Instance().LocaleData.TownGrandTourData.NewGenerateTown(kGrandTourCountry);
  puzzle::LevelResult trip(last, 0);
  trip.isGrandCruise = false;
  trip.isLastTownInCountry = false;
  trip.isChangeTownInGrandTour = true;
  trip.lastTown = &last;
  trip.nextTown = &first;
  puzzle::FlyAir(trip);
}

void TestDialog::ClearTutorials() {
  using dialogs::TutorialTypeDialog;
  Prefs& prefs = Prefs::Instance();
  for (const TutorialTypeDialog type : EnumValues<TutorialTypeDialog>()) {
    if (type == TutorialTypeDialog::Ignore || prefs.IsActivityTutorialDialog(dialogs::ToString(type))) continue;
    if (type == TutorialTypeDialog::KitchenDailyLevelFirstGenerateTasks)
      frame::GameSettings::Instance().LocaleDataBase.FirstStepShowVisitorDailyLevelData.SetValue(true);
    prefs.SetActivityTutorialDialog(dialogs::ToString(type), true);
  }
  engagement::TrainTutorial().SetValue(true);
  economy::PiggyBankStored::Instance().PiggyBankFinalTutorial.SetValue(true);
}

}  // namespace morvane::testpanel
