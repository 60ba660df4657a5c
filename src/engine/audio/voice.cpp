/*
 * Plays a clip in one of two ways. One of up to 1.5 seconds uses the device's shared buffer and is
 * looped by OpenAL. A longer one gets its own reader, whose samples travel through a ring of
 * buffers that Update takes back once played, refills and queues again, so Update must run before
 * the queue drains.
 */
#include "engine/audio/voice.h"

#include <AL/alext.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/ogg_reader.h"

namespace morvane {
namespace {

// Decoding a longer clip in one go would hold up the frame.
constexpr float kLongestDecodedSeconds = 1.5f;
// In stereo at 44100 Hz one buffer holds 4096 frames, about 93 ms.
constexpr size_t kStreamBufferSamples = 8192;

}  // namespace

bool FillBuffer(ALuint buffer, OggReader& reader, std::span<int16_t> scratch, bool loop) {
  const auto samples = reader.Read(scratch, loop);
  if (samples.empty()) return false;
  alBufferData(buffer, reader.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size_bytes()), reader.SampleRate());
  return true;
}

Voice::Voice(AudioDevice& device, const AudioClip& clip, bool loop, float gain) : _loop(loop) {
  alGenSources(1, &_source);
  alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  SetGain(gain);
  if (clip.Length() <= kLongestDecodedSeconds) {
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(device.Buffer(clip.Path())));
    alSourcei(_source, AL_LOOPING, loop);
  } else if ((_stream = OggReader::Open(clip.Path()))) {
    alGenBuffers(static_cast<ALsizei>(_streamBuffers.size()), _streamBuffers.data());
    for (const ALuint buffer : _streamBuffers) Queue(buffer);
  }
  // With no sound loaded the source stops at once, and the next Update reports the end.
  alSourcePlay(_source);
}

Voice::~Voice() {
  // The source goes first, since OpenAL does not delete buffers that a source still holds.
  alDeleteSources(1, &_source);
  if (_stream) alDeleteBuffers(static_cast<ALsizei>(_streamBuffers.size()), _streamBuffers.data());
}

void Voice::SetGain(float gain) { alSourcef(_source, AL_GAIN, gain); }

void Voice::SetPaused(bool isPaused) {
  if (isPaused) {
    alSourcePause(_source);
  } else if (Get(AL_SOURCE_STATE) == AL_PAUSED) {
    // Only from a pause, as playing a source that already plays would start it over.
    alSourcePlay(_source);
  }
}

bool Voice::Update() {
  const bool hasStopped = Get(AL_SOURCE_STATE) == AL_STOPPED;
  if (!_stream) return !hasStopped;
  for (ALint played = Get(AL_BUFFERS_PROCESSED); played > 0; --played) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(_source, 1, &buffer);
    Queue(buffer);
  }
  // The queue is empty only when the reader had no more samples to give.
  if (Get(AL_BUFFERS_QUEUED) == 0) return false;
  // A stream that ran dry during a stall goes on from where it was.
  if (hasStopped) alSourcePlay(_source);
  return true;
}

ALint Voice::Get(ALenum property) const {
  ALint value = 0;
  alGetSourcei(_source, property, &value);
  return value;
}

void Voice::Queue(ALuint buffer) {
  std::array<int16_t, kStreamBufferSamples> scratch;
  // The reader does the looping, since a source set to loop would not release its played buffers.
  if (FillBuffer(buffer, *_stream, scratch, _loop)) alSourceQueueBuffers(_source, 1, &buffer);
}

}  // namespace morvane
