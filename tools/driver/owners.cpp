#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <typeinfo>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "engine/util/type_name.h"
#include "observe.h"

namespace morvane::driver {
namespace {

// A node by its path, a component by its node's path and its class, anything else by its class.
std::string Describe(Owner owner) {
  const Object* object = FindObject(owner.Id());
  if (!object) return "(gone)";
  if (owner == Owner::Process()) return "(process)";
  if (const auto* node = dynamic_cast<const Node*>(object)) return node->Path();
  if (const auto* component = dynamic_cast<const Component*>(object)) {
    return component->GetNode().Path() + " " + TypeName(typeid(*component));
  }
  return TypeName(typeid(*object));
}

// In full, since a lambda's type is named after the function that made it.
std::string Spelled(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> spelled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                            std::free);
  return spelled ? spelled.get() : type.name();
}

// The most common first.
Json Counted(const std::map<std::string, int>& counts) {
  std::vector<std::pair<std::string, int>> sorted(counts.begin(), counts.end());
  std::ranges::stable_sort(sorted, std::greater{}, &std::pair<std::string, int>::second);
  std::vector<Json::Member> members;
  for (const auto& [what, count] : sorted) members.emplace_back(what, count);
  return Json::Object(std::move(members));
}

Json ByOwner(const std::vector<Owner>& owners) {
  std::map<std::string, int> counts;
  for (const Owner owner : owners) ++counts[Describe(owner)];
  return Counted(counts);
}

// The nodes of the tree by their path, digits taken out so that a row of "Cell12"s counts as one place; what lives
// outside the tree counts as "(detached)".
Json NodesByPlace() {
  std::map<std::string, int> counts;
  int inTree = 0;
  std::function<void(const Node&)> count = [&](const Node& node) {
    std::string path = node.Path();
    std::erase_if(path, [](char c) { return c >= '0' && c <= '9'; });
    ++counts[path];
    ++inTree;
    for (int child = 0; child < node.ChildCount(); ++child) count(node.Child(child));
  };
  count(world::Root());
  counts["(detached)"] = world::LiveNodeCount() - inTree;
  return Counted(counts);
}

}  // namespace

Json Owners() {
  std::map<std::string, int> subscriptions;
  for (const LiveSubscription& subscription : LiveSubscriptions()) {
    ++subscriptions[Describe(subscription.owner) + " <- " + Spelled(*subscription.callback)];
  }
  return Json::Object({{"nodes", NodesByPlace()},
                       {"tweens", ByOwner(tween::LiveOwners())},
                       {"tasks", ByOwner(tasks::LiveOwners())},
                       {"subscriptions", Counted(subscriptions)}});
}

}  // namespace morvane::driver
