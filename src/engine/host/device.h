#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// What the game may know of the machine it runs on, and ask of it. Main loop only.
namespace morvane::device {

struct Setup {
  std::string language;            // Reported instead of the system's, unless empty.
  std::filesystem::path linksLog;  // Gets a line for every link opened.
  std::string launchLink;
  bool unattended = false;  // Nobody is watching: links are only logged, and the system is not asked for its language.
};
void Configure(Setup setup);

// A two-letter code in lower case, such as "de".
std::string SystemLanguage();
// The same in English, such as "German".
std::string SystemLanguageName();
std::string OperatingSystem();
std::string Model();

// The deep link that opened the game; empty for an ordinary start.
const std::string& LaunchLink();
// Once it has been taken, so that it is not taken again.
void ForgetLaunchLink();

// Hands a web or mail address to the system. Any other kind is refused with a warning.
void OpenLink(std::string_view link);

std::string Clipboard();
void SetClipboard(const std::string& text);

// A desktop cannot buzz, so the requests are only counted.
void Vibrate();
int VibrationCount();

void KeepScreenAwake();

// How often the window draws at most.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace morvane::device
