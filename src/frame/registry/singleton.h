#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <new>

namespace morvane::frame {

// The base of a model that exists once: `class Prefs : public Singleton<Prefs> { friend Singleton; Prefs(); };`.
// It is made on first use and lives as long as the process. Code that its constructor's body calls may already ask
// for it on the same thread; another thread that asks meanwhile waits until it is made. What the model then does is
// for the main loop, unless the model says otherwise.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    if (T* made = _instance.load(std::memory_order_acquire)) return *made;
    return CreateInstance();
  }

  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 protected:
  Singleton() = default;
  ~Singleton() = default;

 private:
  // The lock is recursive, so that a constructor may reach its own instance, which the other threads see only once
  // it is whole.
  static T& CreateInstance() {
    static std::recursive_mutex lock;
    const std::lock_guard guard(lock);
    if (T* made = _instance.load(std::memory_order_relaxed)) return *made;
    alignas(T) static std::byte storage[sizeof(T)];
    auto* const instance = reinterpret_cast<T*>(storage);
    if (_making) return *instance;
    _making = true;
    try {
      new (storage) T();
    } catch (...) {
      _making = false;
      throw;
    }
    _making = false;
    _instance.store(instance, std::memory_order_release);
    return *instance;
  }

  static inline std::atomic<T*> _instance = nullptr;
  static inline bool _making = false;
};

}  // namespace morvane::frame
