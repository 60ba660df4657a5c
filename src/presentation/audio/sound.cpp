/*
 * Wraps an audio source with two timers, one for the end of the clip and one for a running fade,
 * and keeps such sounds in a pool. Going back to the pool stops both and restores full volume, so
 * the next caller starts from a known state.
 */
#include "presentation/audio/sound.h"

#include <algorithm>

#include "analytics/reports/music_reports.h"
#include "engine/tween/tweens.h"
#include "presentation/audio/sounds_data.h"

namespace morvane::presentation {

void Sound::Play(SoundsGroup& group, bool isReturnInPause) {
  PlaySound(group, false);
  // Without a clip there is no length to wait for, so the sound goes back at once.
  if (!_audioSource.Clip()) return ReturnInPool();
  _isReturnInPause = isReturnInPause;
  _finish = tween::After(this, _audioSource.Clip()->Length(), [this] { ReturnInPool(); }).SetUnscaled();
}

void Sound::PlaySound(SoundsGroup& group, bool loop) {
  _audioSource.Play(group.GetSoundData(false), group.AudioMixerGroup(), loop);
}

void Sound::PlayMusic(SoundsGroup& group, bool isFirstSoundPlay, std::string place) {
  const SoundData track = group.GetSoundData(isFirstSoundPlay);
  if (!track) return;
  // A track that can only be followed by itself is left to loop, which joins its ends exactly.
  const bool hasLooped = track == _audioSource.Clip() && _audioSource.Loop();
  if (!hasLooped) _audioSource.Play(track, group.AudioMixerGroup(), group.Sounds().size() == 1);
  // A looping track is also reported once per round, because the timer below runs out each time
  // its length has passed.
  analytics::MusicPlayReportEvent::Send(track->Name(), place);
  const auto playNext = [this, &group, place = std::move(place)] { PlayMusic(group, false, place); };
  _finish = tween::After(this, track->Length(), playNext).SetUnscaled();
}

void Sound::SetVolume(float volume) {
  // A fade still running would overwrite the new volume at its next step.
  _fade.Kill();
  _audioSource.SetVolume(volume);
}

Tween Sound::FadeTo(float volume, float duration) {
  _fade.Kill();
  _fade =
      tween::Value(this, _audioSource.Volume(), volume, duration, [this](float now) { _audioSource.SetVolume(now); });
  return _fade.SetEase(Ease::Linear).SetUnscaled();
}

void Sound::Stop(float duration, Action stopped) {
  _finish.Kill();
  FadeTo(0, duration).OnComplete(this, [this, stopped = std::move(stopped)] {
    Call(stopped);
    ReturnInPool();
  });
}

void Sound::ReturnInPool() {
  _finish.Kill();
  _audioSource.Stop();
  SetVolume(1);
  _isInUse = false;
  _isReturnInPause = false;
}

Sound& SoundPool::Pop() {
  const auto idle = std::ranges::find(_sounds, false, &Sound::_isInUse);
  // Sounds are held by pointer, so their addresses stay valid for handles and timers when the
  // vector grows.
  Sound& sound = idle == _sounds.end() ? *_sounds.emplace_back(std::make_unique<Sound>()) : **idle;
  sound._isInUse = true;
  return sound;
}

void SoundPool::ReturnInPause() {
  for (const auto& sound : _sounds) {
    if (sound->_isReturnInPause) sound->ReturnInPool();
  }
}

float Sound::Length() const { return _audioSource.Clip() ? _audioSource.Clip()->Length() : 0; }

}  // namespace morvane::presentation
