#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"

namespace morvane::frame {

template <class T>
class BasePool;

// A view that comes and goes too often to be made anew: `class Spice : public BaseObject<Spice>`.
template <class T>
class BaseObject : public Component {
 public:
  // Without a pool it is cleared and destroyed. With `isOverrideReturnPool` it goes back under the pool's parent even
  // if that pool leaves its objects where they are.
  void ReturnInPool(bool isOverrideReturnPool = false) {
    if (_pool) return _pool->Push(static_cast<T&>(*this), isOverrideReturnPool);
    Clear();
    GetNode().Destroy();
  }

 protected:
  // Once, when a pool has made it.
  virtual void Initialized() {}
  // Whenever it goes back: stop what runs, and forget the last use.
  virtual void Clear() {}

 private:
  friend class BasePool<T>;

  Ref<BasePool<T>> _pool;
  bool _isIdle = false;
};

// Keeps idle views, inactive, for their next use, and makes more when it runs out. One that is destroyed with its
// scene is simply forgotten, and handing one back twice is harmless.
template <class T>
class BasePool : public Object {
 public:
  // Makes a view under `parent`.
  using Factory = std::function<T&(Node& parent)>;

  // With `isReturnParent`, views that come back are moved under `parent` again.
  BasePool(Factory factory, Node& parent, int defaultCount = 0, bool isReturnParent = true)
      : _factory(std::move(factory)), _parent(parent), _isReturnParent(isReturnParent) {
    Reserve(defaultCount);
  }

  // Makes views until that many are idle.
  void Reserve(int count) {
    while (std::ssize(_stack) < count) Push(Create());
  }

  T& Pop(bool isActive = true) {
    while (!_stack.empty() && !_stack.back()) _stack.pop_back();
    if (_stack.empty()) _stack.push_back(Create());
    T& view = *_stack.back();
    _stack.pop_back();
    Base(view)._isIdle = false;
    view.GetNode().SetActive(isActive);
    return view;
  }

  T& Pop(Node& parent, Keep keep = Keep::LocalPlace) {
    T& view = Pop();
    view.GetNode().SetParent(parent, keep);
    return view;
  }

  void Push(T& view, bool isOverrideReturnPool = false) {
    if (std::exchange(Base(view)._isIdle, true)) return;
    view.GetNode().SetActive(false);
    if (_parent && (_isReturnParent || isOverrideReturnPool)) {
      view.GetNode().SetParent(*_parent, Keep::LocalPlace);
    }
    Base(view).Clear();
    _stack.push_back(view);
  }

 private:
  static BaseObject<T>& Base(T& view) { return view; }

  T& Create() {
    T& view = _factory(*_parent);
    Base(view)._pool = this;
    Base(view).Initialized();
    return view;
  }

  Factory _factory;
  Ref<Node> _parent;
  bool _isReturnParent;
  std::vector<Ref<T>> _stack;
};

}  // namespace morvane::frame
