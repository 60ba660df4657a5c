/*
 * Runs an event's opening as one timeline: the dimmer fades in, the rig plays its clips, the panel
 * grows into place and the overlay fades away. Play and Stop share the sequence, the panel and its
 * place at rest, so an interrupted run can be undone. SetVisible is the common switch for the
 * overlay's node and its rig.
 */
#include "engagement/events/show_events_dialog_animation.h"

#include "engine/rig/rig.h"
#include "engine/tween/tweens.h"
#include "presentation/audio/audio_manager.h"

namespace morvane::engagement {
namespace {

constexpr float kFade = 0.3f;
// The opening starts once the dimmer has come up.
constexpr float kOpeningAt = 0.3f;
// The panel sets off this long before the opening ends, and takes this long to arrive.
constexpr float kPanelAhead = 0.25f;
constexpr float kPanelGrow = 0.7f;

}  // namespace

void ShowEventsDialogAnimation::Play(Action finishShow, Node& panel, Node& background) {
  // Must come before the panel's position is read: a run still under way has the panel off its
  // place, and that offset would be taken for the place at rest.
  Stop();
  _panel = &panel;
  const float opening = rig->ClipLength(ClipName(Clip::Opening));
  const float panelAt = opening - kPanelAhead;
  const Vec2 rest = _panelRest = panel.Position();

  panel.SetPosition(rest + anchoredPanel);
  panel.SetScale(0);
  rig->Clear();
  SetVisible(true);
  presentation::AudioManager::Play(presentation::SoundType::MvPopUpLetter);
  _sequence = Timeline(this)
                  .Insert(0, tween::Fade(background, 1, kFade).SetEase(Ease::OutQuad))
                  .InsertCallback(kOpeningAt, [this] { rig->Play(ClipName(Clip::Opening)); })
                  .Insert(panelAt, tween::Scale(panel, 1, kPanelGrow).SetEase(Ease::OutBack))
                  .Insert(panelAt, tween::Fade(panel, 1, kFade).SetEase(Ease::OutQuad))
                  .Insert(panelAt, tween::Move(panel, rest, kPanelGrow).SetEase(Ease::InOutQuad))
                  .InsertCallback(kOpeningAt + opening, [this] { rig->Play(ClipName(Clip::AfterOpening)); })
                  .InsertCallback(panelAt + kPanelGrow,
                                  [this, finishShow = std::move(finishShow)] {
                                    rig->Loop(ClipName(Clip::Idle));
                                    // Runs before the overlay's closing fade, so the window is
                                    // told that it is open while the overlay is still
                                    // disappearing.
                                    if (finishShow) finishShow();
                                  })
                  .Append(tween::Fade(GetNode(), 0, kFade).SetEase(Ease::InQuad))
                  .AppendCallback([this] { SetVisible(false); });
}

void ShowEventsDialogAnimation::Stop() {
  // Once a run has ended by itself, its last callback has already hidden the overlay and the panel
  // is left alone.
  if (!_sequence.IsActive()) return;
  _sequence.Kill();
  SetVisible(false);
  if (Node* panel = _panel.Get()) {
    panel->SetScale(1);
    panel->SetPosition(_panelRest);
  }
}

void ShowEventsDialogAnimation::SetVisible(bool isVisible) {
  // The closing fade leaves the alpha at 0, so showing the node again has to set it back as well
  // as activate it.
  GetNode().SetAlpha(isVisible ? 1 : 0);
  GetNode().SetActive(isVisible);
  if (!isVisible) rig->Clear();
}

}  // namespace morvane::engagement
