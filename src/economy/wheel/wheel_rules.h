#pragma once

namespace morvane::economy {

// What the wheel's window and button read of the day's spins.
namespace WheelRules {

// Spins made today; the first of a day is free, later ones need a free spin or a video.
int TotalSpinsPerDay();
// The spins that can still be had today, as the kitchen's badge counts them.
int AvailableSpins();
// Whether the spin button can be used now.
bool IsAvailableSpin();
// Whether every spin of the day was made.
bool IsSpinsOver();
// Neither a free spin nor a video spin is left.
bool IsVideoSpinsOver();
// Brings the video spins in line with the spins made, of which the first was free.
void ActualizeAvailableAdsSpins();

}  // namespace WheelRules
}  // namespace morvane::economy

namespace morvane::economy {
struct Gift;
class Sector;
}  // namespace morvane::economy

namespace morvane::economy::WheelRules {

// The coins that a spin's report names: the sector's whole ladder of prizes, and the gift shown on it.
int SpinReward(const Sector& sector, const Gift* gift);
// The wheel turns backwards by this angle to stop with the sector of `index` under the pointer, `jitter` degrees
// off its middle, whatever angle it started from.
float SpinAngle(int turns, float startAngle, int index, float jitter);
// Seconds of turning at `secondsPerSector` for each sector passed, stretched to whole cycles of the pointer's nod.
float SpinDuration(float secondsPerSector, float angle);

}  // namespace morvane::economy::WheelRules
