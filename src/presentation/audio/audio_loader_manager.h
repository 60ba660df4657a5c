#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/action.h"
#include "engine/task/task.h"
#include "frame/registry/singleton.h"
#include "presentation/audio/sounds_data.h"
#include "remote/documents/music_list_data.h"

namespace morvane::presentation {

// Downloads music tracks into the data folder and opens them, strictly one after the other. A track that fails is left
// out, and tried again the next time that it is asked for.
class AudioLoaderManager : public frame::Singleton<AudioLoaderManager>, public Object {
 public:
  using Urls = std::vector<std::string>;

  static std::filesystem::path ParentDirectory();

  // Opens these tracks, apart from the packaged ones, which `localeMusicNames` names.
  void PreLoadPlayList(Urls urls, const std::vector<std::string>& localeMusicNames);
  // Holds at once the tracks that are open or packaged in the group, and gains the others when they have all been
  // tried.
  std::shared_ptr<const Playlist> GetPlaylist(const Urls& urls, const SoundsGroup& soundsGroup);
  // Opens the current place's tracks, downloads those of the available places, and deletes every file that is not
  // listed or is packaged anyway.
  void ActualizeMusic(const std::map<std::string, remote::MusicListData::TrackUse>& allUrlsUse,
                      const std::vector<std::string>& localeMusicNames);
  // Forgets every open track but these. The files stay.
  void UnloadNotUseMusic(const Urls& currentUrls);

 private:
  friend Singleton;
  AudioLoaderManager() = default;

  using RunTask = std::function<Task<>()>;
  enum class Load { DownloadOnly, Open };

  void AddTask(RunTask step);
  Task<> Run();
  void PrepareMusic(const Urls& urls, Load load);
  Task<> LoadFromUrl(std::string url, Load load);
  void StreamAudioClip(const std::filesystem::path& path);
  Task<> CompletePlaylist(Urls urlsForLoad, std::shared_ptr<Playlist> playlist);
  SoundData FindClip(const std::string& url) const;

  // By file name.
  std::map<std::string, SoundData> _audioClips;
  std::deque<RunTask> _runsQueue;
  TaskHandle _run;
};

}  // namespace morvane::presentation
