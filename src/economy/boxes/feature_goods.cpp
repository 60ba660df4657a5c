/*
 * Keeps the goods whose stock belongs to a feature in one list, filled through RegisterGood and
 * searched by type or by counter. The pointers handed out lead into that vector, so they should be
 * used at once and not held across the registration of a new type, which may move the entries.
 */
#include "economy/boxes/feature_goods.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace morvane::economy {
namespace {

std::vector<std::pair<BoxValueType, FeatureGood>>& Goods() {
  static std::vector<std::pair<BoxValueType, FeatureGood>> goods;
  return goods;
}

}  // namespace

// Registering a type again replaces its good in place, so its position in ForEachGood stays the
// same.
void RegisterGood(BoxValueType type, FeatureGood good) {
  auto& goods = Goods();
  const auto held = std::ranges::find(goods, type, &std::pair<BoxValueType, FeatureGood>::first);
  if (held != goods.end()) {
    held->second = std::move(good);
  } else {
    goods.emplace_back(type, std::move(good));
  }
}

const FeatureGood* FindGood(BoxValueType type) {
  const auto& goods = Goods();
  const auto held = std::ranges::find(goods, type, &std::pair<BoxValueType, FeatureGood>::first);
  return held == goods.end() ? nullptr : &held->second;
}

const FeatureGood* FindGoodOfCounter(presentation::VfxType counter) {
  for (const auto& [type, good] : Goods()) {
    // A good without a counter holds an empty optional, which equals no counter.
    if (good.counter == counter) return &good;
  }
  return nullptr;
}

void ForEachGood(const std::function<void(BoxValueType type, const FeatureGood& good)>& visit) {
  for (const auto& [type, good] : Goods()) visit(type, good);
}

}  // namespace morvane::economy
