#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "frame/startup/async_steps.h"
#include "puzzle/levels/levels_data.h"

namespace morvane::puzzle {

// Downloads the coming levels of the newest set, one at a time. A download that fails is tried again when its level is
// next asked for; until then the packaged level is played.
class LevelsLoadServer : public Component, public frame::IAsyncStart {
 public:
  // The newest set known for the current language.
  static int BuildVersion();

  Task<> StartCall(frame::BreakerHelper& breaker) override;

  // Queues this level and the next few.
  void LoadingLevelsIfNeed(int currentLevel);

 private:
  void SyncActivate();
  void AddInQueueLevel(const LevelKey& key);
  Task<> DownloadForever();

  std::deque<LevelKey> _queue;
  TaskHandle _cleanUp;
};

}  // namespace morvane::puzzle
