#pragma once

// Nearly every source includes this header, so it includes only the engine's smallest one.
#include "engine/core/object.h"

namespace morvane::analytics {
class AttributionManager;
enum class PlayTypeClick;
}  // namespace morvane::analytics

namespace morvane::dialogs {
class DialogController;
class TutorialsManager;
}  // namespace morvane::dialogs

namespace morvane::economy {
class Advertising;
class CollapseExpandGameAds;
class NativeAdsPlayer;
class PromoController;
class PurchasesManager;
}  // namespace morvane::economy

namespace morvane::frame {
class ApplicationController;
class HardwareButtonsController;
class LanguageController;
class PoolManager;
class SafeAreaController;
class SceneController;
class ScreensController;
class VisualCap;
class Town;
}  // namespace morvane::frame

namespace morvane::presentation {
class AudioManager;
class InfoHeader;
class VfxManager;
}  // namespace morvane::presentation

namespace morvane::puzzle {
class GameController;
class LevelsLoadServer;
class MechanicsManager;
}  // namespace morvane::puzzle

namespace morvane::remote {
class CacheController;
class ShareRender;
class StateGameController;
}  // namespace morvane::remote

namespace morvane::frame {

// Where the services of the main scene find each other: `frame::Services().DialogController().Close()`. The scene
// registers them all before the first of them wakes, and they last as long as the scene. Asking for one that is not
// there, as code that also runs under the loading screen or while the scene goes might, throws: such code uses Find.
// Plain models are not here; each is a Singleton. For the main loop.
class ManagerSingletons {
 public:
  template <class T>
  T& Register(T& service) const {
    _service<T> = &service;
    return service;
  }

  // Null until the service has been registered, and again once it is gone.
  template <class T>
  T* Find() const {
    return _service<T>.Get();
  }

  template <class T>
  T& Get() const {
    T* service = Find<T>();
    if (!service) ThrowMissing(__PRETTY_FUNCTION__);
    return *service;
  }

  auto& ApplicationController() const { return Get<frame::ApplicationController>(); }
  auto& HardwareButtonsController() const { return Get<frame::HardwareButtonsController>(); }
  auto& LanguageController() const { return Get<frame::LanguageController>(); }
  auto& PoolManager() const { return Get<frame::PoolManager>(); }
  auto& SafeAreaController() const { return Get<frame::SafeAreaController>(); }
  auto& SceneController() const { return Get<frame::SceneController>(); }
  auto& ScreensController() const { return Get<frame::ScreensController>(); }
  auto& VisualCap() const { return Get<frame::VisualCap>(); }
  auto& GameController() const { return Get<puzzle::GameController>(); }
  auto& LevelsLoadServer() const { return Get<puzzle::LevelsLoadServer>(); }
  auto& MechanicsManager() const { return Get<puzzle::MechanicsManager>(); }
  auto& AudioManager() const { return Get<presentation::AudioManager>(); }
  auto& InfoHeader() const { return Get<presentation::InfoHeader>(); }
  auto& VfxManager() const { return Get<presentation::VfxManager>(); }
  auto& DialogController() const { return Get<dialogs::DialogController>(); }
  auto& TutorialsManager() const { return Get<dialogs::TutorialsManager>(); }
  auto& CacheController() const { return Get<remote::CacheController>(); }
  auto& ShareRender() const { return Get<remote::ShareRender>(); }
  auto& StateController() const { return Get<remote::StateGameController>(); }
  auto& Advertising() const { return Get<economy::Advertising>(); }
  auto& CollapseExpandGameAds() const { return Get<economy::CollapseExpandGameAds>(); }
  auto& NativeAdsPlayer() const { return Get<economy::NativeAdsPlayer>(); }
  auto& PromoController() const { return Get<economy::PromoController>(); }
  auto& PurchasesManager() const { return Get<economy::PurchasesManager>(); }
  auto& AttributionManager() const { return Get<analytics::AttributionManager>(); }

  // Goes to the game screen behind the doors and starts the level of `town`, or else of the town that the click means.
  void PlayGame(analytics::PlayTypeClick playTypeClick, Town* town = nullptr) const;

 private:
  [[noreturn]] static void ThrowMissing(const char* request);

  template <class T>
  static inline Ref<T> _service;
};

inline ManagerSingletons Services() { return {}; }

}  // namespace morvane::frame
