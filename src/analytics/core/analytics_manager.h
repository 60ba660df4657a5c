#pragma once

#include <functional>
#include <string>
#include <vector>

#include "analytics/core/analytical_data.h"
#include "engine/core/action.h"
#include "engine/core/object.h"
#include "frame/registry/singleton.h"

namespace morvane::analytics {

class AttributionManager;

// The one entry for reports, on the main loop. It queues a send for each backend that a report is meant for; nothing is
// sent inside the call, and no failure reaches the caller. The game calls the senders in analytics/reports/ instead.
class AnalyticsManager : public frame::Singleton<AnalyticsManager> {
 public:
  // With `isSendError`, a backend's failure to take the event is itself reported.
  void SetEvent(AnalyticalData data, bool isSendError);

  // For the profile and events backends.
  void SetUserProperty(const std::string& key, const std::string& value);
  void SetUserProperty(const std::string& key, int value);
  // Adds to a counter of the profile backend.
  void SetUserPropertyDelta(const std::string& key, int delta);
  // For the design backend.
  void NewResourceEvent(platform::ResourceEvent event);

  void SetAttributionController(AttributionManager& attribution);
  bool IsReady(SendType backend) const;

  // Whether reports are also written to the game's log: while this says so (a tester's switch).
  static bool LogsReports();
  static void SetLogsReports(std::function<bool()> logs);
  // Sends the player's whole profile and the reports of a start.
  static void InitializedUserProfile();
  // What the features send of the player's profile after the game's own properties. Filled at start-up.
  static std::vector<Action>& UserProfileSteps();

 private:
  friend Singleton;
  AnalyticsManager() = default;

  Ref<AttributionManager> _attributionManager;
};

}  // namespace morvane::analytics
