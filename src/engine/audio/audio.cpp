/*
 * Plays sources through one shared mixer, whose device may be absent or still opening on another
 * thread. Play records the clip and adds a channel, which gets its voice at once if there is a
 * device, or else when Attach brings one. Update has to be called regularly: it collects the
 * opened device, lets new copies of a clip start and drops finished channels. Closing keeps music
 * and loops, which get new voices from the next device.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <array>
#include <deque>
#include <future>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/voice.h"
#include "engine/core/log.h"

namespace morvane {
namespace {

constexpr size_t kMostVoices = 48;
constexpr int kMostVoicesOfOneClip = 5;
constexpr size_t kMostRecorded = 1000;

// Music and loops wait for a device that is still being opened; an effect would come too late.
bool IsLasting(const AudioSource& source) { return source.Loop() || source.Group() == MixerGroup::Music; }

// A source that is sounding, or will once there is a device.
struct Channel {
  // Not owned, so the channel has to be erased, as Stop does, before its source goes away.
  const AudioSource* source;
  std::unique_ptr<Voice> voice;
  bool isFresh = true;
};

struct Mixer {
  std::future<std::unique_ptr<AudioDevice>> opening;
  std::unique_ptr<AudioDevice> device;
  std::vector<Channel> channels;
  std::array<bool, 2> isGroupOn{true, true};
  float listenerVolume = 1;
  bool isPaused = false;
  std::deque<std::string> played;

  float Gain(const AudioSource& source) const {
    // A volume of 0.5 under a listener volume of 0.8 gives 0.4. A group that is off gets 0 but
    // keeps its channels, so switching it on restores them.
    return isGroupOn[static_cast<size_t>(source.Group())] ? source.Volume() * listenerVolume : 0;
  }

  void ApplyGains() {
    for (const Channel& channel : channels) {
      if (channel.voice) channel.voice->SetGain(Gain(*channel.source));
    }
  }

  void GiveVoice(Channel& channel) {
    const AudioSource& source = *channel.source;
    channel.voice = std::make_unique<Voice>(*device, *source.Clip(), source.Loop(), Gain(source));
    channel.voice->SetPaused(isPaused);
  }

  void Attach(std::unique_ptr<AudioDevice> opened) {
    device = std::move(opened);
    if (!device) return log::Info("There is no sound device; playing in silence.");
    device->SetPaused(isPaused);
    for (Channel& channel : channels) GiveVoice(channel);
  }

  // Copies of a clip that start together only make it louder, and a great many make a din.
  bool HasRoomFor(const AudioClip& clip) const {
    int copies = 0;
    for (const Channel& channel : channels) {
      if (channel.source->Clip().get() != &clip) continue;
      // A copy begun since the last Update refuses another at once; otherwise the fifth copy found
      // does, so a sixth never joins.
      if (channel.isFresh || ++copies == kMostVoicesOfOneClip) return false;
    }
    return channels.size() < kMostVoices;
  }

  void Start(const AudioSource& source) {
    if (played.size() == kMostRecorded) played.pop_front();
    // Recorded before the checks below, so TakePlayed also lists effects that were turned away.
    played.push_back(source.Clip()->Name());
    if (!IsLasting(source) && !(device && HasRoomFor(*source.Clip()))) return;
    channels.push_back({.source = &source, .voice = nullptr});
    if (device) GiveVoice(channels.back());
  }
};

// Never destroyed, so that sources may outlive any other static.
Mixer& TheMixer() {
  static Mixer& mixer = *new Mixer;
  return mixer;
}

}  // namespace

void AudioSource::Play(std::shared_ptr<const AudioClip> clip, MixerGroup group, bool loop) {
  Stop();
  _clip = std::move(clip);
  _group = group;
  _loop = loop;
  if (_clip) TheMixer().Start(*this);
}

void AudioSource::Stop() {
  // The channel goes before the clip is released, because its voice was built from a reference to
  // that clip.
  std::erase_if(TheMixer().channels, [this](const Channel& channel) { return channel.source == this; });
  _clip.reset();
}

void AudioSource::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.f, 1.f);
  TheMixer().ApplyGains();
}

namespace audio {

void OpenDevice() {
  Close();
  TheMixer().opening = std::async(std::launch::async, AudioDevice::OpenDefault);
}

void OpenLoopback() {
  Close();
  TheMixer().Attach(AudioDevice::OpenLoopback(kLoopbackRate));
}

void Close() {
  Mixer& mixer = TheMixer();
  // Waits for an opening still under way and discards its device, so two never overlap.
  if (mixer.opening.valid()) mixer.opening.get();
  std::erase_if(mixer.channels, [](const Channel& channel) { return !IsLasting(*channel.source); });
  // Voices were made on the device and so are released before it.
  for (Channel& channel : mixer.channels) channel.voice.reset();
  mixer.device.reset();
}

void Update() {
  Mixer& mixer = TheMixer();
  // A wait of zero only asks whether the opening is done, so Update does not block on it.
  if (mixer.opening.valid() && mixer.opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    mixer.Attach(mixer.opening.get());
  }
  for (Channel& channel : mixer.channels) channel.isFresh = false;
  std::erase_if(mixer.channels, [](const Channel& channel) { return channel.voice && !channel.voice->Update(); });
}

void SetGroupOn(MixerGroup group, bool isOn) {
  TheMixer().isGroupOn[static_cast<size_t>(group)] = isOn;
  TheMixer().ApplyGains();
}

void SetListenerVolume(float volume) {
  TheMixer().listenerVolume = volume;
  TheMixer().ApplyGains();
}

void SetPaused(bool isPaused) {
  Mixer& mixer = TheMixer();
  mixer.isPaused = isPaused;
  if (!mixer.device) return;
  // While there is a device every channel has a voice, since Start and Attach both see to it;
  // hence no null check. Without a device the stored flag is applied later.
  for (const Channel& channel : mixer.channels) channel.voice->SetPaused(isPaused);
  mixer.device->SetPaused(isPaused);
}

std::vector<float> Render(int frames) {
  // Two samples for each frame, so 256 frames give 512 floats, all zero when there is no device.
  std::vector<float> stereo(static_cast<size_t>(frames) * 2);
  if (TheMixer().device) TheMixer().device->Render(stereo);
  return stereo;
}

std::vector<std::string> TakePlayed() {
  const auto played = std::exchange(TheMixer().played, {});
  return {played.begin(), played.end()};
}

}  // namespace audio
}  // namespace morvane
