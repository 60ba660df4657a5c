/*
 * Turns the actions of the settings, legal and tutorial windows into named events and hands them
 * to Report. The senders keep no state between calls, so an event goes out whenever its sender is
 * called, repeats included. Names and parameter keys are plain strings that reach the backends as
 * written, so changing one starts a new series there. The tutorial senders take their event name
 * from the caller instead.
 */
#include "analytics/reports/settings_tutorial_reports.h"

#include "analytics/core/report.h"
#include "engine/util/enums.h"
#include "frame/localization/language.h"
#include "remote/social/social_platform.h"

namespace morvane::analytics {

void SettingsClickReportEvent::Send(TypeSettingsClick type) {
  using enum TypeSettingsClick;
  // Built on the first call and kept. A new enumerator needs its row here, since the action sent
  // is looked up in this table.
  static const EnumNames<TypeSettingsClick> keys{
      {MusicMute, "music_mute"},
      {MusicUnmute, "music_unmute"},
      {SoundMute, "sound_mute"},
      {SoundUnmute, "sound_unmute"},
      {Awards, "awards"},
      {Rating, "rating"},
      {Language, "language"},
      {SocialLogout, "social_logout"},
      {VibrationMute, "vibration_mute"},
      {AlternateLetteringMute, "alternate_lettering_mute"},
      {AlternateLetteringUnmute, "alternate_lettering_unmute"},
  };
  Report("settings_click", {{"action", std::string(keys.Name(type))}});
}

void OpenDialogSettingsReportEvent::Send(bool inGame) {
  // The window's place is part of the event name, not a parameter: true gives
  // "open_dialog_settings_in_game", false "open_dialog_settings_in_main".
  Report(std::string("open_dialog_settings_in_") + (inGame ? "game" : "main"));
}

void SettingsChangeLangReportEvent::Send(frame::Language from, frame::Language to) {
  Report("settings_change_lang", {{"from", frame::ToString(from)}, {"to", frame::ToString(to)}});
}

void OpenDialogAboutReportEvent::Send() { Report("open_dialog_about"); }

void OpenDialogGameStateReportEvent::Send() { Report("open_dialog_game_state"); }

void GameStateSelectionReportEvent::Send(bool isLocal) { Report("game_state_selection", {{"is_locale", isLocal}}); }

void OpenDialogSocialLoginEvent::Send(int socialType) {
  // The cloud's offer names the store of the platform; this desktop build stands in for a phone without Android.
  const std::string type =
      socialType == 0 ? remote::SocialNetworkExtension::StringValue(remote::CurrentSocialPlatform().SocialPlatform())
                      : "app_store";
  Report("open_dialog_social_login", {{"social_type", type}});
}

void LeadBoardClickSettingDialogReportEvent::Send() { Report("lead_board_click_setting_dialog"); }

void AchievementsClickSettingDialogReportEvent::Send() { Report("achievements_click_setting_dialog"); }

void TermsUseOpenDialogReportEvent::Send() { Report("terms_use_open_dialog"); }

void TermsUseAcceptReportEvent::Send() { Report("terms_use_accept"); }

void TermsUseAgreeReportEvent::Send(bool agree) { Report("terms_use_agree", {{"agree", agree}}); }

void TermsUseClickUrlReportEvent::Send(TermsUseClickUrl url) {
  Report("terms_use_click_url", {{"url_type", std::string(EnumName(url))}});
}

void TutorialDialogReportEvent::Send(std::string_view name, bool isShow, bool isUse) {
  // isUse counts only for a close: (true, false) sends show=show, (false, false) sends
  // close=not_use.
  if (isShow) {
    Report(std::string(name), {{"show", "show"}});
  } else {
    Report(std::string(name), {{"close", isUse ? "use" : "not_use"}});
  }
}

void TutorialDialogButtonReportEvent::Send(std::string_view name) { Report(std::string(name)); }

}  // namespace morvane::analytics
