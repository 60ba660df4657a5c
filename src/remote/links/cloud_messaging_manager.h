#pragma once

#include <map>
#include <string>

#include "engine/core/object.h"
#include "engine/task/task.h"
#include "frame/registry/singleton.h"

namespace morvane::remote {

// Receives push messages once the backend is ready. A message may bring a return gift.
class CloudMessagingManager : public frame::Singleton<CloudMessagingManager>, public Object {
 public:
  // The keys of a message's data.
  static constexpr std::string_view Type = "type_notificaton";
  static constexpr std::string_view Gift = "gift";
  static constexpr std::string_view NameEvent = "name_event";

  void Init();
  // The registration token. It is never written to the log.
  const std::string& Token() const { return _token; }

  // One message's data.
  void Handler(const std::map<std::string, std::string>& data);

 private:
  friend Singleton;
  CloudMessagingManager() = default;

  static Task<> InitIsActivityBackend();

  std::string _token;
  bool _isStarted = false;
};

}  // namespace morvane::remote
