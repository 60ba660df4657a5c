#include "presentation/audio/music_player.h"

#include "presentation/audio/sound.h"
#include "presentation/audio/sounds_data.h"

namespace morvane::presentation {
namespace {

constexpr float kCrossFadeSeconds = 0.5f;

}  // namespace

void MusicPlayer::PlayMusic(std::string place, SoundType soundType, Options options) {
  _place = std::move(place);
  _soundType = soundType;
  SoundsGroup* group = SoundsData::Instance().GetSoundsGroup(soundType);
  if (!group) return;

  Sound* previous = std::exchange(_soundBackground, &SoundPool::Instance().Pop());
  _soundBackground->SetVolume(0);
  _soundBackground->PlayMusic(*group, options.isFirstSoundPlay, _place);
  _soundBackground->FadeTo(1, kCrossFadeSeconds);
  if (previous) previous->Stop(kCrossFadeSeconds);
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
