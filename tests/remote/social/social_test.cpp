/*
 * Tests the social platform and the picture cache against friend and account files on disk and a
 * web server on loopback. The fixture writes those files, logs in and runs frames until the
 * platform is ready. The tests then ask for friends or pictures, run more frames so that the
 * answers can arrive, and look at what came back, what was requested and what was kept.
 */
#include <gmock/gmock.h>

#include "engine/gfx/texture.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/io/json.h"
#include "engine/scene/world.h"
#include "frame/storage/prefs.h"
#include "platform/services.h"
#include "remote/social/cache_controller.h"
#include "remote/social/social_platform.h"
#include "support/fresh_stores.h"
#include "support/http_server.h"

namespace morvane::remote {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string Png() { return Picture{2, 2, std::vector<uint8_t>(2 * 2 * 4, 200)}.EncodePng(); }

// A player logged in to the local network, whose friends' pictures a real server on loopback hands out.
struct Social : test::FreshStores {
  // The order matters: the services are opened on their folder first, and both files are written
  // before Init and LogIn.
  Social() {
    platform::OpenServices(services.Path());
    std::vector<Json> friends;
    // More than the thirty that the platform lists, so that the limit shows.
    for (int i = 0; i < 45; ++i) {
      friends.push_back(Json::Object({{"id", fmt::format("f{}", i)},
                                      {"name", fmt::format("Friend {}", i)},
                                      {"picture", server.Serve(fmt::format("/f{}.png", i), Png())}}));
    }
    // Served with status 200, so the download succeeds and only the decoding can fail.
    friends.push_back(Json::Object({{"id", "bad"}, {"picture", server.Serve("/bad.png", "no picture")}}));
    // Joined to a folder as a file name, this id would lead to "b" in the folder above it.
    friends.push_back(Json::Object({{"id", "a/../../b"}, {"picture", server.Serve("/path.png", Png())}}));
    Write("friends.json", Json::Array(std::move(friends)));
    Write("account.json", Json::Object({{"id", "me"}, {"name", "Me"}}));
    http::SetReachable(true);

    CurrentSocialPlatform().Init({});
    CurrentSocialPlatform().LogIn({});
    RunFor(0.1f);
  }

  void Write(std::string_view name, const Json& json) {
    std::filesystem::create_directories(services.Path() / "social");
    files::Write(services.Path() / "social" / std::string(name), json.Dump());
  }

  // Made on first use. The scene tree holds the controller, so the pointer is of no use after
  // world::Shutdown; the test that shuts the world down adds its own.
  CacheController& Cache() {
    if (!_cache) _cache = &world::Root().AddChild<CacheController>("PictureCache");
    return *_cache;
  }

  test::TempFolder services;
  test::HttpServer server;

 private:
  CacheController* _cache = nullptr;
};

TEST_F(Social, FriendsWhoPlayAreListedUpToThirty) {
  ASSERT_TRUE(CurrentSocialPlatform().IsLoggedIn());
  std::vector<std::string> ids;
  CurrentSocialPlatform().GetFriendsUsingApp([&ids](const std::vector<std::string>& friends) { ids = friends; });
  RunFor(0.1f);
  ASSERT_EQ(ids.size(), 30u);
  EXPECT_EQ(ids.front(), "f0");
  EXPECT_EQ(SocialNetworkExtension::StringValue(SocialPlatform::SocialNetwork), "sn");
  EXPECT_THROW(SocialNetworkExtension::StringValue(static_cast<SocialPlatform>(3)), std::out_of_range);
}

TEST_F(Social, APictureIsDownloadedOnceForAllWhoWaitAndKeptForTheNextRun) {
  std::vector<std::string> served;
  const auto note = [&served](const PlayerInfo& player, const Sprite& sprite) {
    if (sprite) served.push_back(player.Id);
  };
  // Both calls come before a frame runs, so the second finds "f1" still under way: one request to
  // the server, two callbacks.
  Cache().LoadIconFriends({{.Id = "f1"}, {.Id = "nobody"}}, note);
  Cache().LoadIconFriends({{.Id = "f1"}}, note);
  RunFor(0.5f);
  EXPECT_THAT(served, ElementsAre("f1", "f1"));
  EXPECT_EQ(std::ranges::count(server.Requests(), "/f1.png"), 1);
  EXPECT_TRUE(files::Exists(CacheController::PathDirectory() / "f1.jpg"));

  // The next run has it from disk, and an id listed twice is listed once after.
  frame::Prefs::Instance().SetCacheIds({"f1", "f1", "gone"});
  // The first controller goes with its pictures in memory, so the next can have "f1" only from its
  // file. "gone" has no file and drops out of the list.
  world::Shutdown();
  CacheController& next = world::Root().AddChild<CacheController>("PictureCache");
  // The cache is a parameter, not a capture: a coroutine keeps its parameters in its own frame,
  // while captures would go with the lambda at the end of this statement.
  Spawn(next, [](CacheController& cache) -> Task<> {
    frame::BreakerHelper breaker(100);
    co_await cache.AwakeCall(breaker);
  }(next));
  RunFor(0.1f);
  bool fromMemory = false;
  // No frame runs between this call and the check, so the flag is set only if the callback runs
  // inside LoadIcon.
  next.LoadIcon("f1", [&fromMemory](const Sprite& sprite) { fromMemory = static_cast<bool>(sprite); });
  EXPECT_TRUE(fromMemory) << "A cached picture is given at once.";
  EXPECT_THAT(frame::Prefs::Instance().CacheIds(), ElementsAre("f1"));
}

TEST_F(Social, APictureThatIsNoneOrAnIdThatIsNoNameIsNeverSaved) {
  int calls = 0;
  Cache().LoadIconFriends({{.Id = "bad"}, {.Id = "a/../../b"}},
                          [&calls](const PlayerInfo&, const Sprite&) { ++calls; });
  RunFor(0.5f);
  EXPECT_EQ(calls, 1) << "The broken picture leaves its caller waiting; the other is shown, but kept in memory only.";
  EXPECT_THAT(frame::Prefs::Instance().CacheIds(), IsEmpty());
  bool called = false;
  Cache().LoadIcon("", [&called](const Sprite&) { called = true; });
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace morvane::remote
