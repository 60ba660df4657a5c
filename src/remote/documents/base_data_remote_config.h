#pragma once

#include "engine/io/json.h"

namespace morvane::remote {

// A settings document. Each is parsed once, perhaps on a worker thread, and only read from then on.
class BaseDataRemoteConfig {
 public:
  virtual ~BaseDataRemoteConfig() = default;

  // Throws ParseRemoteDataException to refuse the document; the one before it then stays in force. It must touch
  // nothing but this object.
  virtual void Parse(const Json& json) = 0;
};

}  // namespace morvane::remote
