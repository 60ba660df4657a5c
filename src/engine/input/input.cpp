/*
 * Queues what is pushed and plays it back in Dispatch, where presses, moves and releases become
 * events on Touchables. Press opens a Contact for a finger, Move carries it along and may start a
 * drag, and Lift takes it out and raises the closing events. The contacts and the pointers are two
 * lists in the same order, so whatever adds or removes in one must do so in the other. Handlers
 * run in the midst of these steps, which is why state is stored before most of them are called.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/scene/draw_order.h"
#include "engine/scene/world.h"

namespace morvane::input {
namespace {

// How far a finger moves before its press becomes a drag, and how closely a stroke is followed.
constexpr float kDragThreshold = 12;
constexpr float kStrokeStep = 8;
constexpr float kLongestStroke = 4000;

using PointerEvent = Event<const Pointer&> Touchable::*;

// `pressed` took the press and is owed an Up, `under` is where the finger is now, and `dragged` is
// empty until a drag begins.
struct Contact {
  Pointer pointer;
  Ref<Touchable> pressed;
  Ref<Touchable> under;
  Ref<Touchable> dragged;
};

struct State {
  std::vector<Action> queue;
  std::vector<Contact> contacts;
  // The pointers of `contacts`, index by index, kept apart so that Pointers() can hand them out as
  // a span.
  std::vector<Pointer> pointers;
  DrawOrder order;
  bool multiTouch = true;
  bool pressed = false;
  bool released = false;
  bool back = false;
} state;

// Removes the finger before its closing events are raised, so a handler that lifts all fingers
// cannot lift this one twice.
std::optional<Contact> TakeContact(int finger) {
  const auto found = std::ranges::find(state.contacts, finger, [](const Contact& c) { return c.pointer.finger; });
  if (found == state.contacts.end()) return std::nullopt;
  const Contact contact = *found;
  state.contacts.erase(found);
  std::erase_if(state.pointers, [finger](const Pointer& pointer) { return pointer.finger == finger; });
  return contact;
}

// Handlers may lift all fingers, so a contact is worked on as a copy and stored again only if it is still down.
void Store(const Contact& contact) {
  for (std::size_t i = 0; i < state.contacts.size(); ++i) {
    if (state.pointers[i].finger != contact.pointer.finger) continue;
    state.contacts[i] = contact;
    state.pointers[i] = contact.pointer;
  }
}

bool Listens(const Touchable* target) { return target && target->IsRunning() && target->IsInteractable(); }

void Send(Touchable* target, PointerEvent event, const Pointer& pointer) {
  if (Listens(target)) (target->*event).Raise(pointer);
}

// Starts at `from` itself and climbs, passing over nodes that do not listen or have no subscriber.
// It is a template because Drag and Wheel are events of different types.
template <class Member>
Touchable* NearestSubscribed(const Touchable* from, Member event) {
  for (Node* node = from ? &from->GetNode() : nullptr; node; node = node->Parent()) {
    Touchable* touchable = node->GetTouchable();
    if (Listens(touchable) && (touchable->*event).HasSubscribers()) return touchable;
  }
  return nullptr;
}

void SetUnder(Contact& contact, Touchable* under) {
  if (contact.under == under) return;
  // The new target is in place before Exit is raised. With null for `under` only Exit goes out.
  Send(std::exchange(contact.under, under), &Touchable::Exit, contact.pointer);
  Send(under, &Touchable::Enter, contact.pointer);
}

void FollowStroke(Contact& contact, Vec2 to) {
  const Vec2 from = contact.pointer.position;
  // A move of 20 takes 1 + 2 = 3 steps. Beyond 4000 the count stays at 501 and the steps grow
  // longer.
  const int steps = 1 + static_cast<int>(std::min(glm::distance(from, to), kLongestStroke) / kStrokeStep);
  contact.pointer.delta = to - from;
  // Collected once for the stroke; handlers that change the scene on the way do not alter what
  // later steps hit.
  state.order.Collect(world::Root());
  for (int step = 1; step <= steps; ++step) {
    contact.pointer.position = glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps));
    SetUnder(contact, HitTest(state.order, contact.pointer.position));
  }
}

void BeginDragIfFarEnough(Contact& contact) {
  const Pointer& pointer = contact.pointer;
  // Measured from the press, so slow moves add up: three of 5 in one direction make 15 and start
  // the drag.
  if (contact.dragged || glm::distance(pointer.position, pointer.pressPosition) < kDragThreshold) return;
  if (contact.pressed && contact.pressed->holdsPress) return;
  contact.dragged = NearestSubscribed(contact.pressed.Get(), &Touchable::Drag);
  if (!contact.dragged) return;
  // The drag goes to an ancestor, so the pressed element gets its Up now. Clearing it first keeps
  // Lift from raising a second one.
  if (contact.pressed.Get() != contact.dragged.Get()) std::exchange(contact.pressed, nullptr)->Up.Raise(pointer);
  Send(contact.dragged, &Touchable::BeginDrag, pointer);
}

void Move(int finger, Vec2 position) {
  const auto found = std::ranges::find(state.pointers, finger, &Pointer::finger);
  if (found == state.pointers.end() || found->position == position) return;
  Contact contact = state.contacts[found - state.pointers.begin()];
  FollowStroke(contact, position);
  // Stored before the drag events, so their handlers find the new position in Pointers(); the
  // second Store keeps what the drag changed.
  Store(contact);
  BeginDragIfFarEnough(contact);
  Send(contact.dragged, &Touchable::Drag, contact.pointer);
  Store(contact);
}

void Lift(int finger, bool mayClick) {
  std::optional<Contact> contact = TakeContact(finger);
  if (!contact) return;
  state.released = true;
  const Pointer& pointer = contact->pointer;
  // Decided before any handler runs, as one may move or remove what lies under the finger. Two
  // nulls compare equal here, and Listens then turns the click down.
  const bool clicks = mayClick && !contact->dragged && HitTest(pointer.position) == contact->pressed;
  AnyUp().Raise(pointer);
  // Raised directly, past the check in Send, because an element switched off since the press is
  // still owed it.
  if (contact->pressed) contact->pressed->Up.Raise(pointer);
  if (clicks && Listens(contact->pressed)) contact->pressed->Click.Raise();
  if (contact->dragged) contact->dragged->EndDrag.Raise(pointer);
  SetUnder(*contact, nullptr);
}

void Press(int finger, Vec2 position) {
  // A finger that goes down again without a release ends its first press without a click.
  Lift(finger, false);
  if (!state.multiTouch && !state.contacts.empty()) return;
  Contact contact{.pointer = {.finger = finger, .position = position, .pressPosition = position}};
  // Listed before AnyDown, so its handlers see the finger; the hit test comes after them and sees
  // what they changed.
  state.contacts.push_back(contact);
  state.pointers.push_back(contact.pointer);
  state.pressed = true;
  AnyDown().Raise(contact.pointer);
  contact.pressed = HitTest(position);
  SetUnder(contact, contact.pressed);
  Store(contact);
  Send(contact.pressed, &Touchable::Down, contact.pointer);
}

}  // namespace

void PushDown(int finger, Vec2 position) {
  state.queue.emplace_back([=] { Press(finger, position); });
}

void PushMove(int finger, Vec2 position) {
  state.queue.emplace_back([=] { Move(finger, position); });
}

void PushUp(int finger, Vec2 position) {
  // Brings the finger to where it was released, so the drag gets its last stretch and the click is
  // tested there.
  PushMove(finger, position);
  state.queue.emplace_back([=] { Lift(finger, true); });
}

void PushWheel(Vec2 position, float steps) {
  state.queue.emplace_back([=] {
    Touchable* target = NearestSubscribed(HitTest(position), &Touchable::Wheel);
    if (target) target->Wheel.Raise({.position = position, .pressPosition = position}, steps);
  });
}

void PushBack() {
  state.queue.emplace_back([] { state.back = true; });
}

void PushText(std::string text) {
  state.queue.emplace_back([text = std::move(text)] { Typed().Raise(text); });
}

Event<const Pointer&>& AnyDown() {
  static Event<const Pointer&> event;
  return event;
}

Event<const Pointer&>& AnyUp() {
  static Event<const Pointer&> event;
  return event;
}

Event<const std::string&>& Typed() {
  static Event<const std::string&> event;
  return event;
}

bool WasPressed() { return state.pressed; }
bool WasReleased() { return state.released; }
bool WasBackPressed() { return state.back; }
std::span<const Pointer> Pointers() { return state.pointers; }
void SetMultiTouch(bool enabled) { state.multiTouch = enabled; }
bool IsMultiTouch() { return state.multiTouch; }

void Dispatch() {
  state.pressed = state.released = state.back = false;
  // The queue is emptied first, so what handlers push waits for the next Dispatch.
  for (const Action& event : std::exchange(state.queue, {})) Shielded("An input handler", event);
}

void CancelPointers() {
  // Goes first, or a waiting press would land after the fingers were lifted.
  state.queue.clear();
  while (!state.pointers.empty()) Shielded("An input handler", [] { Lift(state.pointers.back().finger, false); });
}

}  // namespace morvane::input
