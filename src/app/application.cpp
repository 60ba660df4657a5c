#include "app/application.h"

#include <cstdio>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/scenes.h"
#include "engine/audio/audio.h"
#include "engine/gfx/texture.h"
#include "engine/host/device.h"
#include "engine/input/input.h"
#include "engine/io/disk_faults.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/io/preferences.h"
#include "engine/scene/world.h"
#include "engine/util/clock.h"
#include "engine/util/random.h"
#include "frame/loading/loading_picture.h"
#include "frame/localization/localized.h"
#include "frame/registry/main_thread_dispatcher.h"
#include "frame/settings/build_settings.h"
#include "frame/startup/session_manager.h"
#include "platform/notifications/notifications.h"
#include "platform/services.h"

namespace morvane::app {
namespace {

void OpenFolders(const Options& options) {
  // The driver counts its writes, and fails those that its disk has no room for.
  if (options.program == Program::Driver) disk_faults::Start(options.fullDisk, options.fullDiskFor);
  files::SetDataFolder(options.data);
  preferences::Open(options.data);
  platform::OpenServices(options.services);
}

void SetUpDevice(const Options& options) {
  const bool isDriven = options.program == Program::Driver;
  if (isDriven) Clock::Set(options.clock.value_or(Clock::Now()));
  if (options.seed) Random::Shared().Seed(*options.seed);
  http::SetReachable(!options.offline);
  platform::SetLaunchNotification(options.notification);
  device::Configure({.language = options.locale,
                     .linksLog = options.services / "links.log",
                     .launchLink = options.open,
                     .unattended = isDriven});
  device::KeepScreenAwake();
  device::SetTargetFrameRate(frame::Settings::kTargetFrameRate);
  input::SetMultiTouch(frame::Settings::kMultiTouchEnabled);
  if (!isDriven) audio::OpenDevice();
}

// An atlas page is decoded into a buffer of tens of megabytes that lives only until it is uploaded, and a software
// graphics driver holds each uploaded page in a buffer as large until the page is let go. Once the first such buffer
// is freed, glibc would serve the next ones from its heap, which keeps freed memory: the process would stay as large as
// the most pages it ever held at once. Mapped on their own, the buffers are given back as soon as they are freed.
void ReturnLargeBuffersWhenFreed() {
#if defined(__GLIBC__)
  constexpr int kMappedFromBytes = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kMappedFromBytes);
#endif
}

}  // namespace

Application::Application(const Options& options)
    : _dataFolder(options.data),
      _window({.title = "Morvane",
               .width = options.width,
               .height = options.height,
               .offscreen = options.program == Program::Driver}) {
  OpenFolders(options);
  SetUpDevice(options);
  frame::MainThreadDispatcher::Instance().ActivateIfNeed();
  frame::Localized::Instance();
  OpenScenes();
}

Application::~Application() {
  frame::SessionManager::Instance().Save();
  http::AbortAll();
  world::Shutdown();
  audio::Close();
  preferences::Close();
}

void Application::Step(float seconds) {
  if (!world::IsPaused()) world::Step(seconds);
  audio::Update();
  preferences::Commit();
}

int Run(Program program, int count, const char* const* arguments, const std::function<void(Application&)>& loop) {
  ReturnLargeBuffersWhenFreed();
  try {
    if (const std::optional<Options> options = ParseOptions(program, count, arguments)) {
      // The loading picture is the first thing shown, and its page takes longer to read than the window to open.
      frame::LoadingPicture::ReadAhead();
      Application application(*options);
      loop(application);
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    // A folder refused before the window opens leaves the loading picture's page being read.
    Texture::StopReading();
    fmt::print(stderr, "morvane: {}\n", error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace morvane::app
