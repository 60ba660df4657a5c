/*
 * Plays the game's own video clips as a fallback for rewarded advertisements. The helper silences
 * the music and banner and hands the player an end action; the player asks the cache for a clip,
 * prepares it, plays it, and waits for a tap. The cache picks a random address from the current
 * language's list and downloads the clip only if it is not on disk. A watched clip starts the
 * cool-down that the availability checks read, while a failed one does not.
 */
#include "economy/ads/native_ads.h"

#include <algorithm>

#include "economy/ads/advertising.h"
#include "economy/ads/banner_helper.h"
#include "engine/core/color.h"
#include "engine/gfx/video.h"
#include "engine/input/touchable.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/scene/node.h"
#include "engine/util/clock.h"
#include "engine/util/random.h"
#include "engine/util/strings.h"
#include "frame/loading/visual_cap.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/prefs.h"
#include "presentation/audio/audio_manager.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/documents/rewarded_ads_documents.h"

namespace morvane::economy {
namespace {

constexpr std::string_view kFolder = "AdVideos";
// Own videos are small; a larger answer is no video of ours.
constexpr size_t kMaxVideoBytes = 16 << 20;
constexpr Color kSurround = Color::Hex(0x2A1206);

std::string LanguageFolder() { return frame::Prefs::Instance().CurrentLanguageToString(); }

// The document lists addresses by the language's lower-case name.
const std::vector<std::string>* CurrentUrls() {
  // The caller must allow for both a null and an empty list.
  return remote::Config().MvRewardedAdsNotAvailableLogic.Data()->GetUrls(strings::ToLower(LanguageFolder()));
}

}  // namespace

// The helper.

bool NativeAdsHelper::IsLoaded() { return NativeCheckAvailable::Instance().IsAvailableNative(); }

// Returns true at once, before it is known whether a clip can play; the outcome reaches the caller
// only through finish. The cover action is not used, so nothing may depend on it here.
bool NativeAdsHelper::Show(RewardFinish finish, TypePlacement, int, Action) {
  presentation::AudioManager::OffMusic();
  BannerHelper* banner = Banner();
  // Noted before hiding, which clears the flag, so that a banner is brought back only if there was
  // one.
  const bool bannerWasShown = banner && banner->IsActivityBannerCurrentPlacement();
  if (bannerWasShown) banner->HideBanner(false);
  frame::Services().NativeAdsPlayer().PlayNativeVideo([finish = std::move(finish), bannerWasShown](bool result) {
    Call(finish, result);
    presentation::AudioManager::OnMusic();
    // Looked up again instead of captured, because the main scene and its banner may be gone when
    // the clip ends.
    if (BannerHelper* banner = Banner(); banner && bannerWasShown) {
      banner->ShowBanner(banner->CurrentTypePlacement(), false);
    }
    // A clip that failed to load or play leaves the cool-down alone, so another can be offered
    // straight away.
    if (result) NativeCheckAvailable::Instance().UpdateNativeAdsLastShowDateTime();
  });
  return true;
}

// The player.

void NativeAdsPlayer::OnCreate() {
  Node& node = GetNode();
  node.SetSorting(SortingType::IosSplashScreen, 3);
  // The clip keeps its shape; what of the screen it leaves is dark, as around any video.
  node.Add<Image>(Sprite{}, Image::Mode::Solid).SetColor(kSurround);
  _videoPlayer = node.AddChild<VideoPlayer>("Video", Placement::Filling());
  _videoPlayer->PrepareCompleted.Subscribe(this, [this] {
    _videoPlayer->SetFrame(0);
    _videoPlayer->Play();
    // The touch area stays off while the clip loads, so a tap cannot close the player before
    // playback has begun.
    if (_videoPlayer->IsPlaying()) _nativeAdTouch->GetNode().SetActive(true);
  });
  _videoPlayer->ErrorReceived.Subscribe(this, [this] { Fail(); });
  _nativeAdTouch = node.AddChild<Touchable>("Touch", Placement::Filling());
  _nativeAdTouch->Click.Subscribe(this, [this] { CloseNativeAdPlayer(); });
  _nativeAdTouch->GetNode().SetActive(false);
  node.SetActive(false);
  // Runs once for each player created, before any clip of its own is requested.
  NativeAdsCache::CleanAdsCacheButCurrentAd();
}

void NativeAdsPlayer::PlayNativeVideo(std::function<void(bool)> endAction) {
  // Up before the load, which may include a download, and taken down on each way out: no clip, a
  // playback error, or the closing tap.
  frame::Services().VisualCap().Show();
  _endVideoAction = std::move(endAction);
  NativeAdsCache::Instance().LoadAds(WhileAlive(this, [this](bool ready) {
    if (!ready) {
      frame::Services().VisualCap().Hide();
      // The action is emptied before it runs, so it is called once and may itself start another
      // clip.
      Call(std::exchange(_endVideoAction, {}), false);
      return;
    }
    GetNode().SetActive(true);
    // The path is set here, since LoadAds reports ready only when RefreshPaths found a usable
    // address.
    _videoPlayer->SetSource(*NativeAdsCache::Instance().FilePath());
    _videoPlayer->Prepare();
  }));
}

void NativeAdsPlayer::CloseNativeAdPlayer() {
  // A tap during playback is ignored. Only once the clip is no longer playing does a tap close it
  // and report true, which earns the reward.
  if (_videoPlayer->IsPlaying()) return;
  _videoPlayer->Stop();
  _nativeAdTouch->GetNode().SetActive(false);
  GetNode().SetActive(false);
  frame::Services().VisualCap().Hide();
  Call(std::exchange(_endVideoAction, {}), true);
}

// A file that cannot be played would otherwise leave the cover up for good.
void NativeAdsPlayer::Fail() {
  _videoPlayer->Stop();
  _nativeAdTouch->GetNode().SetActive(false);
  GetNode().SetActive(false);
  // Otherwise the next pick of the same address would find the file on disk and fail on it again;
  // now it is downloaded afresh.
  NativeAdsCache::Instance().DeleteCurrent();
  frame::Services().VisualCap().Hide();
  Call(std::exchange(_endVideoAction, {}), false);
}

// The cache.

std::filesystem::path NativeAdsCache::ParentDirectory() { return files::DataFolder() / kFolder; }

// Gives the part after the last slash, which is the clip's name on disk: "clips/en/one.mp4" gives
// "one.mp4", and text without a slash is returned whole. Two addresses with the same last part
// share one file.
std::string NativeAdsCache::Substring(std::string_view url) {
  const size_t slash = url.rfind('/');
  return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

void NativeAdsCache::RefreshPaths() {
  // Cleared first, so that each early return below leaves all three empty; they are set together
  // or not at all.
  _filePath.reset();
  _serverVideoLink.reset();
  _directoryInfo.reset();
  const std::vector<std::string>* urls = CurrentUrls();
  if (!urls || urls->empty()) return;
  // The upper bound is not drawn: three addresses give an index from 0 to 2. The empty list was
  // ruled out above, as it has no valid index.
  const std::string& url = (*urls)[Random::Shared().Range(0, static_cast<int>(urls->size()))];
  const std::filesystem::path folder = ParentDirectory() / LanguageFolder();
  // An address whose last part is no plain file name is one that cannot be fetched.
  std::optional<std::filesystem::path> file = files::Child(folder, Substring(url));
  if (!file) return;
  _serverVideoLink = url;
  _directoryInfo = folder;
  _filePath = std::move(file);
}

void NativeAdsCache::LoadAds(std::function<void(bool)> done) {
  RefreshPaths();
  // A clip already on disk needs no request, and done then runs before LoadAds returns. Callers
  // must be ready for both an immediate and a later answer.
  if (_filePath && !files::Exists(*_filePath)) {
    CacheAdVideo(*_serverVideoLink, std::move(done));
    return;
  }
  Call(done, _filePath.has_value());
}

void NativeAdsCache::CacheAdVideo(std::string url, std::function<void(bool)> done) {
  // Copied because another RefreshPaths may change the member before the answer arrives; the file
  // must match the address that was requested.
  const std::filesystem::path file = *_filePath;
  http::Get(Owner::Process(), std::move(url),
            [file, done = std::move(done)](const http::Response& response) {
              // The body is written only for a good answer, so an error page is never stored as a
              // clip. A failed write also reports false.
              Call(done, response.Ok() && files::Write(file, response.body));
            },
            {.bytes = kMaxVideoBytes});
}

void NativeAdsCache::DeleteCurrent() {
  if (_filePath) files::Delete(*_filePath);
}

void NativeAdsCache::CleanAdsCacheButCurrentAd() {
  const std::filesystem::path parent = ParentDirectory();
  // Comes before the walk below, which deletes entries it lists under this path.
  files::DeleteLink(parent);
  if (!files::Exists(parent)) return;
  const std::string language = LanguageFolder();
  const std::vector<std::string>* urls = CurrentUrls();
  for (const std::filesystem::path& folder : files::List(parent)) {
    // Folders of other languages go as a whole, and so does the current one when its list is
    // missing or empty.
    if (folder.filename() != language || !urls || urls->empty()) {
      files::Delete(folder);
      continue;
    }
    for (const std::filesystem::path& file : files::List(folder)) {
      const std::string name = file.filename().string();
      // Compares by the same last part that names the files in RefreshPaths. Every clip still
      // listed is kept, not just the one picked last.
      const bool listed = std::ranges::any_of(*urls, [&](const std::string& url) { return Substring(url) == name; });
      if (!listed) files::Delete(file);
    }
  }
}

// The availability.

NativeCheckAvailable::NativeCheckAvailable()
    : _nativeAdsLastShowDateTime(frame::Prefs::Instance().NativeAdsLastShowDateTime()) {}

bool NativeCheckAvailable::IsVideoAvailable() {
  const std::vector<std::string>* urls = CurrentUrls();
  return remote::Config().MvRewardedAdsNotAvailableLogic.Data()->HasNativeAds() && urls && !urls->empty();
}

bool NativeCheckAvailable::IsAvailable() { return AdKindOn("Native"); }

bool NativeCheckAvailable::IsAvailableTime() const {
  const int coolDown = remote::Config().MvRewardedAdsNotAvailableLogic.Data()->NativeAdCoolDown();
  // With a cool-down of 3600 seconds and a last showing at 14:00:00, a clip is available again
  // just after 15:00:00.
  return _nativeAdsLastShowDateTime.AddSeconds(coolDown) < Clock::Now();
}

bool NativeCheckAvailable::IsAvailableNative() const {
  return IsVideoAvailable() && http::IsReachable() && IsAvailable() && IsAvailableTime();
}

// Updates both copies: the member serves the checks in this run, and the stored value is what the
// constructor reads in the next, so a restart does not end the cool-down.
void NativeCheckAvailable::UpdateNativeAdsLastShowDateTime() {
  _nativeAdsLastShowDateTime = Clock::Now();
  frame::Prefs::Instance().SetNativeAdsLastShowDateTime(_nativeAdsLastShowDateTime);
}

}  // namespace morvane::economy
