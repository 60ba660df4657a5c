/*
 * Fills the settings window from the stored preferences and writes the player's changes back to
 * them. Set prepares one opening: it hooks the show and close events, copies the stored values
 * into the switches and sizes the panel, so the widgets made by Layout must exist before it runs.
 * After that a tap goes to its own handler, which may store a value, play a sound or open another
 * window. What outlives a single call is the pending finish callback, the game-screen flag and two
 * tweens, which are killed before they are replaced.
 */
#include "dialogs/settings/settings_dialog.h"

#include <optional>

#include "analytics/reports/settings_tutorial_reports.h"
#include "analytics/reports/user_properties.h"
#include "dialogs/account/about_authors_dialog.h"
#include "dialogs/host/dialog_controller.h"
#include "dialogs/settings/play_service_view.h"
#include "engine/host/device.h"
#include "engine/scene/world.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "frame/device/hardware_buttons_controller.h"
#include "frame/localization/language_controller.h"
#include "frame/registry/manager_singletons.h"
#include "frame/settings/build_settings.h"
#include "frame/startup/application_controller.h"
#include "frame/storage/game_settings.h"
#include "frame/storage/prefs.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/widgets/social_button_view.h"
#include "puzzle/controls/flag_view.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/social/social_platform.h"
#include "ui/text.h"
#include "ui/widgets.h"

