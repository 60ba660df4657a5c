/*
 * Implements the game's social interface on top of the platform's social client and picks it as
 * the platform of the run. Login state, token and user id are asked of the client on every call,
 * while the initialized flag is a copy that Init refreshes. Friends and pictures come from graph
 * requests whose answers are unpacked into plain ids and addresses. When such a request fails, the
 * caller's callback is not run.
 */
#include "remote/social/social_platform.h"

#include <stdexcept>

#include "engine/util/strings.h"
#include "platform/social/social_client.h"

namespace morvane::remote {
namespace {

// The network's id of this game.
constexpr std::string_view kAppId = "morvane";
constexpr std::string_view kShortCode = "sn";

// Talks to the network through its client's graph.
class SocialNetworkPlatform final : public BaseSocialPlatform {
 public:
  // The method has the same name as the enum and hides it inside the class, hence the qualified
  // return type. In the body the name stands before a double colon, where lookup passes over
  // functions and finds the enum.
  remote::SocialPlatform SocialPlatform() const override { return SocialPlatform::SocialNetwork; }
  bool IsInitialized() const override { return _isInit; }
  bool IsLoggedIn() const override { return Client().IsLoggedIn(); }
  std::string AccessToken() const override { return Client().AccessToken(); }
  std::string UserId() const override { return Client().UserId(); }

  // The client may be ready already, and then the callback runs before Init returns.
  void Init(InitDelegate callback) override {
    _isInit = Client().IsInitialized();
    if (_isInit) {
      if (callback) callback();
      return;
    }
    Client().Init([this, callback = std::move(callback)] {
      // The state is read again rather than assumed, and the callback runs either way. A caller
      // that needs the network has to check IsInitialized afterwards.
      _isInit = Client().IsInitialized();
      if (callback) callback();
    });
  }

  void ActivateApp() override { Client().ActivateApp(); }

  // Takes two requests, one after the other: the first gets the id of the app's context, and the
  // second lists the friends under that id.
  void GetFriendsUsingApp(FriendsUsingAppDelegate callback) override {
    Client().Graph(fmt::format("/{}?fields=context", kAppId),
                   [callback](const platform::SocialClient::GraphAnswer& app) {
                     // The result may be absent, so it is tested before it is read. An absent one
                     // gives an empty context, which ends the chain on the next line.
                     const std::string context = app.result ? (*app.result)["context"]["id"].Text() : "";
                     if (!app.error.empty() || context.empty()) return;
                     Client().Graph("/" + strings::PercentEncode(context) + "/friends_using_app",
                                    [callback](const platform::SocialClient::GraphAnswer& friends) {
                                      if (!friends.error.empty() || !friends.result) return;
                                      std::vector<std::string> ids;
                                      for (const Json& person : (*friends.result)["data"]) {
                                        // Checked before the push, so an answer with 45 friends
                                        // gives the first 30.
                                        if (ids.size() == SocialSettings::ScoreListRequestMaxFriendsCount) break;
                                        ids.push_back(person["id"].Text());
                                      }
                                      if (callback) callback(ids);
                                    });
                   });
  }

  void LogIn(LogInDelegate callback) override { Client().LogIn(std::move(callback)); }
  void LogOut() override { Client().LogOut(); }
  void AppInvite(AppInviteDelegate callback) override {
    if (callback) callback(false);
  }

  void GetUserProfilePictureUrl(const std::vector<std::string>& userIds,
                                GetUserProfilePictureUrlDelegate callback) override {
    std::vector<std::string> encoded;
    // Each id is encoded before the join, so a comma within an id is not taken for a separator
    // between two.
    for (const std::string& id : userIds) encoded.push_back(strings::PercentEncode(id));
    const std::string path = "/picture?ids=" + strings::Join(encoded, ",") + "&redirect=0&width=140&height=140";
    Client().Graph(path, [callback](const platform::SocialClient::GraphAnswer& answer) {
      if (!answer.error.empty() || !answer.result) return;
      std::map<std::string, std::string> urls;
      for (const auto& [id, entry] : answer.result->Members()) {
        // An entry without a data object is left out, so the map can hold fewer ids than were
        // asked for, and callers should look up by id rather than by position.
        if (entry["data"].IsObject()) urls[id] = entry["data"]["url"].Text();
      }
      if (callback) callback(urls);
    });
  }

  void JoinGroup(const std::string& /*groupId*/, JoinGroupDelegate callback) override {
    if (callback) callback(true);
  }

 private:
  static platform::SocialClient& Client() { return platform::Social(); }

  bool _isInit = false;
};

}  // namespace

std::string SocialNetworkExtension::StringValue(remote::SocialPlatform platform) {
  if (platform != SocialPlatform::SocialNetwork) throw std::out_of_range("There is no such social network.");
  return std::string(kShortCode);
}

// The platform's class is visible in this source alone, so the constructor has to be defined here;
// users of the header know only the base class.
SocialPlatformFactory::SocialPlatformFactory() : _platform(std::make_unique<SocialNetworkPlatform>()) {}

}  // namespace morvane::remote
