#include "frame/registry/manager_singletons.h"

#include <fmt/format.h>

#include <stdexcept>

namespace morvane::frame {

void ManagerSingletons::ThrowMissing(const char* request) {
  throw std::logic_error(fmt::format("A service was used before the main scene made it: {}", request));
}

}  // namespace morvane::frame
