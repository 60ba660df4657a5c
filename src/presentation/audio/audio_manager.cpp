/*
 * Static calls choose a group of clips by type and hand it either to a sound from the pool or to
 * the one music player. Effects leave the pool, play and go back by themselves, while music is
 * looked up by place name and cross-faded. The component adds two outside influences: the player's
 * switches set the level of the mixer groups, and an application pause stops the music and later
 * starts it again.
 */
#include "presentation/audio/audio_manager.h"

#include "engine/host/device.h"
#include "engine/tween/tween.h"
#include "frame/registry/main_thread_dispatcher.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "frame/world/countries.h"
#include "frame/world/country_names.h"
#include "presentation/audio/audio_loader_manager.h"
#include "presentation/audio/music_player.h"
#include "presentation/audio/sound.h"
#include "presentation/audio/sounds_data.h"
#include "remote/config/remote_configs_manager.h"

namespace morvane::presentation {
namespace {

constexpr float kPreLoadSeconds = 0.3f;

std::string PlaceOf(const frame::Country& country) { return frame::CountryNameOf(country.Code()); }

// Applies the stored value at once, since the event reports later changes alone, and ties the
// subscription to the owner.
void FollowSwitch(Owner owner, frame::SoundData& setting, MixerGroup group) {
  audio::SetGroupOn(group, setting.Value());
  setting.ChangeStateEvent.Subscribe(owner, [group](bool isOn) { audio::SetGroupOn(group, isOn); });
}

}  // namespace

void AudioManager::Vibrate() {
  if (frame::Prefs::Instance().VibrationActivity()) device::Vibrate();
}

void AudioManager::Play(SoundType soundType, bool vibration, bool isReturnInPause) {
  if (vibration) Vibrate();
  // The pool and the groups are used on the main thread, so a call from elsewhere waits its turn.
  // The vibration above does not wait, and happens even for a type that has no group.
  frame::MainThreadDispatcher::Instance().Enqueue([soundType, isReturnInPause] {
    if (SoundsGroup* group = SoundsData::Instance().GetSoundsGroup(soundType)) {
      SoundPool::Instance().Pop().Play(*group, isReturnInPause);
    }
  });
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
  // The second call takes the default `false`, so it plays instead of preloading again.
  tween::After(MusicPlayer::Instance(), kPreLoadSeconds, [] { PlayKitchenMusic(); }).SetUnscaled();
}

void AudioManager::PlayGameMusic(const frame::Town& town) {
  MusicPlayer::Instance().PlayMusic(PlaceGameMusic(town), SoundType::MvMainLoop, {.isUnloadNotUseMusic = true});
}

void AudioManager::RestartPlayMusic(bool isFirstSoundPlay) {
  frame::MainThreadDispatcher::Instance().Enqueue(
      [isFirstSoundPlay] { MusicPlayer::Instance().Restart(isFirstSoundPlay); });
}

void AudioManager::MusicStopFade(float duration) { MusicPlayer::Instance().StopFade(duration); }

void AudioManager::MusicStop() { MusicPlayer::Instance().Stop(); }

void AudioManager::OffMusic() { audio::SetListenerVolume(0); }

void AudioManager::OnMusic() { audio::SetListenerVolume(1); }

std::string AudioManager::PlaceGameMusic(const frame::Town& town) {
  using enum frame::Town::TownType;
  const frame::Town* visited = &town;
  // The order of the two checks matters: if a daily level leads back to a cruise town, the second
  // check still swaps that for the grand cruise.
  if (visited->TownTypeValue() == DailyLevel) visited = &frame::Countries::Instance().GetLastTown();
  if (visited->TownTypeValue() == GrandCruise) visited = &frame::TownGrandTourData::GrandCruiseTown();
  return PlaceOf(visited->CurrentCountry());
}

void AudioManager::PreLoadMusic(std::string_view place) { MusicPlayer::PreLoad(std::string(place)); }

void AudioManager::PreLoadTownMusic(const frame::Town& town) { PreLoadMusic(PlaceGameMusic(town)); }

void AudioManager::ActualizeMusic() {
  const frame::Town& town = frame::Countries::Instance().CurrentTown();
  std::set<std::string> reached;
  for (const frame::Country* country : frame::Countries::Instance().CountriesGame()) {
    reached.insert(PlaceOf(*country));
    // The current country is added before the loop ends. With A, B, C, D in the list and C
    // current, A, B and C count as reached; if none matches, the whole list does.
    if (country == &town.CurrentCountry()) break;
  }
  AudioLoaderManager::Instance().ActualizeMusic(
      remote::Config().MvMusicList.Data()->GetAllUrls(PlaceGameMusic(town), reached),
      SoundsData::Instance().LocaleMusicNames());
}

Task<> AudioManager::AwakeCall(frame::BreakerHelper& breakerHelper) {
  frame::AudioData& switches = frame::GameSettings::Instance().LocaleData.AudioData;
  FollowSwitch(this, switches.SoundData, MixerGroup::Effects);
  FollowSwitch(this, switches.MusicData, MixerGroup::Music);
  co_await breakerHelper.Await();
}

void AudioManager::OnPause(bool paused) {
  if (paused) {
    // Stopping makes the player let go of its sound, so the restart after the pause fades in a new
    // one with nothing to fade out.
    MusicStop();
    SoundPool::Instance().ReturnInPause();
  } else {
    RestartPlayMusic();
  }
  audio::SetPaused(paused);
}

}  // namespace morvane::presentation
