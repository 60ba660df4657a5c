#pragma once

#include "engine/scene/component.h"
#include "engine/task/task.h"

namespace morvane::frame {

class LoadView;

// What the bar shows of a scene's load. It starts at 12 percent and never goes back.
struct LoadProgress {
  static constexpr int kStartProgress = 12;
  static constexpr float kStartAmount = kStartProgress / 100.f;

  // `progress` runs from 0 to 1.
  void Advance(float progress);
  bool IsFull() const { return percent == 100; }

  int percent = kStartProgress;
  float amount = kStartAmount;
};

// Runs the loading screen: starts what must exist before all else, asks for the terms on the very first launch, and
// loads the main scene. It outlives its own scene, to cover the main scene's start-up.
class LoadController : public Component {
 public:
  static constexpr const char* kMainScene = "Morvane";
  // The advertising client's head start, when there is a network.
  static constexpr float kAdMediationInitDelay = 1.5f;

  // Set once the first screen is up; the loading screen then removes itself.
  static inline bool NeedDestroyAfterLoadScene = false;

  // Tells the player that the game will not start.
  void ShowFailure();

 private:
  void OnCreate() override;
  void OnStart() override;
  void StartLoadScene();
  Task<> LoadScene();
  Task<> AskForTerms();

  Ref<LoadView> loadView;
};

}  // namespace morvane::frame
