#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/task/task.h"
#include "frame/registry/singleton.h"

namespace morvane {
class Json;
}

namespace morvane::remote {

// Applies the grants that a publisher hands out as links: levels, coins, hints and the like, for one player and once
// each. A grant is enciphered with the deep-link password of the settings; with none set, every link is refused.
class DynamicLinkManager : public frame::Singleton<DynamicLinkManager>, public Object {
 public:
  // A grant was applied.
  Event<> EventDynamicLinkApply;

  // Takes the link that opened the game once the backend is ready and the models of the main scene exist.
  void Synchronization();
  // The main scene's models exist, so grants may be applied from now on.
  void ActivateDynamicLinkReceived() { _isActivateDynamicLinkReceived = true; }

  // Applies the grant in a link's query, "?link=" followed by the enciphered grant, percent-encoded. Tells whether it
  // was applied; a refused one changes nothing, except for the levels raised before a bad level in its list. Once its
  // levels are in, the grant counts as used, even if what follows fails.
  bool ApplyData(std::string_view query);
  // Forgets the link that opened the game, so that it is not taken twice.
  void RemoveDynamicLinkData();

  // A feature's part of a grant, under its key (the postcards' "collections"): the handler takes the value of a grant
  // that has the key, with the goods, after the levels.
  static void AddGrantHandler(std::string key, std::function<void(const Json& value)> handler);

 private:
  friend Singleton;
  DynamicLinkManager() = default;

  static Task<> SynchronizationIsActivityBackend();
  bool Apply(std::string_view query);
  void OnDynamicLink(std::string_view link);

  bool _isActivateDynamicLinkReceived = false;
  bool _isSynchronizing = false;
};

}  // namespace morvane::remote
