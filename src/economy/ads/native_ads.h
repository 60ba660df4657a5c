#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "economy/ads/ads_presenter.h"
#include "engine/scene/component.h"
#include "engine/util/date_time.h"
#include "frame/registry/singleton.h"

namespace morvane {
class Touchable;
class VideoPlayer;
}  // namespace morvane

namespace morvane::economy {

// The game's own video, standing in for a rewarded one when the client has none.
class NativeAdsHelper final : public IRewardedAds {
 public:
  // Always true: a failure reaches `finish` instead.
  bool Show(RewardFinish finish, TypePlacement placement, int value, Action coverClose) override;
  // Whether one may show; the file need not be cached yet.
  bool IsLoaded() override;
  bool CanShow(TypePlacement) override { return true; }
  double CurrentECpm() override { return 0; }
};

// Plays an own video full screen, above the cover that hides the game meanwhile. Only a video that has played to its
// end can be tapped away, and only that earns the reward.
class NativeAdsPlayer : public Component {
 public:
  void PlayNativeVideo(std::function<void(bool)> endAction);
  void CloseNativeAdPlayer();

 private:
  void OnCreate() override;
  void Fail();

  Ref<VideoPlayer> _videoPlayer;
  Ref<Touchable> _nativeAdTouch;
  std::function<void(bool)> _endVideoAction;
};

// The downloaded own videos: one folder per language under the data folder's "AdVideos", a file per address.
class NativeAdsCache : public frame::Singleton<NativeAdsCache> {
 public:
  static std::filesystem::path ParentDirectory();

  // Chooses one of the language's videos and makes sure it is on disk; `done` hears whether FilePath can be played.
  void LoadAds(std::function<void(bool)> done);
  const std::optional<std::filesystem::path>& FilePath() const { return _filePath; }
  // A file that turned out not to play goes, so that the next show fetches it again.
  void DeleteCurrent();

  // Keeps only the files of the current language's listed addresses.
  static void CleanAdsCacheButCurrentAd();
  // The file name of an address: what follows its last "/".
  static std::string Substring(std::string_view url);

 private:
  friend Singleton;
  NativeAdsCache() = default;

  void RefreshPaths();
  void CacheAdVideo(std::string url, std::function<void(bool)> done);

  std::optional<std::filesystem::path> _filePath;
  std::optional<std::string> _serverVideoLink;
  std::optional<std::filesystem::path> _directoryInfo;
};

// Whether an own video may show now: the document has one for the language, the network is there, a tester allows it
// and the cool-down since the last one watched to the end is over.
class NativeCheckAvailable : public frame::Singleton<NativeCheckAvailable> {
 public:
  bool IsAvailableNative() const;
  void UpdateNativeAdsLastShowDateTime();

  static bool IsVideoAvailable();
  static bool IsAvailable();
  bool IsAvailableTime() const;

 private:
  friend Singleton;
  NativeCheckAvailable();

  DateTime _nativeAdsLastShowDateTime;
};

}  // namespace morvane::economy
