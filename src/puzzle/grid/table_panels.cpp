/*
 * Brings the idle board in from one canvas width away while the current one leaves on the other
 * side, then hides the old board and reports back. `_index` changes before the slide starts, so
 * the entering board already counts as the current one while it moves.
 */
#include "puzzle/grid/table_panels.h"

#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "presentation/audio/audio_manager.h"

namespace morvane::puzzle {
namespace {

constexpr float kSlideSeconds = 0.7f;
// Later than the 0.7 s slide, so the old board is out of view when it is switched off.
constexpr float kFinishAt = 0.8f;

}  // namespace

void TablePanels::ShowPanel(bool isMoment, Action finish) {
  if (_index < 0) {
    _index = 0;
    tablePanels[_index]->SetActive(true);
    return finish();
  }
  Node* leaving = tablePanels[_index];
  _index = 1 - _index;
  Node* entering = tablePanels[_index];

  const float distance = world::CanvasSize().x;
  entering->SetX(distance);
  entering->SetActive(true);
  presentation::AudioManager::Play(presentation::SoundType::SfxClothChange);

  const float seconds = isMoment ? 0 : kSlideSeconds;
  _slide = Timeline(this)
               .Append(tween::MoveX(leaving, -distance, seconds).SetEase(Ease::InOutQuart))
               .Join(tween::MoveX(entering, 0, seconds).SetEase(Ease::InOutQuart))
               .InsertCallback(kFinishAt, [leaving, finish = std::move(finish)] {
                 leaving->SetActive(false);
                 finish();
               });
}

}  // namespace morvane::puzzle
