/*
 * Plays the social network from JSON files in the services' "social" folder. The log-in state
 * lives in memory and in session.json: Init restores it, LogIn and LogOut change both, and Graph
 * consults it before Answer builds a reply from the account's and friends' files. Callbacks pass
 * through Later, so none runs inside the call that asked for it. The files are read afresh for
 * each request, so edits to them show without a restart.
 */
#include "engine/io/files.h"
#include "engine/task/waits.h"
#include "engine/util/random.h"
#include "engine/util/strings.h"
#include "platform/services.h"
#include "platform/social/social_client.h"

namespace morvane::platform {
namespace {

// The id under which the local graph knows this game's players.
constexpr std::string_view kContext = "local-context";

// Without services, without the file or with text that does not parse, the result is an empty Json
// rather than an error; UserId then falls back to "local-player".
Json ReadJson(std::string_view name) {
  if (!HasServices()) return Json();
  const std::optional<std::string> text = files::Read(ServicesPath("social") / std::string(name));
  return text ? Json::TryParse(*text).value_or(Json()) : Json();
}

// The function is taken by value, so it lives in the coroutine across the wait.
Task<> AnswerNextFrame(std::function<void()> answer) {
  co_await NextFrame();
  answer();
}

// The task belongs to the process and not to a node, so an answer does not depend on a view
// staying alive.
void Later(std::function<void()> answer) { Spawn(Owner::Process(), AnswerNextFrame(std::move(answer))); }

// The query member `name` of a path such as "/picture?ids=a,b&redirect=0".
std::string Query(std::string_view path, std::string_view name) {
  const size_t query = path.find('?');
  if (query == path.npos) return {};
  for (const std::string& pair : strings::Split(path.substr(query + 1), '&')) {
    const size_t equals = pair.find('=');
    if (equals != pair.npos && pair.substr(0, equals) == name) return pair.substr(equals + 1);
  }
  return {};
}

// Answers the three requests that the game makes of the graph, from the account's files.
SocialClient::GraphAnswer Answer(std::string_view path) {
  const Json friends = ReadJson("friends.json");
  if (path.starts_with("/picture?")) {
    std::vector<Json> people{ReadJson("account.json")};
    for (const Json& person : friends) people.push_back(person);
    std::vector<Json::Member> pictures;
    // Ids are split before they are decoded, so an encoded comma does not cut one in two:
    // "a%2Cb,c" gives "a,b" and "c".
    for (const std::string& id : strings::Split(Query(path, "ids"), ',')) {
      const std::string plain = strings::PercentDecode(id);
      for (const Json& person : people) {
        // The player's own entry is tried first, and the first match with a picture wins. An id
        // without one is left out of the reply.
        if (person["id"].Text() != plain || person["picture"].Text().empty()) continue;
        pictures.emplace_back(plain, Json::Object({{"data", Json::Object({{"url", person["picture"]}})}}));
        break;
      }
    }
    return {.result = Json::Object(std::move(pictures))};
  }
  if (path == fmt::format("/{}/friends_using_app", kContext)) {
    std::vector<Json> data;
    for (const Json& person : friends) data.push_back(Json::Object({{"id", person["id"]}, {"name", person["name"]}}));
    return {.result = Json::Object({{"data", Json::Array(std::move(data))}})};
  }
  if (Query(path, "fields") == "context") {
    return {.result = Json::Object({{"context", Json::Object({{"id", std::string(kContext)}})}})};
  }
  return {.error = "The local network does not know this request."};
}

class LocalSocialClient final : public SocialClient {
 public:
  bool IsInitialized() const override { return _isInitialized; }
  void Init(std::function<void()> onInitialized) override {
    Later([this, onInitialized = std::move(onInitialized)] {
      _isInitialized = true;
      _isLoggedIn = HasServices() && ReadJson("session.json")["logged_in"].Bool();
      if (onInitialized) onInitialized();
    });
  }
  void ActivateApp() override {}

  bool IsLoggedIn() const override { return _isLoggedIn; }
  void LogIn(std::function<void()> onAnswer) override {
    Later([this, onAnswer = std::move(onAnswer)] {
      // A session that cannot be kept is no sign-in: the next start would find the player signed out.
      _isLoggedIn = HasServices() && !UserId().empty() &&
                    files::Write(ServicesPath("social") / "session.json", R"({"logged_in":true})");
      // Sixteen hex digits, padded with zeros: a random value of 0.5 gives "0011c37937e08000".
      if (_isLoggedIn) _token = fmt::format("{:016x}", static_cast<uint64_t>(Random::Shared().Value() * 1e16));
      if (onAnswer) onAnswer();
    });
  }
  void LogOut() override {
    // Signing out takes effect at once, while LogIn changes the state only in the next frame.
    _isLoggedIn = false;
    _token.clear();
    // Without room for the new session, no session at all still signs the player out for the next start.
    const std::filesystem::path session = ServicesPath("social") / "session.json";
    if (HasServices() && !files::Write(session, R"({"logged_in":false})")) files::Delete(session);
  }
  // The token lives only in memory.
  std::string AccessToken() const override { return _isLoggedIn ? _token : std::string(); }
  std::string UserId() const override { return ReadJson("account.json")["id"].Text("local-player"); }

  void Graph(std::string path, std::function<void(const GraphAnswer&)> onAnswer) override {
    // The reply is settled now and only delivered later, so a LogOut in between does not change
    // it. Here onAnswer must be callable, as it is not checked.
    GraphAnswer answer = _isLoggedIn ? Answer(path) : GraphAnswer{.error = "Nobody is logged in."};
    Later([answer = std::move(answer), onAnswer = std::move(onAnswer)] { onAnswer(answer); });
  }

 private:
  bool _isInitialized = false;
  bool _isLoggedIn = false;
  std::string _token;
};

}  // namespace

SocialClient& Social() {
  static LocalSocialClient client;
  return client;
}

}  // namespace morvane::platform
