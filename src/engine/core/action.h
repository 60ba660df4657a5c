#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace morvane {

using Action = std::function<void()>;

// Calls a callback that may be unset. It runs on a copy, so it may replace the field that it came from.
template <class... Params, class... Args>
void Call(std::function<void(Params...)> callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

// Wraps a callback that is handed to something which may outlive `owner`: afterwards it does nothing.
template <class Callback>
auto WhileAlive(Owner owner, Callback callback) {
  return [owner, callback = std::move(callback)](auto&&... args) {
    if (owner.IsAlive()) callback(std::forward<decltype(args)>(args)...);
  };
}

// Runs game code on behalf of the main loop: an exception is logged, and the frame goes on.
template <class Work>
bool Shielded(std::string_view what, Work&& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    log::Error("{} failed: {}", what, error.what());
    return false;
  }
}

}  // namespace morvane
