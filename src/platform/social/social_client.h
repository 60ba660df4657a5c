#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/json.h"

namespace morvane::platform {

// The social network's own client. On the desktop it is a local account: SERVICES/social/account.json names the
// player ({"id", "name", "picture"}) and friends.json the friends who play ([{"id", "name", "picture"}]), where a
// picture is an address to download. Answers come in a later frame, on the main loop.
class SocialClient {
 public:
  virtual ~SocialClient() = default;

  virtual bool IsInitialized() const = 0;
  virtual void Init(std::function<void()> onInitialized) = 0;
  virtual void ActivateApp() = 0;

  virtual bool IsLoggedIn() const = 0;
  virtual void LogIn(std::function<void()> onAnswer) = 0;
  virtual void LogOut() = 0;
  virtual std::string AccessToken() const = 0;
  virtual std::string UserId() const = 0;

  // A request to the network's graph: the answer, or nothing with an error.
  struct GraphAnswer {
    std::optional<Json> result;
    std::string error;
  };
  virtual void Graph(std::string path, std::function<void(const GraphAnswer&)> onAnswer) = 0;
};

SocialClient& Social();

}  // namespace morvane::platform
