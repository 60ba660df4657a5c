/*
 * Reads how the lightning hint opens cells and in which order the letter hint tries its sources.
 */
#include "remote/documents/hint_documents.h"

namespace morvane::remote {

// A negative or missing number becomes 0, which LightningOpenTypeValue() reports as Popular.
void LightningOpenTypeConfigData::Parse(const Json& json) { _countRandom = std::max(0, json["type"].Int()); }

const EnumNames<MvBaseHintLogicData::HintLogicType>& MvBaseHintLogicData::Values() {
  using enum HintLogicType;
  static const EnumNames<HintLogicType> names{
      {DailyObject, "daily_object"},       {EventObject, "event_object"},        {OtherObject, "other_object"},
      {EarliestLetter, "earliest_letter"}, {PartlyOpenWord, "partly_open_word"}, {RandomLetter, "random_letter"},
  };
  return names;
}

void MvBaseHintLogicData::Parse(const Json& json) {
  for (const std::string& name : json["base_hint_priority"].Texts()) {
    // Names outside the table are skipped and the rest keep the document's order.
    if (const auto type = Values().Parse(name)) _logicTypes.push_back(*type);
  }
}

}  // namespace morvane::remote
