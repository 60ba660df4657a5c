#pragma once

#include <string>
#include <vector>

namespace morvane {

enum class MixerGroup { Effects, Music };

// The mixer that every AudioSource plays into. Until it is opened, and where there is no sound device, everything works
// as usual and nothing is heard. Main loop only.
namespace audio {

// Looks for the sound device in the background, so that start-up does not wait for it.
void OpenDevice();
// Plays into memory instead of a device; the sound only moves on when it is taken with Render.
void OpenLoopback();
void Close();

// Keeps the streams fed. Call it once a frame.
void Update();

void SetGroupOn(MixerGroup group, bool isOn);
// Scales everything, from 0 to 1.
void SetListenerVolume(float volume);
// Holds every source where it is.
void SetPaused(bool isPaused);

constexpr int kLoopbackRate = 44100;
// The next stretch of the loopback mix, as interleaved stereo.
std::vector<float> Render(int frames);

// The names of the clips started since the last call, heard or not. Only the latest thousand are kept.
std::vector<std::string> TakePlayed();

}  // namespace audio
}  // namespace morvane
