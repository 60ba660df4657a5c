#pragma once

#include <functional>

#include "engine/core/action.h"

namespace morvane::frame {

// Where a way into the store starts.
enum class StoreOpenFrom { GameScreen, Kitchen, Hint };

// A tap on a coin counter or its plus, or a hint that costs more coins than the player has. It opens the store, unless
// an interceptor (a running sale) opens its own offer instead; without a store it does nothing. `closed` runs once the
// store, or what opened in its place, has closed.
void OpenStore(StoreOpenFrom from, Action closed = {});

// Whether a store is there to open: a coin counter takes taps only then.
bool HasStore();

// The store's own opener, set once at start-up.
void SetStoreOpener(std::function<void(StoreOpenFrom from, Action closed)> open);
// Asked before the store opens; true means it opened something else, and took `closed` with it.
void SetStoreInterceptor(std::function<bool(StoreOpenFrom from, Action& closed)> intercept);

}  // namespace morvane::frame
