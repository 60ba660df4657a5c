/*
 * Answers questions about the machine by asking SDL, ICU or the kernel anew on each call, and
 * keeps the setup, the vibration count and the frame rate in plain variables without locks.
 * Configure replaces the whole setup, launch link included, so it belongs before the calls that
 * read it.
 */
#include "engine/host/device.h"

#include <SDL.h>
#include <sys/utsname.h>
#include <unicode/locid.h>

#include <algorithm>
#include <fstream>
#include <memory>

#include "engine/core/log.h"

namespace morvane::device {
namespace {

Setup current;
int vibrations = 0;
int targetFrameRate = 60;

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

utsname Kernel() {
  // Zeroed first, so that the fields are empty strings if the call fails.
  utsname kernel{};
  uname(&kernel);
  return kernel;
}

bool IsWebOrMail(std::string_view link) {
  // A line break in a link would split its entry in the log. The bytes are compared unsigned, or
  // those of UTF-8 letters could count as negative and be refused.
  const bool hasControls = std::ranges::any_of(link, [](unsigned char c) { return c < ' '; });
  return !hasControls && (link.starts_with("https://") || link.starts_with("http://") || link.starts_with("mailto:"));
}

std::string PreferredLocale() {
  if (!current.language.empty()) return current.language;
  if (current.unattended) return "en";
  const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
  return locales && locales->language ? locales->language : "en";
}

}  // namespace

void Configure(Setup setup) { current = std::move(setup); }

std::string SystemLanguage() {
  std::string language = PreferredLocale();
  // Cuts region and encoding off: "de_AT.UTF-8" becomes "de". Without a separator the whole text
  // stays.
  language = language.substr(0, language.find_first_of("_-."));
  for (char& letter : language) letter = static_cast<char>(SDL_tolower(letter));
  return language;
}

std::string SystemLanguageName() {
  icu::UnicodeString name;
  std::string text;
  return icu::Locale(SystemLanguage().c_str()).getDisplayLanguage(icu::Locale::getEnglish(), name).toUTF8String(text);
}

std::string OperatingSystem() {
  const utsname kernel = Kernel();
  return fmt::format("{} {}", kernel.sysname, kernel.release);
}

std::string Model() { return fmt::format("Desktop {}", Kernel().machine); }

const std::string& LaunchLink() { return current.launchLink; }
void ForgetLaunchLink() { current.launchLink.clear(); }

void OpenLink(std::string_view link) {
  if (!IsWebOrMail(link)) {
    log::Warning("Refused to open a link that is no web or mail address: {:?}", link);
    return;
  }
  // Logged before the system is asked, so a link that then fails to open has its line too.
  std::ofstream(current.linksLog, std::ios::app) << link << '\n';
  if (!current.unattended && SDL_OpenURL(std::string(link).c_str()) != 0) {
    log::Warning("Could not open a link: {}", SDL_GetError());
  }
}

std::string Clipboard() {
  const SdlOwned<char> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void SetClipboard(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) log::Warning("Could not copy to the clipboard: {}", SDL_GetError());
}

void Vibrate() { ++vibrations; }

int VibrationCount() { return vibrations; }

void KeepScreenAwake() { SDL_DisableScreenSaver(); }

int TargetFrameRate() { return targetFrameRate; }

// Zero and negative rates become 1.
void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = std::max(1, framesPerSecond); }

}  // namespace morvane::device
