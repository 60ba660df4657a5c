#pragma once

#include <string>
#include <vector>

namespace morvane::frame {

class Country;

// A run of levels. A town lasts as long as the process; the player's progress in it lives in the preferences and is
// always that of the current language. Global levels count from 0 across the world, local ones within the town.
class Town {
 public:
  enum class TownType { Usual, GrandCruise, DailyLevel };

  // Its index within its country.
  int Id() const { return _id; }
  // The text key of its name.
  const std::string& Key() const { return _key; }
  Country& CurrentCountry() const { return *_country; }
  TownType TownTypeValue() const { return _type; }
  int CountLevel() const { return _countLevel; }
  int MaxLengthWord() const { return _maxLengthWord; }
  // Both inclusive.
  int MinGlobalLevel() const { return _minGlobalLevel; }
  int MaxGlobalLevel() const { return _maxGlobalLevel; }

  // The player has come this far.
  bool ActivityTown() const { return _activityTown; }
  // The town has not been played through yet. Only then do its levels move the global level.
  bool FirstGame() const;
  int LocalCurrentLevel() const;
  void SetLocalCurrentLevel(int level);
  int CurrentGlobalLevel() const;
  bool IsFirstLevel() const { return LocalCurrentLevel() == 0; }
  bool LastLevel() const { return LocalCurrentLevel() == _countLevel - 1; }
  // How many of its levels have ever been passed.
  int CurrentLevelMax() const { return FirstGame() ? LocalCurrentLevel() : _countLevel; }
  // "3-2-5": the country, the town and the local level.
  std::string DescriptionLevel() const;

  // Forgets the level in progress: its board, its pizza, its time and its build version.
  void ClearSaveState();

 private:
  friend class Countries;

  void NextLevel();
  // Places the town before, at or after the global level that the player has reached.
  void LoadLevel(int globalLevel, bool reset);
  void LoadLevelGrandCruise(int globalLevel, bool reset);
  void SetFirstGame(bool firstGame);

  int _id = 0;
  std::string _key;
  Country* _country = nullptr;
  TownType _type = TownType::Usual;
  int _countLevel = 0;
  int _maxLengthWord = 0;
  int _minGlobalLevel = 0;
  int _maxGlobalLevel = 0;
  bool _activityTown = false;
};

// One or more towns, in play order.
class Country {
 public:
  // Its index in the world.
  int Id() const { return _id; }
  // Its two-letter code, which is also the text key of its name.
  const std::string& Code() const { return _code; }
  const std::vector<Town*>& Towns() const { return _towns; }
  // Both inclusive; 0 for the daily country.
  int MinGlobalLevel() const { return _minGlobalLevel; }
  int MaxGlobalLevel() const { return _maxGlobalLevel; }

  bool IsFirstTown(const Town& town) const { return &town == _towns.front(); }
  bool IsLastTown(const Town& town) const { return &town == _towns.back(); }

 private:
  friend class Countries;

  int _id = 0;
  std::string _code;
  std::vector<Town*> _towns;
  int _minGlobalLevel = 0;
  int _maxGlobalLevel = 0;
};

}  // namespace morvane::frame
