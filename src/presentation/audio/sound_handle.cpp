/*
 * Passes calls on to a pooled sound while the handle owns one.
 */
#include "presentation/audio/sound_handle.h"

#include "presentation/audio/sound.h"

namespace morvane::presentation {

void SoundHandle::SetVolume(float volume) {
  if (_sound) _sound->SetVolume(volume);
}

void SoundHandle::FadeTo(float volume, float duration) {
  if (_sound) _sound->FadeTo(volume, duration);
}

void SoundHandle::Stop(float duration) {
  // Released first, so the handle's deleter cannot cut the fade short; the sound returns itself.
  if (_sound) _sound.release()->Stop(duration);
}

float SoundHandle::Length() const { return _sound ? _sound->Length() : 0; }

void SoundHandle::ReturnInPool::operator()(Sound* sound) const { sound->ReturnInPool(); }

}  // namespace morvane::presentation
