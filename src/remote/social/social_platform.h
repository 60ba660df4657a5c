#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/registry/singleton.h"

namespace morvane::remote {

enum class SocialPlatform { SocialNetwork };

struct SocialSettings {
  // The most friends that one request lists.
  static constexpr size_t ScoreListRequestMaxFriendsCount = 30;
};

// Someone on the network. Two are the same person when their ids are.
class SocialUserInfo {
 public:
  SocialUserInfo(std::string id, std::string name, std::string profilePictureUrl)
      : _id(std::move(id)), _name(std::move(name)), _profilePictureUrl(std::move(profilePictureUrl)) {}
  const std::string& Id() const { return _id; }
  const std::string& Name() const { return _name; }
  bool operator==(const SocialUserInfo& other) const { return _id == other._id; }

 private:
  std::string _id, _name, _profilePictureUrl;
};

struct PlayerInfo {
  std::string Id;
  int Score = 0;
};

// The game's way to the social network: login, friends who play, and their pictures.
class BaseSocialPlatform {
 public:
  using InitDelegate = std::function<void()>;
  using FriendsUsingAppDelegate = std::function<void(const std::vector<std::string>&)>;
  using LogInDelegate = std::function<void()>;
  using AppInviteDelegate = std::function<void(bool)>;
  using GetUserProfilePictureUrlDelegate = std::function<void(const std::map<std::string, std::string>&)>;
  using JoinGroupDelegate = std::function<void(bool)>;

  virtual ~BaseSocialPlatform() = default;

  virtual remote::SocialPlatform SocialPlatform() const = 0;
  virtual bool IsInitialized() const = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual std::string AccessToken() const = 0;
  virtual std::string UserId() const = 0;

  virtual void Init(InitDelegate callback) = 0;
  virtual void ActivateApp() = 0;
  // At most thirty, in the network's order. No answer is given when the network fails.
  virtual void GetFriendsUsingApp(FriendsUsingAppDelegate callback) = 0;
  // The callback runs whatever the outcome.
  virtual void LogIn(LogInDelegate callback) = 0;
  virtual void LogOut() = 0;
  virtual void AppInvite(AppInviteDelegate callback) = 0;
  // The addresses of those pictures that the network has. No answer is given when the request fails.
  virtual void GetUserProfilePictureUrl(const std::vector<std::string>& userIds,
                                        GetUserProfilePictureUrlDelegate callback) = 0;
  virtual void JoinGroup(const std::string& groupId, JoinGroupDelegate callback) = 0;
};

struct SocialNetworkExtension {
  // The network's two-letter code, for reports and the feedback mail.
  static std::string StringValue(remote::SocialPlatform platform);
};

// Makes the one platform of the run.
class SocialPlatformFactory : public frame::Singleton<SocialPlatformFactory> {
 public:
  BaseSocialPlatform& CurrentSocialPlatform() { return *_platform; }

 private:
  friend Singleton;
  SocialPlatformFactory();

  std::unique_ptr<BaseSocialPlatform> _platform;
};

inline BaseSocialPlatform& CurrentSocialPlatform() { return SocialPlatformFactory::Instance().CurrentSocialPlatform(); }

}  // namespace morvane::remote
