/*
 * Turns a place name into track addresses, gives the loaded tracks to the packaged group and plays
 * that group on a pooled sound. One pointer marks the current music; it is replaced or cleared
 * before the old sound ends, because that sound then belongs to the pool.
 */
#include "presentation/audio/music_player.h"

#include "presentation/audio/audio_loader_manager.h"
#include "presentation/audio/sound.h"
#include "presentation/audio/sounds_data.h"
#include "remote/config/remote_configs_manager.h"

namespace morvane::presentation {
namespace {

constexpr float kCrossFadeSeconds = 0.5f;

AudioLoaderManager::Urls TrackUrls(const std::string& place) {
  const auto musicList = remote::Config().MvMusicList.Data();
  const auto found = musicList->Placements().find(place);
  return found == musicList->Placements().end() ? AudioLoaderManager::Urls{} : found->second;
}

}  // namespace

void MusicPlayer::PreLoad(const std::string& place) {
  AudioLoaderManager::Instance().PreLoadPlayList(TrackUrls(place), SoundsData::Instance().LocaleMusicNames());
}

void MusicPlayer::PlayMusic(std::string place, SoundType soundType, Options options) {
  // Stored before the group is checked, so that a restart repeats the latest request. Without a
  // group the old music plays on.
  _place = std::move(place);
  _soundType = soundType;
  SoundsGroup* group = SoundsData::Instance().GetSoundsGroup(soundType);
  if (!group) return;
  const AudioLoaderManager::Urls urls = TrackUrls(_place);
  group->SetSoundsLoad(AudioLoaderManager::Instance().GetPlaylist(urls, *group));

  // The old sound is still in use here, so the pool cannot hand out the same one.
  Sound* previous = std::exchange(_soundBackground, &SoundPool::Instance().Pop());
  _soundBackground->SetVolume(0);
  _soundBackground->PlayMusic(*group, options.isFirstSoundPlay, _place);
  _soundBackground->FadeTo(1, kCrossFadeSeconds);
  if (!previous) return;
  // The old track is heard until its fade ends, so unloading waits for that.
  previous->Stop(kCrossFadeSeconds, [urls, options] {
    if (options.isUnloadNotUseMusic) AudioLoaderManager::Instance().UnloadNotUseMusic(urls);
  });
}

void MusicPlayer::Restart(bool isFirstSoundPlay) {
  PlayMusic(_place, _soundType, {.isFirstSoundPlay = isFirstSoundPlay});
}

void MusicPlayer::StopFade(float duration) {
  if (_soundBackground) std::exchange(_soundBackground, nullptr)->Stop(duration);
}

void MusicPlayer::Stop() {
  if (_soundBackground) std::exchange(_soundBackground, nullptr)->ReturnInPool();
}

}  // namespace morvane::presentation
