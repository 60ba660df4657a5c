/*
 * Picks the mechanic meant to keep a player in the game, works out its waiting times and reads the
 * train settings. The times are kept as text and evaluated on each call, because they may refer to
 * session statistics that change as the game is played. The pointers handed out lead into the
 * parsed list, so they must not be kept across another Parse.
 */
#include "remote/documents/retention_documents.h"

#include "engine/util/random.h"
#include "engine/util/strings.h"
#include "frame/startup/session_manager.h"
#include "frame/storage/game_settings.h"
#include "remote/documents/document_fields.h"

namespace morvane::remote {
namespace {

// Bounds the product after each factor, so that it always fits the conversion to whole seconds.
constexpr float kLongestSeconds = 1e9f;
// Each repeat of the golden butterfly waits this many times as long as the one before, at most.
constexpr float kMostRepeatTimerMultiplier = 100;

float FactorOf(std::string_view piece) {
  const auto& sessions = frame::SessionManager::Instance();
  const std::string name = strings::ToLower(piece);
  if (name == "avg") return static_cast<float>(sessions.AvgDuration());
  if (name == "median") return static_cast<float>(sessions.MedianDuration());
  if (name == "min") return static_cast<float>(sessions.MinimumSessionDuration());
  if (name == "max") return static_cast<float>(sessions.MaximumSessionDuration());
  // A piece that is neither a known name nor a number counts as 0 and brings the product down to
  // 0.
  return strings::ParseFloat(piece).value_or(0);
}

int64_t SecondsOf(std::string_view expression) {
  // A negative product marks that no factor has been taken yet. With an average session of 200
  // seconds, "avg*1.5" starts at 200 and ends at 300.
  float product = -1;
  for (const std::string& piece : strings::Split(expression, '*')) {
    const float factor = FactorOf(piece);
    product = std::clamp(product < 0 ? factor : product * factor, -kLongestSeconds, kLongestSeconds);
  }
  return static_cast<int64_t>(product);
}

}  // namespace

RetentionMechanic::RetentionMechanic(const Json& json)
    : Name(json["name"].Text()), Probability(json["probability"].Float()) {
  if (IsGoldenButterfly()) {
    RewardCoinsAmount = json["reward_coins_amount"].Int();
    MechanicRepeatNumber = json["mechanic_repeat_number"].Int();
    // Unlike the plain reads around it, this one throws when the number is outside its bounds,
    // which refuses the document.
    MechanicRepeatTimerMultiplier =
        fields::ReadFloat(json, "mechanic_repeat_timer_multiplier", 0, kMostRepeatTimerMultiplier);
  }
  if (IsTrain()) TrainUnlimitMin = json["train_unlimit_min"].Int();
}

bool RetentionMechanic::IsUnavailable() const {
  const auto& trains = frame::GameSettings::Instance().LocaleData.AvailableTrainsData;
  // A train is not offered to a player who still has one or whose unlimited trains are running.
  return strings::ToLower(Name) == "train" && (trains.IsActiveInfinity() || trains.Amount() > 0);
}

RetentionMechanics::RetentionMechanics(const Json& list) {
  for (const Json& entry : list) _retentionMechanics.emplace_back(entry);
}

const RetentionMechanic* RetentionMechanics::GetMechanic() const {
  float total = 0;
  // The total includes unavailable mechanics, while the walk below skips them, so their weight
  // becomes a chance of getting none. If a train of weight 50 is unavailable beside another
  // mechanic of 50, a draw of 30 gives the other and a draw of 70 gives null.
  for (const RetentionMechanic& mechanic : _retentionMechanics) total += mechanic.Probability;

  const float draw = Random::Shared().Range(0.0f, total);
  float sum = 0;
  for (const RetentionMechanic& mechanic : _retentionMechanics) {
    if (mechanic.IsUnavailable()) continue;
    sum += mechanic.Probability;
    if (draw < sum) return &mechanic;
  }
  return nullptr;
}

const RetentionMechanic* RetentionMechanics::GetGoldenButterflyMechanic() const {
  if (_retentionMechanics.empty()) return nullptr;
  const auto golden = std::ranges::find_if(_retentionMechanics, &RetentionMechanic::IsGoldenButterfly);
  // Without a golden butterfly the first mechanic stands in, so a caller cannot take the kind for
  // granted. Null means that the list is empty.
  return golden != _retentionMechanics.end() ? &*golden : &_retentionMechanics.front();
}

void MvIncreaseSessionMechListData::Parse(const Json& json) {
  _mechanicIncludeLvl = json["mechanic_include_lvl"].Int();
  _mechanicAppearTimeSec = json["mechanic_appear_time_sec"].Text();
  _sessionIncreaseTimeSec = json["session_increase_time_sec"].Text();
  const Json first = json["first_session_params"];
  _firstSessionParams = {first["first_session_activate_time_sec"].Int(),
                         first["first_session_mechanic_duration_time_sec"].Int()};
  _retentionMechanics = remote::RetentionMechanics(json["mechanics_list"]);
}

int64_t MvIncreaseSessionMechListData::MechanicAppearTimeSecValue() const { return SecondsOf(_mechanicAppearTimeSec); }

int64_t MvIncreaseSessionMechListData::SessionIncreaseTimeSecValue() const {
  return SecondsOf(_sessionIncreaseTimeSec);
}

void MvTrainSettingsData::Parse(const Json& json) {
  // A missing or empty member keeps the value that the field already has, whereas the plain reads
  // below overwrite theirs in any case.
  if (!json["free_trains_lvl"].Text().empty()) FreeTrainsStartLevel = json["free_trains_lvl"].Int();
  if (!json["free_trains_amount"].Text().empty()) FreeTrainsAmount = json["free_trains_amount"].Int();
  MaxTrainsPerLevel = json["max_trains_per_lvl"].Int();
  CoinsPerWord = json["coins_per_word"].Int();
  IsUseInDailyLevel = json["use_in_daily_lvl"].Bool();

  using enum puzzle::Mechanic;
  // This list is fixed in code; the document has no say in it.
  MechanicsBlackList = {Butterfly, GoldenButterfly, LadyBug, CustomGameScreen, Events, StarWord, StarLetter, Opener};
}

}  // namespace morvane::remote
