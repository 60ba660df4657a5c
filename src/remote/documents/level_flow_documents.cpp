/*
 * Decides from remote rules at which levels an offer may open, in what order windows get their
 * turn and which levels count as hard. Rules and window names are checked while parsing, so a bad
 * one refuses the document; the hard levels stay as JSON and are looked up on each call.
 */
#include "remote/documents/level_flow_documents.h"

#include "engine/util/enums.h"
#include "engine/util/strings.h"
#include "frame/storage/prefs.h"
#include "puzzle/levels/level_description.h"
#include "remote/config/shell_remote_config.h"

namespace morvane::remote {
namespace {

int NumberOfRule(std::string_view text) {
  const std::optional<int> number = strings::ParseInt(text);
  if (!number) throw ParseRemoteDataException("A level rule is \"*\", a digit, or \"*/\" and a digit.");
  return *number;
}

}  // namespace

NextLevelParameter::NextLevelParameter(std::string_view rule) {
  if (rule == "*") {
    _isEvery = true;
    _number = 1;
  } else if (rule.size() == 1) {
    // Places count from 1 and values from 0, so "3" takes only the value 2.
    _number = NumberOfRule(rule) - 1;
  } else if (rule.size() == 3) {
    const std::vector<std::string> pieces = strings::Split(rule, '/');
    _isEvery = true;
    _number = NumberOfRule(pieces.size() > 1 ? pieces[1] : "");
  }
}

bool NextLevelParameter::IsAvailable(int value) const {
  if (!_isEvery || _number == 0) return value == _number;
  return _number < 0 || value % _number == 0;
}

void NextLevelData::Parse(const Json& json) {
  _country = NextLevelParameter(json["country"].Text());
  _town = NextLevelParameter(json["town"].Text());
  _level = NextLevelParameter(json["level"].Text());
}

bool NextLevelData::IsAvailable(int countryId, int townId, int localLevel) const {
  return _country.IsAvailable(countryId) && _town.IsAvailable(townId) && _level.IsAvailable(localLevel);
}

void DialoguesPriorityData::Parse(const Json& json) {
  for (const std::string& name : json["priority"].Texts()) {
    const std::optional<TypeDialogs> type = ParseEnum<TypeDialogs>(name);
    if (!type) throw ParseRemoteDataException(fmt::format("There is no window \"{}\".", name));
    // Appended after the three fixed windows, which therefore keep the first turns.
    _priority.push_back(*type);
  }
}

bool MvLvlHardData::IsHardLevel(const puzzle::LevelDescription& level) const {
  const std::string language = strings::ToLower(frame::Prefs::Instance().CurrentLanguageToString());
  const Json numbers = _builds[std::to_string(level.Version)][language];
  // The document counts levels from 1 and IndexLevel from 0, so an index of 11 matches the number
  // 12.
  return std::ranges::any_of(numbers, [&](const Json& number) { return number.Int() == level.IndexLevel + 1; });
}

}  // namespace morvane::remote
