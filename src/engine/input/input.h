#pragma once

#include <span>
#include <string>

#include "engine/core/event.h"
#include "engine/input/touchable.h"

namespace morvane {
class DrawOrder;
}

// Takes what the window reports and hands it to the scene at the head of the next frame.
namespace morvane::input {

// For the window. Positions are in world space.
void PushDown(int finger, Vec2 position);
void PushMove(int finger, Vec2 position);
void PushUp(int finger, Vec2 position);
void PushWheel(Vec2 position, float steps);
void PushBack();
// Typed text; "\b" erases and "\n" submits.
void PushText(std::string text);

// Every press and release, wherever it lands, before the element under it hears of it.
Event<const Pointer&>& AnyDown();
Event<const Pointer&>& AnyUp();
Event<const std::string&>& Typed();

// What happened in this frame.
bool WasPressed();
bool WasReleased();
bool WasBackPressed();
// The fingers that are down, oldest first.
std::span<const Pointer> Pointers();

// When off, a second finger is ignored.
void SetMultiTouch(bool enabled);
bool IsMultiTouch();

// What a press at this point would reach.
Touchable* HitTest(Vec2 position);
Touchable* HitTest(const DrawOrder& order, Vec2 position);

// For the main loop: delivers the queue; lifts all fingers without a click.
void Dispatch();
void CancelPointers();

}  // namespace morvane::input
