#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "frame/startup/async_steps.h"

namespace morvane::frame {

// Runs a change of language: lets the player pick one, then brings the texts, the world and the screens in line.
class LanguageController : public Component, public IAsyncAwake {
 public:
  // Closes the language window with its animation or, given true, every window at once.
  using CloseWindows = std::function<void(bool atOnce)>;

  // The language buttons outside the game screen and on it. There the level starts anew behind the doors.
  void ChangeLanguage();
  void ChangeLanguageInGame(Action closeSettingDialog = {});

  // What each of them does once the language window has stored the player's choice.
  void ApplyLanguage(const CloseWindows& finish);
  void ApplyLanguageInGame(CloseWindows finish, Action closeSettingDialog);

  Task<> AwakeCall(BreakerHelper& breakerHelper) override;

  // Once at start-up and after every change, when the texts and the world are already those of the new language.
  Event<> ChangeLanguageEvent;

 private:
  void ChangeState();
};

}  // namespace morvane::frame
