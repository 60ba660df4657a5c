/*
 * Asks for a star rating and reports how the player left the window. The host keeps one window of
 * the kind, so SetBeggar sets it up again for each opening. Pressing and sliding lights the stars
 * and moves _index; the release picks the answering text and wakes the rate button. RateOnClick
 * drops _later before it hands the index over and closes, so the EventCloseFinish handler runs
 * _later only when no rating was given.
 */
#include "dialogs/messages/beggar_dialog.h"

#include "dialogs/host/dialog_controller.h"
#include "engine/input/touchable.h"
#include "engine/rig/rig.h"
#include "engine/task/waits.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "frame/localization/localized.h"
#include "frame/storage/prefs.h"
#include "presentation/audio/audio_manager.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/config/remote_values.h"
#include "ui/text.h"
#include "ui/theme.h"

namespace morvane::dialogs {
namespace {

using frame::Prefs;
using presentation::AudioManager;
using presentation::SoundType;

constexpr float kStarFadeSeconds = 0.15f;
constexpr float kLetterSeconds = 0.01f;
// The rate button waits greyed at the foot of the window, and wakes with a pop at the first star.
constexpr float kButtonRestY = ui::kPrimaryButtonSize.y / 2 + ui::kGap;
constexpr float kButtonPop = 0.12f;
constexpr float kHopUnits = 14;
constexpr float kHopSeconds = 0.18f;
constexpr float kHopPause = 1.2f;
// A longer text wraps, and shrinks only where its lines run out; German has a smaller size of its own, which keeps its
// long words whole on their lines.
constexpr float kBodySize = 30;
constexpr float kGermanBodySize = 22;

}  // namespace

// The rate callback receives 0 for the first star up to 4 for the fifth. The later callback runs
// once the window has closed without a rating, just before finish, which runs either way.
void ShowBeggarDialog(analytics::OpenDialogRateUsReportEvent::RateType rateType, std::function<void(int)> rate,
                      Action later, Action finish) {
  Host().Open(&BeggarDialog::SetBeggar, std::move(rate), std::move(later), std::move(finish), rateType);
}

void BeggarDialog::Initialized() {
  Dialog::Initialized();
  for (int index = 0; index < kStars; ++index) {
    Touchable& star = *starBeggars[static_cast<size_t>(index)];
    star.Down.Subscribe(this, [this, index](const Pointer&) { OnDownStar(index); });
    // Sliding is told by Enter, and OnClickStar drops it unless a press came first.
    star.Enter.Subscribe(this, [this, index](const Pointer&) { OnClickStar(index); });
    // The release needs no index: _index still holds the star last pressed or entered.
    star.Up.Subscribe(this, [this](const Pointer&) { OnUpStar(); });
  }
}

void BeggarDialog::SetBeggar(std::function<void(int)> rate, Action later, Action close, RateType rateType) {
  _rate = std::move(rate);
  _later = std::move(later);
  // _index and _isTell keep their values from the last opening. A press overwrites the first, and
  // this flag makes the first release write the second.
  _buttonShow = true;
  buttonRectTransform->SetActive(true);
  rateButton->SetInteractable(false);

  TextStyle style = bodyText->Style();
  // Chosen at each opening, not in Layout, so a change of language between two openings is
  // followed.
  style.size = Prefs::Instance().CurrentLanguage() == frame::Language::De ? kGermanBodySize : kBodySize;
  bodyText->SetStyle(style);
  ui::SetText(*bodyText, "beggar_body");
  chef->Play("like");
  chef->Queue("idle", Rig::Repeat::Loop);
  Prefs::Instance().SetCountShowBeggar(Prefs::Instance().CountShowBeggar() + 1);

  _action = "later";
  frame::Localized& localized = frame::Localized::Instance();
  _thanks = localized.GetLanguageText("beggar_thanks");
  _tell = localized.GetLanguageText("beggar_tell");
  buttonRectTransform->SetY(kButtonRestY);
  // Stars below this index get the _tell text, the others _thanks. With a mark of 3, stars 0 to 2
  // tell and stars 3 and 4 thank.
  _indexStartToStore = remote::Config().MvMobileStoreRedirectMark.Value();
  EventCloseFinish.Subscribe(this, [this, rateType, close = std::move(close)] {
    // Read as the window closes, by when RateOnClick may have turned the action from "later" into
    // "yes".
    analytics::OpenDialogRateUsReportEvent::Send(_action, rateType);
    Call(std::exchange(_later, nullptr));
    Call(close);
  });

  for (const Ref<Node>& star : starCanvasGroups) star->SetAlpha(0);
  EventShowStart.Subscribe(this, [this] { PlayHopHint(); });
}

void BeggarDialog::OnDownStar(int index) {
  _isDown = true;
  DoFadeStars(index);
  StopHopHint();
}

void BeggarDialog::OnClickStar(int index) {
  // Entering the star that is already chosen neither replays the sound nor restarts the fades.
  if (!_isDown || index == _index) return;
  AudioManager::Play(SoundType::BSettingsOther, true);
  DoFadeStars(index);
}

void BeggarDialog::DoFadeStars(int index) {
  _index = index;
  for (int star = 0; star < kStars; ++star) {
    // Index 2 fades stars 0 to 2 in and stars 3 and 4 out, so sliding back darkens stars again.
    tween::Fade(starCanvasGroups[static_cast<size_t>(star)], star <= index ? 1.f : 0.f, kStarFadeSeconds);
  }
}

void BeggarDialog::OnUpStar() {
  if (!std::exchange(_isDown, false)) return;
  const bool isTell = _index < _indexStartToStore;
  // The first release writes a text whatever _isTell was left at; later ones write only when the
  // choice crosses the mark. With a mark of 3, going from star 1 to 2 leaves the text alone, and
  // from 2 to 3 types the other one.
  if (std::exchange(_buttonShow, false)) {
    rateButton->SetInteractable(true);
    tween::PunchScale(buttonRectTransform, kButtonPop, DialogController::kShowDuration);
  } else if (isTell == _isTell) {
    return;
  }
  _isTell = isTell;
  SetTextAnimation(_isTell ? _tell : _thanks);
}

void BeggarDialog::SetTextAnimation(std::string text) {
  // Two running typewriters would both set the visible count of the same label.
  _typewriter.Cancel();
  _typewriter = Spawn(this, Typewriter(std::move(text)));
}

// Writes the text out letter by letter. Its lines are broken once, as for the whole text, so that none jumps.
Task<> BeggarDialog::Typewriter(std::string text) {
  bodyText->SetText(text);
  const int count = bodyText->CharacterCount();
  // The count itself is included, so the last step shows the whole text; an empty text takes one
  // step.
  for (int shown = 0; shown <= count; ++shown) {
    bodyText->SetVisibleCharacters(shown);
    co_await Delay(kLetterSeconds);
  }
}

void BeggarDialog::RateOnClick() {
  if (GetPhase() != Phase::Shown) return;
  _action = "yes";
  // Must be gone before the window closes, or the closing would run it after a rating too.
  _later = nullptr;
  Call(_rate, _index);
  CloseWhenIdle();
}

// The stars hop one after another until the player touches one.
void BeggarDialog::PlayHopHint() {
  for (int star = 0; star < kStars; ++star) {
    Node& node = *starHops[static_cast<size_t>(star)];
    // The growing interval staggers the stars: star 0 first hops after 0.4 s, star 4 after 0.4 + 4
    // * 0.09 = 0.76 s.
    Timeline(&node)
        .AppendInterval(DialogController::kShowDuration + star * kHopSeconds / 2)
        .Append(tween::MoveY(&node, kHopUnits, kHopSeconds).SetEase(Ease::OutQuad))
        .Append(tween::MoveY(&node, 0, kHopSeconds).SetEase(Ease::InQuad))
        .AppendInterval(kHopPause)
        .SetLoops(kForever);
  }
}

void BeggarDialog::StopHopHint() {
  for (const Ref<Node>& hop : starHops) {
    // The hop loops forever, so it has to be killed before the star can glide back to rest.
    tween::KillAll(*hop);
    tween::MoveY(hop, 0, kHopSeconds);
  }
}

void BeggarDialog::Clear() {
  Dialog::Clear();
  _typewriter.Cancel();
  for (const Ref<Node>& hop : starHops) {
    // Here the stars jump to rest without a glide, so that the next opening starts from there.
    tween::KillAll(*hop);
    hop->SetY(0);
  }
  tween::KillAll(*buttonRectTransform);
  // A pop killed halfway leaves the button at an in-between scale.
  buttonRectTransform->SetScale(1);
}

}  // namespace morvane::dialogs
