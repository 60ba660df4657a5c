/*
 * Puts the state shared by the whole process back to one fixed start before each test, and takes
 * down the scene tree and the preferences after it. RunFor then moves the clock and the world on
 * together, and AddWindowHost is an extra step for tests that need windows.
 */
#include "support/fresh_stores.h"

#include "dialogs/host/dialog_controller.h"
#include "engine/host/device.h"
#include "engine/io/preferences.h"
#include "engine/scene/world.h"
#include "engine/task/worker.h"
#include "engine/util/clock.h"
#include "engine/util/random.h"
#include "frame/localization/localized.h"
#include "frame/pools/pool_manager.h"
#include "frame/registry/main_thread_dispatcher.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/prefs.h"
#include "frame/world/countries.h"
#include "presentation/vfx/vfx_manager.h"

namespace morvane::test {

FreshStores::FreshStores() {
  device::Configure({.unattended = true});
  files::SetDataFolder(dataFolder.Path());
  Clock::Set(DateTime(2026, 3, 2, 12));
  Random::Shared().Seed(1);
  preferences::Close();
  frame::Storage::DeleteAll();
  frame::Prefs::Instance().InitializedLanguage();
  frame::Localized::Instance().UpdateLocalized();
  frame::Countries::Instance().UpdateLevels(false);
  // As the game does at its start: the queue that other threads post to runs on this loop. Left to the first post,
  // it would be started on that poster's thread.
  frame::MainThreadDispatcher::Instance().ActivateIfNeed();
}

void FreshStores::AddWindowHost() {
  // The pools and the effects come before the dialogs, so that both are registered before a window
  // can ask for them.
  frame::Services().Register(world::Root().AddChild<frame::PoolManager>("Pools"));
  frame::Services().Register(world::Root().AddChild<presentation::VfxManager>("Vfx", Placement::Filling()));
  frame::Services().Register(world::Root().AddChild<dialogs::DialogController>("Dialogs", Placement::Filling()));
}

FreshStores::~FreshStores() {
  world::Shutdown();
  preferences::Close();
}

void FreshStores::RunFor(float seconds) {
  constexpr float kFrame = 1.f / 60;
  // Rounded, since the division may fall just short of a whole number: 0.1 seconds is 6 frames.
  // Less than half a frame runs none.
  for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
    // Background work is finished before each frame, so that the frame which sees its result does
    // not depend on thread timing.
    worker::WaitUntilIdle();
    Clock::Advance(TimeSpan::FromSeconds(kFrame));
    world::Step(kFrame);
  }
}

}  // namespace morvane::test
