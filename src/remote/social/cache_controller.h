#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/gfx/sprite.h"
#include "engine/scene/component.h"
#include "frame/startup/async_steps.h"
#include "remote/social/social_platform.h"

namespace morvane::remote {

// The pictures of players on the social network, by their id: in memory for the run, and on disk between runs. A
// picture is downloaded once, however many wait for it. A failed download leaves its callers waiting for good, so
// they keep whatever they showed.
class CacheController : public Component, public frame::IAsyncAwake {
 public:
  using IconCallback = std::function<void(const Sprite&)>;
  using FriendIconCallback = std::function<void(const PlayerInfo&, const Sprite&)>;

  static constexpr std::string_view Jpg = ".jpg";
  static std::filesystem::path PathDirectory();

  Task<> AwakeCall(frame::BreakerHelper& breakerHelper) override;

  void LoadIcon(const std::string& id, IconCallback callback);
  void LoadIconFriends(const std::vector<PlayerInfo>& players, FriendIconCallback callback);

 private:
  void Loading();
  void StartDownload(const std::string& key, const std::string& url);
  void Save(const std::string& id, std::string_view bytes);

  std::map<std::string, Sprite> _cache;
  std::map<std::string, std::vector<IconCallback>> _waitDownload;
};

}  // namespace morvane::remote
