/*
 * Keeps a table of slots by which an ObjectId tells whether its Object still lives. The
 * constructor takes a free slot, and the destructor raises that slot's generation, so ids handed
 * out before no longer match. The table has no lock, hence the checks for the main thread.
 */
#include "engine/core/object.h"

#include <stdexcept>
#include <vector>

#include "engine/core/main_thread.h"

namespace morvane {
namespace {

struct Slots {
  std::vector<std::uint32_t> generations;
  std::vector<const Object*> objects;
  std::vector<std::uint32_t> free;
};

// Never destroyed, because static objects end after it would.
Slots& AllSlots() {
  static auto* const slots = new Slots;
  return *slots;
}

}  // namespace

// Generations count from 1, so a default id is never alive.
bool ObjectId::IsAlive() const { return generation != 0 && AllSlots().generations[slot] == generation; }

const Object* FindObject(ObjectId id) { return id.IsAlive() ? AllSlots().objects[id.slot] : nullptr; }

Object::Object() {
  ExpectMainThread("an object of the scene");
  Slots& slots = AllSlots();
  // A new slot passes through the free list like a used one. Slot 0 first gives the id {0, 1};
  // after that object is gone, its next holder gets {0, 2}.
  if (slots.free.empty()) {
    slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
    slots.generations.push_back(1);
    slots.objects.push_back(nullptr);
  }
  _id = {slots.free.back(), slots.generations[slots.free.back()]};
  slots.objects[_id.slot] = this;
  slots.free.pop_back();
}

Object::~Object() {
  ExpectMainThread("an object of the scene");
  Slots& slots = AllSlots();
  ++slots.generations[_id.slot];
  slots.objects[_id.slot] = nullptr;
  slots.free.push_back(_id.slot);
}

void ThrowEmptyRef() { throw std::logic_error("Followed a reference to something that is gone or was never set."); }

Owner Owner::Process() {
  // Never deleted, so this owner stays alive.
  static const auto* const process = new Object;
  return process;
}

}  // namespace morvane
