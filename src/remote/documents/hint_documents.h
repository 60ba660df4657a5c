#pragma once

#include <vector>

#include "engine/util/enums.h"
#include "remote/documents/base_data_remote_config.h"

namespace morvane::remote {

// How the lightning hint picks its cells.
class LightningOpenTypeConfigData : public BaseDataRemoteConfig {
 public:
  enum class LightningOpenType { Popular, Random };

  void Parse(const Json& json) override;

  LightningOpenType LightningOpenTypeValue() const {
    return _countRandom > 0 ? LightningOpenType::Random : LightningOpenType::Popular;
  }
  int CountRandom() const { return _countRandom; }

 private:
  int _countRandom = 0;
};

// Where the letter hint looks for its cell.
class MvBaseHintLogicData : public BaseDataRemoteConfig {
 public:
  enum class HintLogicType { DailyObject, EventObject, OtherObject, EarliestLetter, PartlyOpenWord, RandomLetter };

  // The names that the document uses.
  static const EnumNames<HintLogicType>& Values();

  void Parse(const Json& json) override;

  // In the order in which they are tried.
  const std::vector<HintLogicType>& LogicTypes() const { return _logicTypes; }

 private:
  std::vector<HintLogicType> _logicTypes;
};

}  // namespace morvane::remote
