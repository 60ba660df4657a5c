#pragma once

#include <functional>

#include "engine/core/event.h"
#include "frame/storage/stored_property.h"

namespace morvane::frame {

// Stops at the ends of an int's range.
int AddWithoutOverflow(int amount, int change);

// How many of something the player has; -1 until it is first set.
class AmountData {
 public:
  AmountData(std::string_view key, std::string_view spriteText) : _key(key), _spriteText(spriteText) {}
  virtual ~AmountData() = default;

  std::string Key() const { return std::string(_key); }
  // The rich text of its icon, to follow an amount.
  std::string KeySpriteText() const { return std::string(_spriteText); }

  int Amount() const { return Storage::Read(_key, DefaultAmount()); }
  void SetAmount(int amount);
  // A counter that was never set starts from 0.
  void AddAmount(int count) { SetAmount(AddWithoutOverflow(std::max(0, Amount()), count)); }

  Event<> ChangeAmountEvent;

 private:
  virtual int DefaultAmount() const { return -1; }

  std::string_view _key;
  std::string_view _spriteText;
};

// The letter hints, and the base of the other two kinds.
class HintLetterData : public AmountData {
 public:
  HintLetterData() : AmountData("HintLetterData", R"(<sprite name="hint"><space=0.1em>)") {}

 protected:
  using AmountData::AmountData;
};

struct HintLightningData : HintLetterData {
  HintLightningData()
      : HintLetterData("HintLightningData", R"(<voffset=0.03em><sprite name="lightning"></voffset><space=0.2em>)") {}
};

struct HintPointerData : HintLetterData {
  HintPointerData() : HintLetterData("HintPointerData", R"(<sprite name="hand_icon_small"><space=0.3em>)") {}
};

struct AvailableFreeSpinsData : AmountData {
  AvailableFreeSpinsData() : AmountData("AvailableFreeSpinsData", R"(<sprite name="roulete"><space=0.3em>)") {}
};

// The spins of the wheel still to be had for a video today.
class AvailableAdsSpinsData : public AmountData {
 public:
  AvailableAdsSpinsData() : AmountData("ldb_available_ads_spins", "") {}

  // What is left of a day's allowance after the spins made so far, of which the first was free.
  static int LeftToday(int spinsPerDay);
  // The wheel tells its allowance a day; without it the counter starts from nothing.
  static void SetSpinsPerDay(std::function<int()> spinsPerDay);

 private:
  int DefaultAmount() const override;
};

// The switch of the sound effects, and the base of the music's.
class SoundData {
 public:
  explicit SoundData(std::string_view key = "_soundActivity") : _key(key) {}

  bool Value() const { return Storage::Read(_key, true); }
  void SetValue(bool on);

  Event<bool> ChangeStateEvent;

 private:
  std::string_view _key;
};

struct MusicData : SoundData {
  MusicData() : SoundData("_musicActivity") {}
};

struct AudioData {
  frame::SoundData SoundData;
  frame::MusicData MusicData;
};

// Whether advertisements are shown.
struct ActivityAdsData {
  STORED_PROPERTY(bool, ActivityAds, "_ads", true)
  bool IsActivityAds() const { return ActivityAds(); }
};

// The grants that were applied, each of which works only once.
struct UsedDeepLinkData {
  bool AlreadyUsedDeepLink(std::string_view guid) const;
  void UseDeepLink(std::string_view guid);
};

// The words found towards the stars of the daily level in play, per language.
class DailyLevelProgressData {
 public:
  STORED_PROPERTY(int, Value, Key(), 0)

 private:
  static std::string Key();
};

}  // namespace morvane::frame
