#pragma once

#include <set>
#include <string>

#include "remote/documents/base_data_remote_config.h"

namespace morvane::remote {

// The events that may reach the attribution backend.
class MvAttributionEventsWhitelist : public BaseDataRemoteConfig {
 public:
  void Parse(const Json& json) override {
    for (const Json& name : json["events_list"]) _whiteList.insert(name.Text());
  }

  bool ContainsEvent(const std::string& name) const { return _whiteList.contains(name); }

 private:
  std::set<std::string> _whiteList;
};

}  // namespace morvane::remote
