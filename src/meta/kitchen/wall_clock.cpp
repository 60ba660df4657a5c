/*
 * Draws a clock face with two hands and turns them to the current time once a second while the
 * component is enabled. Enabling starts a task and disabling cancels it; the hands are made in
 * OnCreate, which has to run first.
 */
#include "meta/kitchen/wall_clock.h"

#include "engine/task/waits.h"
#include "engine/util/clock.h"
#include "ui/box.h"

namespace morvane::meta {
namespace {

constexpr int kHoursOnTheFace = 12;
constexpr float kSecondsBetweenTicks = 1;

}  // namespace

void WallClock::OnCreate() {
  ui::Box clock(this);
  const float side = GetNode().Width();
  clock.Image({.name = "Face", .sprite = "kitchen/clock", .at = ui::Fill()});
  // Each hand turns about the middle of the face, from its own foot.
  hours = &clock
               .Image({.name = "Hours",
                       .sprite = "kitchen/clock_hour",
                       .at = ui::Center().Pivoted(0.5f, 0.12f),
                       .size = {0, side * 0.3f}})
               .GetNode();
  minutes = &clock
                 .Image({.name = "Minutes",
                         .sprite = "kitchen/clock_minute",
                         .at = ui::Center().Pivoted(0.5f, 0.1f),
                         .size = {0, side * 0.4f}})
                 .GetNode();
  clock.Image({.name = "Pin", .sprite = "kitchen/clock_pin", .at = ui::Center(), .size = Vec2(side * 0.1f)});
}

void WallClock::OnEnable() {
  // Keeps a single loop running even if one was left from before.
  _tick.Cancel();
  _tick = Spawn(this, Tick());
}

void WallClock::OnDisable() { _tick.Cancel(); }

Task<> WallClock::Tick() {
  while (true) {
    // Set before the wait, so the hands are right as soon as the clock appears.
    SetHands();
    co_await Delay(kSecondsBetweenTicks, TimeBase::Unscaled);
  }
}

void WallClock::SetHands() {
  const DateTime now = Clock::Now();
  // Negative angles turn clockwise. At 15:30 the hour hand gets (3 * 60 + 30) * 0.5 = 105 degrees,
  // and the minute hand 1800 * 0.1 = 180.
  hours->SetRotation(-static_cast<float>((now.Hour() % kHoursOnTheFace) * 60 + now.Minute()) * RotationStep);
  minutes->SetRotation(-static_cast<float>(now.Minute() * 60 + now.Second()) * RotationStepMinute);
}

}  // namespace morvane::meta
