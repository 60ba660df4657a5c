/*
 * Draws sectors of the wheel by weight. ChooseSector first asks whether a tester forces one, then
 * draws a number against the summed weights and walks the running sum to its owner, and falls back
 * to a plain prize if that finds none; ChooseSectors repeats this over a shrinking list. Weights
 * come from Sector::Probability, which depends on the player's progress, so the same list may draw
 * differently later.
 */
#include "economy/wheel/choose_random_value.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "economy/wheel/daily_bonus_settings.h"
#include "engine/util/random.h"
#include "frame/storage/prefs.h"
#include "remote/config/remote_configs_manager.h"

namespace morvane::economy::ChooseRandomValue {
namespace {

using Sectors = std::vector<const Sector*>;

int FirstWhere(const Sectors& sectors, auto&& test) {
  const auto found = std::ranges::find_if(sectors, [&](const Sector* sector) { return test(*sector); });
  return found == sectors.end() ? -1 : static_cast<int>(found - sectors.begin());
}

bool OffersGift(const Sector& sector) { return sector.CurrentStepSector().SectorType == SectorType::Gift; }

}  // namespace

// Summed wide: however many sectors a document lists, the total of their weights cannot wrap round.
int TotalWeight(const Sectors& sectors) {
  int64_t total = 0;
  for (const Sector* sector : sectors) total += std::max(0, sector->Probability());
  return static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
}

// Skips the same weights that TotalWeight counts as nothing, so both agree on the range. With
// weights 2, 0 and 3, an `r` of 0 or 1 gives the first, 2 to 4 the third, and 5 gives null.
const Sector* PickByWeight(const Sectors& sectors, int r) {
  int64_t running = 0;
  for (const Sector* sector : sectors) {
    const int weight = sector->Probability();
    if (weight <= 0) continue;
    running += weight;
    if (r < running) return sector;
  }
  return nullptr;
}

const Sector* ChooseSector(const Sectors& sectors, Random& random) {
  if (const int forced = GetTestIndex(sectors); forced >= 0) return sectors[static_cast<size_t>(forced)];
  if (const Sector* drawn = PickByWeight(sectors, random.Range(0, TotalWeight(sectors)))) return drawn;
  // Weights no longer count here; only the kind of the current step decides who may be picked.
  Sectors plain;
  for (const Sector* sector : sectors) {
    const SectorType type = sector->CurrentStepSector().SectorType;
    if (type != SectorType::Roulette && type != SectorType::Jackpot) plain.push_back(sector);
  }
  return plain.empty() ? nullptr : random.Pick(plain);
}

Sectors ChooseSectors(Sectors sectors, Random& random) {
  Sectors drawn;
  while (!sectors.empty()) {
    const Sector* sector = ChooseSector(sectors, random);
    if (!sector) break;
    // Removing the drawn sector is what ends the loop, and it lets a forced sector come up only
    // once.
    std::erase(sectors, sector);
    drawn.push_back(sector);
  }
  return drawn;
}

namespace {

WheelTesting& Testing() {
  // Created on first use, so it exists even for a call made during static initialisation.
  static WheelTesting testing;
  return testing;
}

}  // namespace

void SetWheelTesting(WheelTesting testing) { Testing() = std::move(testing); }

bool WheelTestingSays(const std::function<bool()> WheelTesting::* part) {
  const std::function<bool()>& says = Testing().*part;
  // Calling an empty std::function throws, so an unset part is tested first and reads as false.
  return says && says();
}

int GetTestIndex(const Sectors& sectors) {
  const frame::Prefs& prefs = frame::Prefs::Instance();
  // While this switch is on, it alone decides steps 0 and 1: with no gift to find the result is
  // -1, and the jackpot switch is not asked.
  if (WheelTestingSays(&WheelTesting::permanentGift) && prefs.CurrentStepWheelFortune() < 2) {
    if (prefs.CurrentStepWheelFortune() == 0) {
      const int second = FirstWhere(sectors, [](const Sector& sector) {
        return sector.StepSectors.size() >= 2 && sector.StepSectors[1].SectorType == SectorType::Gift;
      });
      if (second >= 0) return second;
    }
    return FirstWhere(sectors, OffersGift);
  }
  if (WheelTestingSays(&WheelTesting::permanentJackpot)) {
    return FirstWhere(
        sectors, [](const Sector& sector) { return sector.CurrentStepSector().SectorType == SectorType::Jackpot; });
  }
  return -1;
}

}  // namespace morvane::economy::ChooseRandomValue
