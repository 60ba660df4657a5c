#pragma once

#include <cstddef>
#include <new>

namespace morvane::frame {

// The base of a model that exists once: `class Prefs : public Singleton<Prefs> { friend Singleton; Prefs(); };`.
// It is made on first use, on the main loop, and lives as long as the process. Code that its constructor's body calls
// may already ask for it.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    if (!_instance) CreateInstance();
    return *_instance;
  }

  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 protected:
  Singleton() = default;
  ~Singleton() = default;

 private:
  static void CreateInstance() {
    alignas(T) static std::byte storage[sizeof(T)];
    _instance = reinterpret_cast<T*>(storage);
    try {
      new (storage) T();
    } catch (...) {
      _instance = nullptr;
      throw;
    }
  }

  static inline T* _instance = nullptr;
};

}  // namespace morvane::frame
