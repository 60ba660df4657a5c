#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>

#include "analytics/core/analytical_data.h"
#include "engine/core/action.h"
#include "engine/task/task.h"
#include "frame/registry/singleton.h"

namespace morvane::analytics {

// One call to one backend.
struct SendItem {
  SendType type;
  Action send;
  // Names the event in the report of a failure.
  std::string eventName = "null";
  bool isSendError = true;
};

// A queue for each backend, drained on the main loop by one send a frame. The queues take turns; one whose backend is
// not ready keeps its items and delays no other. A send that throws is reported and not tried again; an item without a
// send is reported instead of queued.
class AnalyticsHelperManager : public frame::Singleton<AnalyticsHelperManager>, public Object {
 public:
  void Enqueue(SendItem item);

 private:
  friend Singleton;
  AnalyticsHelperManager();

  Task<> SendAnalytics();
  // False when the queue had nothing that could be sent. A fault is reported, and counts as a send.
  bool VisitQueue(SendType type);
  bool SendNext(SendType type);

  std::map<SendType, std::deque<SendItem>> _queues;
};

}  // namespace morvane::analytics
