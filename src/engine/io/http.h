#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/task/task.h"

// Downloads over http and https, with certificates verified. Every failure is an answer: nothing throws or logs.
namespace morvane::http {

// Addresses under this one are answered from the packaged `content` folder, online or not.
inline constexpr std::string_view kContentHost = "https://content.morvane.invalid/";

struct Limits {
  float seconds = 30;
  size_t bytes = 32 << 20;
};

struct Response {
  bool Ok() const { return error.empty(); }
  // No server answered, as opposed to one that answered with a failure.
  bool IsNetworkError() const { return status == 0; }

  int status = 0;
  std::string body;   // Empty unless the download succeeded.
  std::string error;  // Fit for the log: it never holds the address, which may carry a secret.
};

// `done` runs on the main loop in a later frame, if the owner still lives.
void Get(Owner owner, std::string url, std::function<void(const Response&)> done, Limits limits = {});
// For a task: const http::Response response = co_await http::Get(url);
Task<Response> Get(std::string url, Limits limits = {});
// For worker threads only.
Response GetBlocking(const std::string& url, Limits limits = {});

// Makes the downloads now under way fail at once, so that quitting need not wait for a slow server.
void AbortAll();

// While the network counts as unreachable, only packaged content is answered.
bool IsReachable();
void SetReachable(bool reachable);

}  // namespace morvane::http
