/*
 * Measures waits by the world's frame count and clocks, which move only in world::Step.
 */
#include "engine/task/waits.h"

#include "engine/scene/world.h"

namespace morvane {
namespace {

// Keeps rounding from costing a frame.
constexpr double kSlack = 1e-5;

}  // namespace

NextFrame::NextFrame() : _frame(world::FrameCount()) {}

bool NextFrame::IsOver() { return world::FrameCount() != _frame; }

Delay::Delay(float seconds, TimeBase base) : _base(base), _end(Now() + seconds) {}

// A delay of zero is over at once and costs no frame.
bool Delay::IsOver() { return Now() + kSlack >= _end; }

double Delay::Now() const { return _base == TimeBase::Scaled ? world::Time() : world::UnscaledTime(); }

}  // namespace morvane
