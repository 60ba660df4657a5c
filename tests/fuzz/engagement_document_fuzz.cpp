#include <cmath>
#include <limits>

#include "economy/gifts/gifts_place.h"
#include "engagement/decorations/custom_game_screen_logic_mechanic.h"
#include "engagement/decorations/decoration_rules.h"
#include "engagement/events/events_documents.h"
#include "engagement/events/events_rules.h"
#include "engagement/events/weekly_events_state.h"
#include "engagement/pictures/picture_loader.h"
#include "engagement/postcards/collections.h"
#include "engagement/postcards/postcards_gift.h"
#include "engagement/postcards/postcards_rules.h"
#include "engagement/trains/train_rules.h"
#include "engagement/trains/train_settings_data.h"
#include "engagement/visitors/retention_documents.h"
#include "engagement/visitors/visitor_rules.h"
#include "engine/util/clock.h"
#include "engine/util/random.h"
#include "engine/util/strings.h"
#include "frame/localization/language.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/storage.h"
#include "frame/util/vector3_path.h"
#include "fuzz/fuzz_target.h"
#include "presentation/vfx/fly_settings.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/documents/gift_documents.h"

// A remote value of the weekly events, the postcards, the gifts, the countries' decorations, the visitors or the trains
// as a fetch brings it, put in force and then played by the rules that read it: the week's schedule and each event's
// steps, pictures and stored copy, the book's rewards and the pictures it keeps, the gifts' pieces and the coins paid
// for those missing, the decorations' placing and flights, the visitors' countdowns and draw, and the train's runs. The
// first line names the parameter (any other line picks one by its first byte), and the rest is its text. The first line
// "saved" takes the rest as whole numbers that a damaged store may hold, and plays them instead: the event's count and
// goal, the book's finished pictures and the decorations' count of words.
namespace morvane::fuzz {
namespace {

using namespace engagement;

constexpr int kGoals[] = {0, 1, 7, 250, std::numeric_limits<int>::max()};

void RunTheWeek() {
  const auto events = kWeeklyEvents.Data();
  kAllEventsGlobalParams.Data();
  Random random(3);
  for (int day = 0; day < 8; ++day) {
    const DateTime now = DateTime(2026, 3, 2, 12).AddDays(day);
    for (const int hour : {-1, 0, 4, 23, 99}) {
      const engagement::WeeklyEventsSchedule::Run run = events->Schedule.GetFinishDateTime(now, hour);
      events_rules::GetDaysActivity(now, run.finish);
      events->Find(run.nameEvent);
    }
  }
  for (const auto& [id, event] : events->EventsData) {
    for (const int goal : kGoals) {
      engagement::WeeklyEventsListItem item = event;
      item.UpdateCurrentPoints(goal);
      // What the running event stores of it must read back the same.
      if (const auto stored = engagement::WeeklyEventsListItem::TryParse(item.ToString(), goal);
          !stored || *stored != item) {
        __builtin_trap();
      }
      events_rules::DrawWordsToPass(item.WordsPerDay, item.ItemsPerDay, random);
      events_rules::MayPlace(goal, goal, item.ExtraCoinsForItem);
      events_rules::Surplus(goal, item.ItemsPerDay, goal);
    }
    for (const frame::Language language : {frame::Language::En, frame::Language::Ru}) {
      event.EventDialogTitle(language);
      event.EventDialogText(language);
    }
    event.Pictures();
    events_rules::PictureOf(std::numeric_limits<int64_t>::min(), event.EventItemCellImages.size());
  }
}

void OpenTheBook() {
  const auto document = postcards::kCollections.Data();
  for (const int pictures : {0, 1, 16, std::numeric_limits<int>::max()}) postcards::RewardFor(pictures, *document);
  postcards::CollectionsModel model(document);
  for (const int country : {-1, 0, 3, 49}) model.ToUrls(country);
  int amount = 0;
  model.GetCollections().ToGameState(amount);
  for (postcards::Collection& collection : model.GetCollections().All()) postcards::ListedPackages(collection, -1);
}

// The most icons that a reward in a window flies: the most, and as many again for a large amount, and one.
constexpr int kMostIcons = 21;

void PayTheGifts() {
  const auto gifts = remote::Config().MvGiftList.Data();
  const frame::CoinsData& wallet = frame::GameSettings::Instance().LocaleData.CoinsData;
  for (const std::string_view place :
       {economy::GiftsPlace::Standard, economy::GiftsPlace::CityFinalDialog, economy::GiftsPlace::EventFinalGift}) {
    std::optional<economy::Gift> gift = gifts->GetGift(place);
    if (!gift) continue;
    economy::BoxProduct freeBox = gift->ToBox(false);
    economy::BoxProduct lockedBox = gift->ToBox(true);
    postcards::GiftPieces pieces = postcards::PreparePieces(place, *gift, freeBox, lockedBox);
    postcards::ReleasePieces(pieces);
    if (wallet.Amount() < 0) __builtin_trap();
  }
}

void DressTheCountries() {
  const auto decoration = Decoration();
  const std::vector<decoration_rules::Cell> board(12, {.wordRight = 0, .wordDown = 1, .isFree = true});
  Random random(7);
  for (const auto& [country, setting] : decoration->CountrySettings()) {
    for (const int counter : {-decoration_rules::kMostCounter, -1, 0, 2, decoration_rules::kMostCounter}) {
      decoration_rules::Place(board, 8, 0, setting.DecorationWordInterval - 1, counter, random);
    }
    // The flight from a letter of the board to where the document puts each decoration.
    for (const ElementSetting& element : setting.ElementSettings) {
      const Vec2 from{0, -300};
      const std::vector<Vec2> path = frame::Vector3Path::TransformToCubicBezierCurve(
          frame::Vector3Path::GetPositions(from, element.Position, true, 0.25f), 10);
      for (const Vec2 point : path) {
        if (!std::isfinite(point.x) || !std::isfinite(point.y)) __builtin_trap();
      }
    }
  }
}

// Plays the stored values as the game reads them back.
void PlayTheSaved(std::string_view text) {
  const std::vector<std::string> numbers = strings::Split(text, '\n');
  const auto number = [&](size_t i) {
    return i < numbers.size() ? static_cast<int>(strings::ParseLong(numbers[i]).value_or(0)) : 0;
  };
  frame::Storage::SetInt("_currentObjectsFoundWeeklyEventsState", number(0));
  frame::Storage::SetInt("_amountObjectsForFinishEventWeeklyEventsState", number(1));
  frame::Storage::SetInt("ldb_collection_pictures_amount", number(2));
  frame::Storage::SetInt("ldb_decoration_word_interval", number(3));

  // The event: one more item found, and the window's bar, which counts up to what it shows.
  WeeklyEventsState& state = WeeklyEventsState::Instance();
  const int found = state.CurrentObjectsFound() + 1;
  events_rules::MayPlace(found, state.AmountObjectsForFinish(), 1);
  const events_rules::Progress progress = events_rules::ProgressOf(found, state.AmountObjectsForFinish());
  if (!(progress.share >= 0 && progress.share <= 1)) __builtin_trap();
  [[maybe_unused]] const int counted = static_cast<int>(static_cast<float>(progress.shown));

  // The book's day, paid and flown.
  const int pictures = postcards::FinishedPictures();
  const postcards::DailyRewardAmounts reward = postcards::RewardFor(pictures, *postcards::kCollections.Data());
  if (reward.plain < 0 || reward.video < 0) __builtin_trap();
  const presentation::FlySettingsMap flights = presentation::MakeFlySettings();
  for (const int amount : {reward.plain, reward.video}) {
    if (flights.at(presentation::FlySettingType::Dialog)->AmountCheckMax(amount) > kMostIcons) __builtin_trap();
  }

  // The decorations of a fresh board.
  const std::vector<decoration_rules::Cell> board(12, {.wordRight = 0, .wordDown = 1, .isFree = true});
  Random random(9);
  for (const int gap : {-1, 0, 2}) {
    decoration_rules::Place(board, 8, 0, gap, CustomGameScreenLogicMechanic::StoredWordsToPass(), random);
  }
}

void CallTheVisitors() {
  const auto visitors = engagement::kIncreaseSessionMechList.Data();
  const int64_t appear = visitors->MechanicAppearTimeSecValue();
  const int64_t increase = visitors->SessionIncreaseTimeSecValue();
  const auto& first = visitors->FirstSessionParamsValue();
  const engagement::RetentionMechanics& mechanics = visitors->RetentionMechanics();
  Random draws(3);
  for (int draw = 0; draw < 4; ++draw) visitor_rules::DrawVisitor(mechanics.Entries(), draw % 2 == 0, draws);
  if (const engagement::RetentionMechanic* golden = mechanics.GetGoldenButterflyMechanic()) {
    for (const bool firstLoading : {false, true}) {
      const int64_t seconds = visitor_rules::CountdownSeconds(golden->TrainUnlimitMin, firstLoading,
                                                              first.FirstSessionActivateTimeSec, appear + increase);
      for (const visitor_rules::Visitor& visitor : visitor_rules::Visitors()) {
        visitor_rules::NextCountdown(visitor_rules::CountdownStart(visitor.mechanic, seconds),
                                     golden->MechanicRepeatTimerMultiplier);
      }
    }
    Random random(5);
    visitor_rules::CoinCells({0, 1, 2, 3, 4}, golden->RewardCoinsAmount, random);
  }

  const auto trains = engagement::kTrainSettings.Data();
  for (const int owned : {-1, 0, 3}) {
    train_rules::IsAvailable({.maxTrainsPerLevel = trains->MaxTrainsPerLevel,
                              .levelNumber = 50,
                              .freeTrainsStartLevel = trains->FreeTrainsStartLevel,
                              .owned = owned});
    for (const bool first : {false, true}) {
      train_rules::SizeRun(first, false, owned, trains->FreeTrainsAmount, trains->MaxTrainsPerLevel, 12);
    }
  }
}

void EngagementDocument(std::string_view bytes) {
  if (bytes.empty()) return;
  const std::vector<remote::ShellRemoteConfig*>& shells = remote::Config().ShellRemoteConfigs();
  const size_t line = bytes.find('\n');
  const std::string_view key = bytes.substr(0, line);
  const std::string_view text = line == bytes.npos ? std::string_view() : bytes.substr(line + 1);
  // A running event's stored copy of its definition, as the store gives it back.
  if (key == "stored") {
    for (const int goal : kGoals) engagement::WeeklyEventsListItem::TryParse(text, goal);
    return;
  }
  if (key == "saved") return PlayTheSaved(text);
  remote::ShellRemoteConfig* shell = shells[static_cast<uint8_t>(bytes[0]) % shells.size()];
  for (remote::ShellRemoteConfig* named : shells) {
    if (named->NameKey() == key) shell = named;
  }
  try {
    shell->SetTestValue(text);
  } catch (const std::exception&) {
    return;
  }
  RunTheWeek();
  OpenTheBook();
  PayTheGifts();
  DressTheCountries();
  CallTheVisitors();
  shell->RemoveTestValue();
}

}  // namespace
}  // namespace morvane::fuzz

MORVANE_FUZZ_TARGET("engagement_document", morvane::fuzz::EngagementDocument)
