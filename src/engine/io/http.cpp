/*
 * Answers requests for an address, from packaged content or through libcurl, and turns each
 * failure into a `Response`. The three ways in all end in `Fetch`, which blocks its thread, so
 * both forms of `Get` hand it to a worker. Each passes on the era at the time of the call, and a
 * running transfer compares it with `currentEra` between waits; that is how `AbortAll` reaches a
 * download on another thread.
 */
#include "engine/io/http.h"

#include <curl/curl.h>

#include <atomic>

#include "engine/io/resources.h"
#include "engine/task/worker.h"
#include "engine/util/strings.h"

namespace morvane::http {
namespace {

constexpr int kOk = 200;
constexpr int kFirstRedirect = 300;
constexpr int kNotFound = 404;
constexpr long kMaxRedirects = 5;
constexpr int kPollMilliseconds = 50;

// Looked at once, before a transfer starts; a change does not touch one already running.
std::atomic<bool> networkReachable = true;
// A download belongs to the era in which it was asked for, and is aborted when that ends.
std::atomic<int> currentEra = 0;

Response Failure(int status, std::string error) { return {.status = status, .error = std::move(error)}; }

// The address must start with `kContentHost`, which holds no `?` or `#`, so the cut never falls
// inside it. With `a.json?v=2` after the host this reads `content/a.json`. Decoding comes after
// the cut, so an escaped `?` stays part of the name.
Response FromContent(std::string_view url, Limits limits) {
  const std::string_view path = url.substr(0, url.find_first_of("?#")).substr(kContentHost.size());
  std::optional<std::string> body = resources::Read("content/" + strings::PercentDecode(path));
  if (!body) return Failure(kNotFound, "No such packaged content");
  if (body->size() > limits.bytes) return Failure(kOk, "The answer is too large");
  return {.status = kOk, .body = std::move(*body)};
}

class Transfer {
 public:
  Transfer(const std::string& url, Limits limits) : _maxBytes(limits.bytes) {
    CURL* handle = _handle.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect may not take a secure download to an insecure one.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("http://") ? "http,https" : "https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    // libcurl takes a timeout of 0 as no timeout, so a limit that rounds to 0 becomes 1 ms.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(limits.seconds * 1000)));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(_pump.get(), handle);
  }

  ~Transfer() { curl_multi_remove_handle(_pump.get(), _handle.get()); }

  Response Run(int era) {
    const CURLcode result = Pump(era);
    long code = 0;
    curl_easy_getinfo(_handle.get(), CURLINFO_RESPONSE_CODE, &code);
    const int status = static_cast<int>(code);
    // This is how a refusal by `Receive` ends. The server did answer, so its status is kept; other
    // libcurl failures give 0 and count as network errors.
    if (result == CURLE_WRITE_ERROR) return Failure(status, "The answer is too large");
    if (result != CURLE_OK) return Failure(0, curl_easy_strerror(result));
    if (status < kOk || status >= kFirstRedirect) return Failure(status, fmt::format("HTTP status {}", status));
    return {.status = status, .body = std::move(_body)};
  }

 private:
  // Taking fewer bytes than came makes libcurl stop the transfer. With a limit of 10 and 8 held, 2
  // more are kept but 3 are refused.
  static size_t Receive(char* bytes, size_t, size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    if (transfer._body.size() + count > transfer._maxBytes) return 0;
    transfer._body.append(bytes, count);
    return count;
  }

  // The poll returns early when data arrives and otherwise after 50 ms, which bounds how long an
  // ended era goes unnoticed there. If the era has ended before the first turn, nothing is sent.
  CURLcode Pump(int era) {
    while (era == currentEra) {
      int count = 0;
      if (curl_multi_perform(_pump.get(), &count) != CURLM_OK) return CURLE_FAILED_INIT;
      if (const CURLMsg* ended = curl_multi_info_read(_pump.get(), &count)) return ended->data.result;
      curl_multi_poll(_pump.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    return CURLE_ABORTED_BY_CALLBACK;
  }

  std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> _pump{curl_multi_init(), curl_multi_cleanup};
  std::unique_ptr<CURL, void (*)(CURL*)> _handle{curl_easy_init(), curl_easy_cleanup};
  std::string _body;
  size_t _maxBytes;
};

Response Fetch(const std::string& url, Limits limits, int era) {
  if (url.starts_with(kContentHost)) return FromContent(url, limits);
  if (!url.starts_with("http://") && !url.starts_with("https://")) return Failure(0, "Not a web address");
  if (!networkReachable) return Failure(0, "The network is unreachable");
  // Runs once, even when several workers arrive together. Its result is kept, so a failed start
  // fails each later download too.
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  return started == CURLE_OK ? Transfer(url, limits).Run(era) : Failure(0, curl_easy_strerror(started));
}

}  // namespace

void Get(Owner owner, std::string url, std::function<void(const Response&)> done, Limits limits) {
  auto response = std::make_shared<Response>();
  // The era is read here, in the capture, and not on the worker, so that `AbortAll` also stops a
  // download that is still waiting for its turn.
  worker::Run(
      owner, [=, era = currentEra.load()] { *response = Fetch(url, limits, era); }, [=] { Call(done, *response); });
}

Task<Response> Get(std::string url, Limits limits) {
  return worker::Await([=, era = currentEra.load()] { return Fetch(url, limits, era); });
}

Response GetBlocking(const std::string& url, Limits limits) { return Fetch(url, limits, currentEra); }

void AbortAll() { ++currentEra; }

bool IsReachable() { return networkReachable; }
void SetReachable(bool reachable) { networkReachable = reachable; }

}  // namespace morvane::http
