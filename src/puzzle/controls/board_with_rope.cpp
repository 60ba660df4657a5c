/*
 * Lowers a sign on ropes with a message and an animated chef, holds it long enough to be read, and
 * pulls it up again. The named methods each build a text and pass it with a type to the common
 * Show, which takes the clip, depth and stay for that type from a table and plays everything as
 * one timeline. Meanwhile LateUpdate fits the ropes to the moving panel.
 */
#include "puzzle/controls/board_with_rope.h"

#include <algorithm>

#include "dialogs/host/dialog_controller.h"
#include "engine/rig/rig.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/util/strings.h"
#include "frame/localization/localized.h"
#include "presentation/audio/audio_manager.h"

namespace morvane::puzzle {
namespace {

using Type = BoardWithRope::TypeBoardWithRope;
using Host = dialogs::DialogController;
using presentation::AudioManager;
using presentation::SoundType;

// A new type needs an entry in kSettings at its own index, as Show reads the table without a
// bounds check.
struct BoardWithRopeSetting {
  const char* chefClip;
  // How far below the top the sign stops.
  float depth;
  // Until it is pulled up, before the time to read is added.
  float staySeconds;
};

// A note that comes during play stays high, to hide little of the grid.
constexpr float kHigh = 84;
constexpr float kLow = 290;

// In the order of the types.
constexpr BoardWithRopeSetting kSettings[] = {
    {"idle", kHigh, 1.4f},      {"like_idle", kHigh, 1.2f}, {"idle", kHigh, 1.4f},    {"idle", kHigh, 1.6f},
    {"like_idle", kHigh, 0.9f}, {"idle", kLow, 0.9f},       {"clapping", kLow, 0.9f},
};

constexpr float kDropSeconds = 0.45f;
constexpr float kPullSeconds = 0.3f;
constexpr float kStepPauseAtLetter = 0.03f;

std::string TextOf(std::string_view key) { return frame::Localized::Instance().GetLanguageText(key); }

std::string TextAbout(std::string_view key, std::string_view word) {
  return strings::Format(TextOf(key), fmt::format("<color=#FFDB5E>{}</color>", strings::ToUpper(word)));
}

}  // namespace

void BoardWithRope::ShowWithRope(std::string_view word) { Show(TextAbout("board_not_on_menu", word), Type::WithRope); }

void BoardWithRope::ShowFound(std::string_view word) { Show(TextAbout("board_found", word), Type::Found); }

void BoardWithRope::ShowLength() { Show(TextOf("board_length"), Type::LengthTwo); }

void BoardWithRope::ShowSwipeLetters() { Show(TextOf("board_swipe_letters"), Type::SwipeLetters); }

void BoardWithRope::ShowExtra() { Show(TextOf("board_extra"), Type::Extra); }

void BoardWithRope::ShowComplicatedLevelWarning(Action onHide) {
  Show(TextOf("board_hard_level"), Type::ComplicatedLevelWarning, std::move(onHide));
}

void BoardWithRope::ShowStartSessionOpenLetters(int lettersCount, Action onComplete) {
  Show(TextOf(lettersCount > 1 ? "board_gift_letters" : "board_gift_letter"), Type::StartSessionOpenLetters,
       std::move(onComplete));
}

void BoardWithRope::LateUpdate() {
  if (!panel->IsActive()) return;
  const float ceiling = GetNode().LocalRect().max.y - _ceiling;
  for (const Ref<Node>& rope : ropes) {
    // The rope's position is brought into this node's space, where `ceiling` is measured, so that
    // the two can be subtracted.
    const float foot = GetNode().ToLocal(rope->WorldPosition()).y;
    // A ceiling at 500 and a foot at 420 give a height of 80, if the rope is that long. A foot
    // above the ceiling gives 0 rather than a negative height, and a wide gap stops at the rope's
    // full length.
    rope->SetHeight(std::clamp(ceiling - foot, 0.f, kRopeSize.y));
  }
}

void BoardWithRope::Show(const std::string& text, Type type, Action onComplete) {
  // A request during another sign is not queued. Its text is dropped, but its callback runs at
  // once, so a caller waiting for the sign can go on.
  if (IsPlaying()) return Call(onComplete);
  const BoardWithRopeSetting& setting = kSettings[static_cast<size_t>(type)];
  AudioManager::Play(SoundType::PopUpPlateIn);
  panel->SetActive(true);
  // Only the alpha is reset here, as the previous pull left the panel at kDefaultY.
  panel->SetAlpha(0);
  chef->Loop(setting.chefClip);
  chilli->SetActive(type == Type::ComplicatedLevelWarning);
  bodyText->SetText(text);

  // Counted after SetText, so that the new text decides. With a stay of 1.4 and 40 characters the
  // pull starts at 1.4 + 1.2 = 2.6 seconds and ends at 2.9. The time runs from the start of the
  // drop, so those 0.45 seconds are part of it.
  const float hideAt = setting.staySeconds + kStepPauseAtLetter * bodyText->CharacterCount();
  Timeline(this)
      .Insert(0, tween::MoveY(panel, -setting.depth, kDropSeconds).SetEase(Host::ShowAnimationCurve()))
      .Insert(0, tween::Fade(panel, 1, kDropSeconds).SetEase(Ease::OutCubic))
      .InsertCallback(hideAt, [] { AudioManager::Play(SoundType::PopUpPlateOut); })
      .Insert(hideAt, tween::MoveY(panel, kDefaultY, kPullSeconds).SetEase(Host::kHideEase))
      .Insert(hideAt, tween::Fade(panel, 0, kPullSeconds).SetEase(Host::kHideEase))
      .OnComplete(this, [this, onComplete = std::move(onComplete)] {
        // The panel is switched off before the callback, so the caller's code runs with the sign
        // already put away and LateUpdate idle.
        panel->SetActive(false);
        Call(onComplete);
      });
}

}  // namespace morvane::puzzle
