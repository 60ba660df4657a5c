#pragma once

#include <map>
#include <string>
#include <vector>

namespace morvane::platform {

// Push messages, as the desktop receives them: each *.json file dropped into the inbox folder of the services is one
// message, an object whose members are its data. A file is removed once it has been read, whatever it held.
struct PushInbox {
  using Data = std::map<std::string, std::string>;

  // The registration token of this installation.
  static std::string Token();
  // The messages that have arrived since the last call, oldest first. A file that is no JSON object is dropped.
  static std::vector<Data> Take();
};

}  // namespace morvane::platform
