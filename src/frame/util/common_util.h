#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/util/random.h"

namespace morvane::frame {

// The stored form of a list: its items joined by ";".
struct CommonUtil {
  // Empty items at the front leave no trace.
  template <class Items>
  static std::string ListToString(const Items& items) {
    std::string text;
    for (const auto& item : items) text += fmt::format("{}{}", text.empty() ? "" : ";", item);
    return text;
  }

  // An empty text is an empty list; otherwise empty items count.
  static std::vector<std::string> StringToList(std::string_view text);
  // Skips whatever is not a number.
  static std::vector<int> StringToIntList(std::string_view text);
};

struct Logic {
  // Shuffles. With `guaranteed`, at least one of two or more items changes its place.
  template <class Items>
  static void SortRandom(Items& items, bool guaranteed, Random& random = Random::Shared()) {
    const int count = static_cast<int>(items.size());
    bool moved = false;
    for (int i = 0; i < count; ++i) {
      const int other = random.Range(i, count);
      if (other == i) continue;
      std::swap(items[i], items[other]);
      moved = true;
    }
    if (guaranteed && !moved && count > 1) std::swap(items[0], items[random.Range(1, count)]);
  }
};

struct UniqueGuid {
  // Like "K7Q2-0ZXA-M4BD".
  static std::string NewGuid();
};

}  // namespace morvane::frame
