/*
 * Turns the remote document about visitors into plain values. Parse keeps the two time settings as
 * raw text, and their getters work the products out on each call, so a result follows the session
 * statistics of that moment. List entries read the fields of their own kind only, and leave the
 * others at the defaults of the struct.
 */
#include "engagement/visitors/retention_documents.h"

#include "engine/util/strings.h"
#include "frame/startup/session_manager.h"
#include "remote/documents/document_fields.h"

namespace morvane::engagement {
namespace {

constexpr float kLongestSeconds = 1e9f;
// Each repeat of the golden butterfly waits this many times as long as the one before, at most.
constexpr float kMostRepeatTimerMultiplier = 100;

// The four names match in any letter case. Anything else is taken as a number, and a piece that is
// no number counts as 0, which makes it a zero factor.
float FactorOf(std::string_view piece) {
  const auto& sessions = frame::SessionManager::Instance();
  const std::string name = strings::ToLower(piece);
  if (name == "avg") return static_cast<float>(sessions.AvgDuration());
  if (name == "median") return static_cast<float>(sessions.MedianDuration());
  if (name == "min") return static_cast<float>(sessions.MinimumSessionDuration());
  if (name == "max") return static_cast<float>(sessions.MaximumSessionDuration());
  return strings::ParseFloat(piece).value_or(0);
}

int64_t SecondsOf(std::string_view expression) {
  // A negative product means that no factor has been taken yet. For "median*1.5" with a median of
  // 200, the first piece sets 200 and the second makes it 300.
  float product = -1;
  for (const std::string& piece : strings::Split(expression, '*')) {
    const float factor = FactorOf(piece);
    // Clamping after each factor keeps the product within what an int64_t can hold; casting a
    // float beyond that range is undefined.
    product = std::clamp(product < 0 ? factor : product * factor, -kLongestSeconds, kLongestSeconds);
  }
  return static_cast<int64_t>(product);
}

}  // namespace

const remote::FeatureDocument<MvIncreaseSessionMechListData> kIncreaseSessionMechList("MvIncreaseSessionMechList");

RetentionMechanic::RetentionMechanic(const Json& json)
    : Name(json["name"].Text()), Probability(json["probability"].Float()) {
  if (IsGoldenButterfly()) {
    RewardCoinsAmount = json["reward_coins_amount"].Int();
    MechanicRepeatNumber = json["mechanic_repeat_number"].Int();
    MechanicRepeatTimerMultiplier =
        remote::fields::ReadFloat(json, "mechanic_repeat_timer_multiplier", 0, kMostRepeatTimerMultiplier);
  }
  if (IsTrain()) TrainUnlimitMin = json["train_unlimit_min"].Int();
}

RetentionMechanics::RetentionMechanics(const Json& list) {
  for (const Json& entry : list) _retentionMechanics.emplace_back(entry);
}

const RetentionMechanic* RetentionMechanics::GetGoldenButterflyMechanic() const {
  // The fallback below takes front(), which is undefined on an empty vector. The pointer returned
  // leads into this list, so it must not be used after the list is gone or replaced.
  if (_retentionMechanics.empty()) return nullptr;
  const auto golden = std::ranges::find_if(_retentionMechanics, &RetentionMechanic::IsGoldenButterfly);
  return golden != _retentionMechanics.end() ? &*golden : &_retentionMechanics.front();
}

void MvIncreaseSessionMechListData::Parse(const Json& json) {
  _mechanicIncludeLvl = json["mechanic_include_lvl"].Int();
  _mechanicAppearTimeSec = json["mechanic_appear_time_sec"].Text();
  _sessionIncreaseTimeSec = json["session_increase_time_sec"].Text();
  const Json first = json["first_session_params"];
  _firstSessionParams = {first["first_session_activate_time_sec"].Int(),
                         first["first_session_mechanic_duration_time_sec"].Int()};
  // The namespace is spelled out because the getter RetentionMechanics() hides the type's name
  // inside this class.
  _retentionMechanics = engagement::RetentionMechanics(json["mechanics_list"]);
}

int64_t MvIncreaseSessionMechListData::MechanicAppearTimeSecValue() const { return SecondsOf(_mechanicAppearTimeSec); }

int64_t MvIncreaseSessionMechListData::SessionIncreaseTimeSecValue() const {
  return SecondsOf(_sessionIncreaseTimeSec);
}

}  // namespace morvane::engagement
