#pragma once

#include "engine/scene/component.h"
#include "frame/startup/async_steps.h"

namespace morvane::frame {

// The first to wake: makes the models that every other service reads, and starts the reports about the player.
class SharedModels : public Component, public IAsyncAwake, public IAsyncStart {
 public:
  Task<> AwakeCall(BreakerHelper& breakerHelper) override;
  Task<> StartCall(BreakerHelper& breakerHelper) override;

 private:
  void OnPause(bool paused) override;
};

}  // namespace morvane::frame
