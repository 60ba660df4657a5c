#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frame/localization/language.h"

namespace morvane::remote {

// The player's progress as one text, for the saved game in the cloud. The local snapshot copies nothing: each read
// goes to the live stores. A parsed one holds what the text said, and is usable only when `IsValid`.
class GameState {
 public:
  // The order of the values in the text.
  enum class TypeValue {
    Tics,
    VersionSave,
    Coins,
    AmountHint,
    AmountHintLightning,
    AmountHintPointer,
    IsActivityAds,
    AmountSkillPoints,
    CurrentIndexSkillPoints,
    MinSkillPoints,
    Spins,
    FoundWords,
    BonusWords,
    AmountPicturesFromCollections,
    PicturesFromCollectionsData,
    Trains,
  };

  // Run when a cloud snapshot turns this device's advertising off, as a purchase would (a running sale ends).
  static void OnAdsTurnedOff(std::function<void()> listener);

  // A feature's part of the snapshot, under values of the layout above that it owns (the trains, the postcards'
  // pictures): what the local snapshot holds of them, as text, and what the feature takes back when a snapshot is
  // applied. A value that no feature owns reads as empty.
  struct Section {
    std::vector<TypeValue> values;
    std::function<std::string(TypeValue value)> local;
    std::function<void(const GameState& applied)> apply;
  };
  static void AddSection(Section section);

  // The name of the saved game.
  static constexpr std::string_view kSaveName = "dateStateGame";

  // The local snapshot.
  GameState();
  // A snapshot read from the cloud.
  explicit GameState(std::string_view text);
  static GameState FromBytes(std::span<const uint8_t> bytes);

  bool IsValid() const { return _isValid; }
  bool IsLocale() const { return _isLocale; }

  int64_t Ticks() const;
  int64_t VersionSave() const;
  int Coins() const;
  int AmountHint() const;
  int AmountHintLightning() const;
  int AmountHintPointer() const;
  bool IsActivityAds() const;
  int AmountSkillPoint() const;
  int CurrentIndexSkillPoints() const;
  int MinSkillPoints() const;
  int Spins() const;
  int FoundWords() const;
  int BonusWords() const;
  int Trains() const;
  int AmountPicturesFromCollections() const;
  std::string PicturesFromCollectionsData() const;
  // The level reached in that language; 0 where a parsed text has none.
  int GetLevelLanguage(frame::Language language) const;

  // The text of the local snapshot: key and value elements, each followed by ";".
  std::string GetParametersString() const;
  std::string GetParametersByte() const { return GetParametersString(); }

  // Whether the player must choose between this device's progress and `other`: only when both are usable and were
  // begun on different first days.
  bool IsOpenChoiceGameStateDialog(const GameState& other) const;
  void IncrementVersion();
  // Puts a cloud snapshot's progress into the live stores.
  void UpdateCurrentGame(const GameState& other);

  // The ticks of 31 October 2017, the first day assumed for a text that names none.
  static int64_t MinTicks();
  // Rewrites the older layouts in the current one. The first element tells the layout; a text whose first element
  // is neither an old layout's tag nor a key of ours is no snapshot, and gives nothing.
  static std::optional<std::string> FixDataIfNeed(std::string_view text);

 private:
  struct Values {
    int64_t ticks = 0;
    int64_t versionSave = 0;
    int coins = 0, amountHint = 0, amountHintLightning = 0, amountHintPointer = 0;
    bool isActivityAds = true;
    int amountSkillPoints = 0, currentIndexSkillPoints = 0, minSkillPoints = 0, spins = 0;
    int foundWords = 0, bonusWords = 0, trains = 0, amountPicturesFromCollections = 0;
    std::string picturesFromCollectionsData;
    std::map<frame::Language, int> states;
  };

  void Parse(std::string_view text);

  Values _parsed;
  bool _isLocale = true;
  bool _isValid = true;
};

}  // namespace morvane::remote
