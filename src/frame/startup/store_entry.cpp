/*
 * Lets screens open the store without depending on it: the opener and the interceptor are
 * registered in one static entry, which OpenStore consults in turn.
 */
#include "frame/startup/store_entry.h"

#include <utility>

namespace morvane::frame {
namespace {

struct StoreEntry {
  std::function<void(StoreOpenFrom, Action)> open;
  std::function<bool(StoreOpenFrom, Action&)> intercept;
};

StoreEntry& Entry() {
  static StoreEntry entry;
  return entry;
}

}  // namespace

void OpenStore(StoreOpenFrom from, Action closed) {
  // The interceptor gets `closed` by reference and must leave it intact when it declines, because
  // the opener receives the same one next.
  if (Entry().intercept && Entry().intercept(from, closed)) return;
  if (Entry().open) Entry().open(from, std::move(closed));
}

bool HasStore() { return static_cast<bool>(Entry().open); }

void SetStoreOpener(std::function<void(StoreOpenFrom, Action)> open) { Entry().open = std::move(open); }

void SetStoreInterceptor(std::function<bool(StoreOpenFrom, Action&)> intercept) {
  Entry().intercept = std::move(intercept);
}

}  // namespace morvane::frame
