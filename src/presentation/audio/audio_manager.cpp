#include "presentation/audio/audio_manager.h"

#include "engine/host/device.h"
#include "engine/tween/tween.h"
#include "frame/storage/prefs.h"
#include "presentation/audio/music_player.h"
#include "presentation/audio/sound.h"
#include "presentation/audio/sounds_data.h"

namespace morvane::presentation {
namespace {

constexpr float kPreLoadSeconds = 0.3f;

}  // namespace

void AudioManager::Play(SoundType soundType, bool vibration, bool isReturnInPause) {
  if (vibration && frame::Prefs::Instance().VibrationActivity()) device::Vibrate();
  if (SoundsGroup* group = SoundsData::Instance().GetSoundsGroup(soundType)) {
    SoundPool::Instance().Pop().Play(*group, isReturnInPause);
  }
}

SoundHandle AudioManager::PlaySound(SoundType soundType, bool loop) {
  SoundsGroup* group = SoundsData::Instance().GetSoundsGroup(soundType);
  if (!group) return {};
  Sound& sound = SoundPool::Instance().Pop();
  sound.PlaySound(*group, loop);
  return SoundHandle(sound);
}

void AudioManager::PlayKitchenMusic(bool isPreLoad) {
  if (!isPreLoad) return MusicPlayer::Instance().PlayMusic(std::string(KitchenPlace), SoundType::MvKitchenLoop, {});
  PreLoadMusic(KitchenPlace);
  tween::After(MusicPlayer::Instance(), kPreLoadSeconds, [] { PlayKitchenMusic(); }).SetUnscaled();
}

void AudioManager::PlayGameMusic(const frame::Town& town) {
  MusicPlayer::Instance().PlayMusic(PlaceGameMusic(town), SoundType::MvMainLoop, {.isUnloadNotUseMusic = true});
}

void AudioManager::RestartPlayMusic(bool isFirstSoundPlay) { MusicPlayer::Instance().Restart(isFirstSoundPlay); }

void AudioManager::MusicStopFade(float duration) { MusicPlayer::Instance().StopFade(duration); }

void AudioManager::MusicStop() { MusicPlayer::Instance().Stop(); }

void AudioManager::OffMusic() { audio::SetListenerVolume(0); }

void AudioManager::OnMusic() { audio::SetListenerVolume(1); }

// TODO(remote): these three need the music list and the countries.
std::string AudioManager::PlaceGameMusic(const frame::Town&) { return {}; }
void AudioManager::PreLoadMusic(std::string_view) {}
void AudioManager::ActualizeMusic() {}

}  // namespace morvane::presentation
