/*
 * Sends requests to a local test server in both styles: Get answers a callback or a coroutine in a
 * later frame, and GetBlocking waits for the result. Trouble arrives as a response whose Ok is
 * false. Reachability and the resource root are global, and the test that changes them restores
 * both.
 */
#include "engine/io/http.h"

#include "engine/io/resources.h"
#include "engine/scene/world.h"
#include "support/fresh_stores.h"
#include "support/http_server.h"

namespace morvane {
namespace {

struct Http : test::FreshStores {
  test::HttpServer server;
};

TEST_F(Http, AnswersInALaterFrameAndOnlyToTheLiving) {
  const std::string url = server.Redirect("/old", server.Serve("/new", "pizza"));
  std::vector<std::string> answers;
  const auto keep = [&](const http::Response& response) { answers.push_back(response.body); };
  const Object living;
  http::Get(living, url, keep);
  // This owner dies at the end of the statement, so its answer is dropped and two of three arrive.
  http::Get(Object(), url, keep);
  // The lambda captures nothing: its arguments are kept in the coroutine, while captures would be
  // gone with the lambda after this statement.
  Spawn(living, [](std::string url, decltype(keep) keep) -> Task<> { keep(co_await http::Get(url)); }(url, keep));
  EXPECT_TRUE(answers.empty());
  RunFor(0.1f);
  EXPECT_THAT(answers, testing::ElementsAre("pizza", "pizza"));
}

TEST_F(Http, EveryKindOfTroubleIsAFailedAnswer) {
  files::Write(dataFolder / "secret", "secret");
  const std::string localFile = "file://" + (dataFolder / "secret").string();
  const struct {
    std::string url;
    int status;
    http::Limits limits = {};
  } cases[] = {
      {server.Serve("/broken", "sorry", 500), 500},
      {server.Serve("/huge", std::string(100'000, 'x')), 200, {.bytes = 99'999}},
      {server.Hang("/slow"), 0, {.seconds = 0.05f}},
      {server.Redirect("/loop", server.Url("/loop")), 0},
      {server.Redirect("/sly", localFile), 0},
      {localFile, 0},
  };
  for (const auto& [url, status, limits] : cases) {
    const http::Response response = http::GetBlocking(url, limits);
    EXPECT_FALSE(response.Ok()) << url;
    // A server that answered keeps its status, even 200 for a body one byte over the limit; 0
    // means that no answer could be used.
    EXPECT_EQ(response.status, status) << url;
    EXPECT_EQ(response.body, "") << url;
  }
}

TEST_F(Http, AHangingServerHoldsUpNeitherFramesNorQuitting) {
  std::optional<http::Response> answer;
  // An hour's limit rules out a timeout, so the failed answer below comes from AbortAll.
  http::Get(Owner::Process(), server.Hang("/slow"), [&](const auto& given) { answer = given; }, {.seconds = 3600});
  while (server.Requests().empty()) world::Step(0);
  EXPECT_FALSE(answer);
  http::AbortAll();
  RunFor(0.1f);
  EXPECT_FALSE(answer.value().Ok());
}

TEST_F(Http, OfflineOnlyPackagedContentIsAnswered) {
  files::Write(dataFolder / "content/a b.txt", "packaged");
  files::Write(dataFolder / "other.txt", "private");
  const files::Path packaged = resources::Root();
  resources::SetRoot(dataFolder.Path());
  http::SetReachable(false);

  const std::string host(http::kContentHost);
  EXPECT_EQ(http::GetBlocking(host + "a%20b.txt?v=2").body, "packaged");
  // The name decodes to ../other.txt, which exists beside the content folder but is not served.
  EXPECT_EQ(http::GetBlocking(host + "%2E%2E%2Fother.txt").status, 404);
  EXPECT_TRUE(http::GetBlocking(server.Serve("/a", "online")).IsNetworkError());
  EXPECT_TRUE(server.Requests().empty());

  http::SetReachable(true);
  resources::SetRoot(packaged);
}

}  // namespace
}  // namespace morvane
