#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/util/type_name.h"
#include "frame/pools/base_pool.h"
#include "frame/registry/manager_singletons.h"
#include "frame/startup/async_steps.h"

namespace morvane::frame {

// The pools that the whole game shares, one for each kind of view, with the idle views under this node. A view lays
// itself out when it is created, so its type is all that its pool needs; its node is named after that type.
class PoolManager : public Component, public IAsyncAwake {
 public:
  template <class T>
  BasePool<T>& Pool() {
    std::unique_ptr<Object>& pool = _pools[typeid(T)];
    if (!pool) {
      const auto make = [](Node& parent) -> T& { return parent.AddChild<T>(TypeName(typeid(T))); };
      pool = std::make_unique<BasePool<T>>(make, GetNode());
    }
    return static_cast<BasePool<T>&>(*pool);
  }

  // Has that many made during start-up, rather than in the middle of play.
  template <class T>
  void Prepare(int count) {
    _preparations.push_back([this, count] { Pool<T>().Reserve(count); });
  }

  Task<> AwakeCall(BreakerHelper& breakerHelper) override {
    for (const Action& prepare : _preparations) {
      prepare();
      co_await breakerHelper.Await();
    }
  }

 private:
  std::unordered_map<std::type_index, std::unique_ptr<Object>> _pools;
  std::vector<Action> _preparations;
};

// `SharedPool<Inscription>().Pop(parent)`, and later `inscription.ReturnInPool()`.
template <class T>
BasePool<T>& SharedPool() {
  return Services().PoolManager().Pool<T>();
}

}  // namespace morvane::frame
