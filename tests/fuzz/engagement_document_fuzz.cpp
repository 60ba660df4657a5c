#include <limits>

#include "engagement/events/events_documents.h"
#include "engagement/events/events_rules.h"
#include "engagement/postcards/collections.h"
#include "engagement/postcards/postcards_rules.h"
#include "engagement/trains/train_rules.h"
#include "engagement/trains/train_settings_data.h"
#include "engagement/visitors/retention_documents.h"
#include "engagement/visitors/visitor_rules.h"
#include "engine/util/clock.h"
#include "engine/util/random.h"
#include "frame/localization/language.h"
#include "fuzz/fuzz_target.h"
#include "remote/config/remote_configs_manager.h"

// A remote value of the weekly events, the postcards, the visitors or the trains as a fetch brings it, put in force and
// then played by the rules that read it: the week's schedule and each event's steps, pictures and stored copy, the
// book's rewards and the pictures it keeps, the visitors' countdowns and draw, and the train's runs. The first line
// names the parameter (any other line picks one by its first byte), and the rest is its text.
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
  CallTheVisitors();
  shell->RemoveTestValue();
}

}  // namespace
}  // namespace morvane::fuzz

MORVANE_FUZZ_TARGET("engagement_document", morvane::fuzz::EngagementDocument)
