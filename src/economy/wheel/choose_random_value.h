#pragma once

#include <functional>
#include <vector>

namespace morvane {
class Random;
}

namespace morvane::economy {

class Sector;

// The wheel's draws by weight. Sectors are the document's, which outlives the draw.
namespace ChooseRandomValue {

// The sum of the weights, and the sector that a draw of `r` below it gives: the first whose running sum exceeds `r`.
int TotalWeight(const std::vector<const Sector*>& sectors);
const Sector* PickByWeight(const std::vector<const Sector*>& sectors, int r);
// One sector by weight; when nothing weighs anything, any sector that pays a plain prize. Null when none can be had.
const Sector* ChooseSector(const std::vector<const Sector*>& sectors, Random& random);
// Every sector that can be drawn, in the order of draws without putting back. A draw that gives nothing ends it.
std::vector<const Sector*> ChooseSectors(std::vector<const Sector*> sectors, Random& random);
// The sector that a tester's switches force, or -1.
int GetTestIndex(const std::vector<const Sector*>& sectors);

// What a tester may force at the wheel: a gift on each of the first two spins, or else the jackpot; and the prize
// shown at once, without the wheel turning out its spin. Each part left unset keeps the wheel as a player has it.
struct WheelTesting {
  std::function<bool()> permanentGift;
  std::function<bool()> permanentJackpot;
  std::function<bool()> skipsSpin;
};
void SetWheelTesting(WheelTesting testing);
bool WheelTestingSays(const std::function<bool()> WheelTesting::* part);

}  // namespace ChooseRandomValue
}  // namespace morvane::economy
