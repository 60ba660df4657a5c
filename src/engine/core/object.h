#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace morvane {

// Names one Object for ever: once the object is gone, no other takes its id.
struct ObjectId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  bool IsAlive() const;
  bool operator==(const ObjectId&) const = default;
};

class Object;
// The object of this id while it lives, else null. For tools that tell what owns what.
const Object* FindObject(ObjectId id);

// The base of everything that a Ref can point at and that can own tweens, tasks and subscriptions: nodes, components
// and the game's services. Objects are made and destroyed on the main loop.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return _id; }

 private:
  ObjectId _id;
};

[[noreturn]] void ThrowEmptyRef();

// A pointer that reads as empty once its target is gone. Following an empty one throws. T may be an interface, as long
// as the thing behind it is an Object, and may be only declared where the Ref is a member.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <std::derived_from<T> U>
  Ref(U* target) : _target(target) {
    if (target) _id = dynamic_cast<const Object&>(*target).Id();
  }

  template <std::derived_from<T> U>
  Ref(U& target) : Ref(&target) {}

  template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>)
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return _id.IsAlive() ? _target : nullptr; }
  ObjectId Id() const { return _id; }

  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!_id.IsAlive()) ThrowEmptyRef();
    return _target;
  }

 private:
  T* _target = nullptr;
  ObjectId _id;
};

// Whose life a tween, task or subscription shares. Pass `this`, a node, a component or a Ref to one.
class Owner {
 public:
  Owner(const Object& object) : _id(object.Id()) {}
  Owner(const Object* object) : _id(object ? object->Id() : ObjectId{}) {}
  template <class T>
  Owner(const Ref<T>& ref) : _id(ref.Id()) {}

  // For work that touches nothing which can go away.
  static Owner Process();

  bool IsAlive() const { return _id.IsAlive(); }
  ObjectId Id() const { return _id; }
  bool operator==(const Owner&) const = default;

 private:
  ObjectId _id;
};

}  // namespace morvane
