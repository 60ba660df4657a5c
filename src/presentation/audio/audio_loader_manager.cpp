/*
 * Brings playlist tracks from the web to disk and from disk into `_audioClips`. The work is queued
 * as steps that one coroutine runs in order, so downloads go one at a time and a step can rely on
 * those queued before it. A track is known by the last part of its address, which names both its
 * file and its cache entry. Packaged tracks are not downloaded.
 */
#include "presentation/audio/audio_loader_manager.h"

#include <algorithm>
#include <set>

#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/task/waits.h"
#include "engine/task/worker.h"

namespace morvane::presentation {
namespace {

constexpr http::Limits kDownloadLimits{.seconds = 120};

// Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole text is the name. Two
// addresses that end alike share one track.
std::string FileName(const std::string& url) { return url.substr(url.rfind('/') + 1); }

std::string TrackName(const std::string& url) { return files::Path(FileName(url)).stem().string(); }

bool IsPackaged(const std::string& url, const std::vector<std::string>& localeMusicNames) {
  return std::ranges::count(localeMusicNames, TrackName(url)) > 0;
}

Task<> Download(std::string url, files::Path path) {
  http::Response response = co_await http::Get(url, kDownloadLimits);
  if (response.Ok()) {
    co_await worker::Await([path, bytes = std::move(response.body)] { return files::Write(path, bytes); });
  } else {
    log::Warning("The track {} could not be downloaded: {}", path.filename().string(), response.error);
  }
}

}  // namespace

std::filesystem::path AudioLoaderManager::ParentDirectory() { return files::DataFolder() / "Musics"; }

void AudioLoaderManager::PreLoadPlayList(Urls urls, const std::vector<std::string>& localeMusicNames) {
  std::erase_if(urls, [&](const std::string& url) { return IsPackaged(url, localeMusicNames); });
  PrepareMusic(urls, Load::Open);
}

std::shared_ptr<const Playlist> AudioLoaderManager::GetPlaylist(const Urls& urls, const SoundsGroup& soundsGroup) {
  auto playlist = std::make_shared<Playlist>();
  Urls urlsForLoad;
  for (const std::string& url : urls) {
    if (SoundData cached = FindClip(url)) {
      playlist->push_back(std::move(cached));
    } else if (SoundData packaged = soundsGroup.FindSoundData(TrackName(url))) {
      playlist->push_back(std::move(packaged));
    } else {
      urlsForLoad.push_back(url);
    }
  }
  if (!urlsForLoad.empty()) {
    PrepareMusic(urlsForLoad, Load::Open);
    // The caller gets the list at once, and late tracks are appended to that same object by this
    // step, queued behind their loads. For A, B and C with only B missing, the order becomes A, C,
    // B.
    AddTask([this, urlsForLoad, playlist] { return CompletePlaylist(urlsForLoad, playlist); });
  }
  return playlist;
}

void AudioLoaderManager::ActualizeMusic(const std::map<std::string, remote::MusicListData::TrackUse>& allUrlsUse,
                                        const std::vector<std::string>& localeMusicNames) {
  std::set<std::string> listedFiles;
  Urls current;
  Urls available;
  for (const auto& [url, use] : allUrlsUse) {
    if (IsPackaged(url, localeMusicNames)) continue;
    // Listed even when no place uses it, so its file survives the clean-up below. Packaged tracks
    // are not listed, so a downloaded copy of one is deleted.
    listedFiles.insert(FileName(url));
    if (use.IsCurrentPlace) {
      current.push_back(url);
    } else if (use.IsAvailablePlace) {
      available.push_back(url);
    }
  }
  files::DeleteLink(ParentDirectory());
  for (const files::Path& file : files::List(ParentDirectory())) {
    if (file.extension() == ".ogg" && !listedFiles.contains(file.filename().string())) files::Delete(file);
  }
  // Queued first, so the current place's tracks do not wait for those that are only kept on disk.
  PrepareMusic(current, Load::Open);
  PrepareMusic(available, Load::DownloadOnly);
}

void AudioLoaderManager::UnloadNotUseMusic(const Urls& currentUrls) {
  // Clips are keyed by file name, so each address is cut down to one to compare. This drops cache
  // entries only; the files stay on disk.
  std::erase_if(_audioClips,
                [&](const auto& clip) { return std::ranges::count(currentUrls, clip.first, FileName) == 0; });
}

void AudioLoaderManager::AddTask(RunTask step) {
  _runsQueue.push_back(std::move(step));
  if (!_run.IsRunning()) _run = Spawn(this, Run());
}

Task<> AudioLoaderManager::Run() {
  while (!_runsQueue.empty()) {
    const RunTask step = std::move(_runsQueue.front());
    _runsQueue.pop_front();
    co_await step();
  }
}

void AudioLoaderManager::PrepareMusic(const Urls& urls, Load load) {
  for (const std::string& url : urls) {
    if (!FindClip(url)) AddTask([this, url, load] { return LoadFromUrl(url, load); });
  }
}

Task<> AudioLoaderManager::LoadFromUrl(std::string url, Load load) {
  const auto path = files::Child(ParentDirectory(), FileName(url));
  // Checked again, because an earlier step may have loaded the same track since this one was
  // queued.
  if (!path || FindClip(url)) co_return;
  if (!files::Exists(*path)) co_await Download(url, *path);
  if (load == Load::Open && files::Exists(*path)) StreamAudioClip(*path);
}

void AudioLoaderManager::StreamAudioClip(const std::filesystem::path& path) {
  const std::string nameFile = path.filename().string();
  if (SoundData clip = AudioClip::Open(path, nameFile)) {
    _audioClips[nameFile] = std::move(clip);
  } else {
    log::Warning("The track {} does not decode, and is deleted.", nameFile);
    // With the file gone, the next load downloads it afresh instead of failing on the same bytes.
    files::Delete(path);
  }
}

Task<> AudioLoaderManager::CompletePlaylist(Urls urlsForLoad, std::shared_ptr<Playlist> playlist) {
  co_await NextFrame();
  for (const std::string& url : urlsForLoad) {
    if (SoundData clip = FindClip(url)) playlist->push_back(std::move(clip));
  }
}

SoundData AudioLoaderManager::FindClip(const std::string& url) const {
  const auto found = _audioClips.find(FileName(url));
  return found == _audioClips.end() ? nullptr : found->second;
}

}  // namespace morvane::presentation