namespace morvane::dialogs {
namespace {

using analytics::SettingsClickReportEvent;
using analytics::TypeSettingsClick;
using frame::Prefs;
using presentation::AudioManager;
using presentation::SoundType;

constexpr float kCopyFadeSeconds = 0.3f;
// Counted from the start of the copy sequence, not from the end of the first fade: the note is
// fully visible from 0.3 s to 1.3 s and gone at 1.6 s.
constexpr float kCopiedSeconds = 1.3f;

frame::AudioData& Audio() { return frame::GameSettings::Instance().LocaleData.AudioData; }

std::string LanguageNameKey(frame::Language language) { return "language_" + frame::ToString(language); }

// A static inside the function is built on first use, so a feature can register its button even
// during static initialisation.
std::optional<SettingsFeatureButton>& FeatureButtonSlot() {
  static std::optional<SettingsFeatureButton> button;
  return button;
}

}  // namespace

// There is one slot, so a second registration replaces the first. Layout is where the window looks
// for a button, so one registered after a window is laid out gets no place in that window.
void RegisterSettingsButton(SettingsFeatureButton button) { FeatureButtonSlot() = std::move(button); }

const SettingsFeatureButton* FindSettingsButton() { return FeatureButtonSlot() ? &*FeatureButtonSlot() : nullptr; }

void ShowSettingsDialog(bool isGameScreen, Action finishStayHere) {
  Host().Open(&SettingsDialog::Set, isGameScreen, std::move(finishStayHere));
}

void SettingsDialog::Initialized() {
  Dialog::Initialized();
  ui::SetText(*versionText,
              ui::Literal(fmt::format("v.{} ({})", frame::Settings::kVersion, frame::Settings::kVersionCode)));
  clickSelectionRow->SetActive(remote::Config().MvAlternateLetteringIsActive.Value());
  socialNetworkButtonExit->SetKey("social_out");
}

// The language can change while the window is open, from the language window above it.
void SettingsDialog::SubscribeWhileOpen() {
  frame::Services().LanguageController().ChangeLanguageEvent.Subscribe(WhileOpen(), [this] { ShowLanguage(); });
  ShowLanguage();
}

// The button texts change width with the language, so their common size is worked out again each
// time.
void SettingsDialog::ShowLanguage() {
  const frame::Language language = Prefs::Instance().CurrentLanguage();
  flagView->Show(language);
  ui::SetText(*languageName, LanguageNameKey(language));
  MatchButtonTexts();
}

void SettingsDialog::Set(bool isGameScreen, Action finishStayHere) {
  if (isGameScreen) {
    // Leaving the game screen's window must not also leave the game screen.
    EventCloseStart.Subscribe(this, [this] { frame::Services().HardwareButtonsController().SetBlock(*this, true); });
    EventCloseFinish.Subscribe(this, [this] { frame::Services().HardwareButtonsController().SetBlock(*this, false); });
  }
  _isGameScreen = isGameScreen;
  SetReactionPlayer(true);
  analytics::OpenDialogSettingsReportEvent::Send(isGameScreen);
  _finishStayHere = std::move(finishStayHere);
  EventShowFinish.Subscribe(this, [this] { SetReactionPlayer(false); });
  EventCloseFinish.Subscribe(this, [this] {
    // The exchange empties the field before the call, so the callback runs at most once, and
    // Language can cancel it by clearing the field first.
    if (Action finish = std::exchange(_finishStayHere, {})) finish();
  });
  RefreshSwitches();
  if (featureSlot) {
    // Layout makes featureSlot only when a button is registered and nothing removes one, so the
    // pointer is not null here. An empty isShown counts as hidden.
    const SettingsFeatureButton* button = FindSettingsButton();
    featureSlot->SetActive(button->isShown && button->isShown());
    featureSlot->SetTakesInput(false);
    EventShowFinish.Subscribe(this, [this] { featureSlot->SetTakesInput(true); });
  }
  // Must follow the block above: SocialUpdate reads whether the feature slot is active to choose
  // the panel's height.
  SocialUpdate(true);
  playServiceView->ReInit();
}

void SettingsDialog::SocialUpdate(bool moment) {
  const bool signedIn = remote::CurrentSocialPlatform().IsLoggedIn();
  socialNetworkButtonExit->GetNode().SetActive(signedIn);
  // A height tween still running from an earlier call would go on overwriting the height set
  // below.
  _changeSize.Kill();
  const bool hasFeatureButton = featureSlot && featureSlot->IsActive();
  // Signed in with a feature's button the target is 1040 + 88 = 1128; signed out without one it is
  // 950.
  const float target =
      (signedIn ? kPanelHeightSignedIn : kPanelHeightSignedOut) + (hasFeatureButton ? kFeatureRowHeight : 0.f);
  if (moment) return _frame->SetHeight(target);
  _changeSize = tween::Value(this, _frame->Height(), target, kCopyFadeSeconds,
                             [this](float height) { _frame->SetHeight(height); });
}

void SettingsDialog::InOrOutSocial() {
  SettingsClickReportEvent::Send(TypeSettingsClick::SocialLogout);
  AudioManager::Play(SoundType::BSocial, true);
  remote::BaseSocialPlatform& social = remote::CurrentSocialPlatform();
  if (!social.IsLoggedIn()) return;
  social.LogOut();
  // The panel is updated after 0.3 s rather than at once, and SocialUpdate asks the platform again
  // then, so the button goes only if the sign-out has taken effect by that time.
  tween::After(this, kCopyFadeSeconds, [this] { SocialUpdate(false); }).SetUnscaled();
}

void SettingsDialog::Show() {
  AudioManager::Play(SoundType::PopUpSettings);
  Dialog::Show();
}

void SettingsDialog::RefreshSwitches() {
  music->SetOn(Audio().MusicData.Value());
  sound->SetOn(Audio().SoundData.Value());
  vibration->SetOn(Prefs::Instance().VibrationActivity());
  clickSelection->SetOn(Prefs::Instance().ClickSelectionModeIsOn());
  ui::SetText(*uniqueId, ui::Text("settings_player_id", Prefs::Instance().UniqueIdPlayer()));
  uniqueId->GetNode().SetAlpha(1);
  copied->GetNode().SetAlpha(0);
}

void SettingsDialog::Music(bool on) {
  Audio().MusicData.SetValue(on);
  SettingsClickReportEvent::Send(on ? TypeSettingsClick::MusicUnmute : TypeSettingsClick::MusicMute);
  AudioManager::Play(on ? SoundType::CbOn : SoundType::CbOff, true);
  if (on) {
    AudioManager::RestartPlayMusic(false);
  } else {
    AudioManager::MusicStop();
  }
  analytics::RupMusicUserProperty::Send();
}

void SettingsDialog::Sound(bool on) {
  // Stored before the click is played, so the setting already reads on by then. Switching off
  // plays nothing, unlike in Music.
  Audio().SoundData.SetValue(on);
  SettingsClickReportEvent::Send(on ? TypeSettingsClick::SoundUnmute : TypeSettingsClick::SoundMute);
  if (on) AudioManager::Play(SoundType::CbOn, true);
  analytics::RupSoundUserProperty::Send();
}

void SettingsDialog::VibrationOnClick(bool on) {
  // The tap that says "off" is still felt; the one that says "on" already is.
  if (!on) AudioManager::Play(SoundType::CbOff, true);
  Prefs::Instance().SetVibrationActivity(on);
  if (on) AudioManager::Play(SoundType::CbOn, true);
  SettingsClickReportEvent::Send(TypeSettingsClick::VibrationMute);
}

void SettingsDialog::ClickSelectionMode(bool on) {
  Prefs::Instance().SetClickSelectionModeIsOn(on);
  SettingsClickReportEvent::Send(on ? TypeSettingsClick::AlternateLetteringUnmute
                                    : TypeSettingsClick::AlternateLetteringMute);
}

void SettingsDialog::Language() {
  frame::LanguageController& controller = frame::Services().LanguageController();
  if (!_isGameScreen) return controller.ChangeLanguage();
  controller.ChangeLanguageInGame([this] {
    // Cleared before closing: the close handler from Set would otherwise run a callback meant for
    // a player who stays in the same level.
    _finishStayHere = {};
    CloseMoment();
  });
}

void SettingsDialog::AboutAuthors() {
  analytics::OpenDialogAboutReportEvent::Send();
  AudioManager::Play(SoundType::BSettingsOther, true);
  ShowAboutAuthorsDialog();
}

void SettingsDialog::Rs() {
  AudioManager::Play(SoundType::BSettingsOther, true);
  using RateType = analytics::OpenDialogRateUsReportEvent::RateType;
  frame::ApplicationController::ShowBeggar(_isGameScreen ? RateType::Pause : RateType::Setting, {});
}

void SettingsDialog::CopyUniqueId() {
  device::SetClipboard(Prefs::Instance().UniqueIdPlayer());
  _copySequence.Kill();
  // No second copy can be tapped until the sequence ends and its callback turns the button on
  // again, so the fades of two copies do not overlap.
  uniqueIdButton->SetInteractable(false);
  _copySequence = Timeline(this)
                      .Append(tween::Fade(copied, 1, kCopyFadeSeconds))
                      .Join(tween::Fade(uniqueId, 0, kCopyFadeSeconds))
                      .Insert(kCopiedSeconds, tween::Fade(copied, 0, kCopyFadeSeconds))
                      .Insert(kCopiedSeconds, tween::Fade(uniqueId, 1, kCopyFadeSeconds))
                      .AppendCallback([this] { uniqueIdButton->SetInteractable(true); });
}

}  // namespace morvane::dialogs
