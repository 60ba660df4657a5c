/*
 * Builds the timelines for a word that is accepted and for one that is traced again. Success times
 * one flight, sends each traced letter to the cell at the same position in the list, lights the
 * cells and then calls back; Duplicate gives each cell a short shake of its own. The callbacks
 * hold plain references and pointers to the tiles, so cells and letters must stay alive until
 * those have run.
 */
#include "puzzle/grid/salver_words_animation.h"

#include "engine/tween/tweens.h"
#include "frame/pools/pool_manager.h"
#include "presentation/audio/audio_manager.h"
#include "puzzle/grid/cell_effects.h"
#include "puzzle/grid/salver_words.h"

namespace morvane::puzzle::SalverWordsAnimation {
namespace {

using State = StateViewHelper::State;

// A flight takes time for each world unit, and short ones get extra, so that all take about as long.
constexpr float kStepDuration = 0.05f;
constexpr float kScaleAddedTime = 0.2f;
constexpr float kScaleAboveCenter = 1.1f;

constexpr float kCrossingDelay = 0.4f;
constexpr float kPopSeconds = 0.2f;
constexpr float kPopScale = 1.1f;
constexpr float kShakeSeconds = 0.3f;

// The added time fades to nothing as the distance nears the board's width: a flight over a quarter
// of the width gains 0.2 * 0.75 = 0.15 s. The width is a divisor, so the board must be laid out
// before.
float GetDuration(const Rect& board, Vec2 target, Vec2 source) {
  const float distance = glm::distance(target, source);
  const float seconds = distance / kWorldUnit * kStepDuration + kScaleAddedTime * (1 - distance / board.Width());
  return target.y > board.Center().y ? seconds * kScaleAboveCenter : seconds;
}

void Fly(Timeline& timeline, LetterView& letter, const Node& cell, float seconds) {
  letter.AddState(State::Right);
  timeline.Insert(0, tween::Resize(letter, cell.Size(), seconds))
      .Insert(0, tween::Move(letter, cell.WorldPosition(), seconds, tween::Space::World))
      .InsertCallback(seconds, [&letter] { letter.ReturnInPool(); });
}

void PlayStars(LetterView& cell) {
  auto& stars = frame::SharedPool<SuccessEffectParticleSystem>().Pop();
  stars.SetParentAndDefaultPosition(cell.GetNode(), cell.SizePercent());
  stars.Play();
  // 0.4 s, as long as the cell takes to grow and shrink back.
  tween::After(stars, 2 * kPopSeconds, [&stars] { stars.ReturnInPool(); });
}

void LightUp(Timeline& timeline, LetterView& cell, float at) {
  timeline
      .InsertCallback(at,
                      [&cell] {
                        cell.AddState(State::Right);
                        PlayStars(cell);
                      })
      .Insert(at, tween::Scale(cell, kPopScale, kPopSeconds))
      .InsertCallback(at + kPopSeconds, [&cell] { cell.AddState(State::Success); })
      .Insert(at + kPopSeconds, tween::Scale(cell, 1, kPopSeconds).SetEase(Ease::InQuad));
}

}  // namespace

void Success(SalverWords& grid, std::span<LetterView* const> cells, std::span<LetterView* const> letters,
             Action finish) {
  // Only the first letter and the first cell are measured. All letters share the result and land
  // together, however far apart they started.
  const float flight = letters.empty() ? 0
                                       : GetDuration(grid.GetNode().WorldRect(), cells[0]->GetNode().WorldPosition(),
                                                     letters[0]->GetNode().WorldPosition());
  Timeline timeline(grid);
  // There must be at least as many cells as letters, since a letter without a cell would neither
  // fly nor return to its pool.
  for (size_t k = 0; k < cells.size(); ++k) {
    const bool isFlown = k < letters.size();
    const float at = isFlown ? flight : flight + kCrossingDelay;
    if (isFlown) Fly(timeline, *letters[k], cells[k]->GetNode(), flight);
    LightUp(timeline, *cells[k], at);
    if (k > 0) continue;
    timeline.InsertCallback(at, [] { presentation::AudioManager::Play(presentation::SoundType::SfxWordCell); });
  }
  // This is when the first cells turn to Success. Crossing cells start only 0.2 s later, so
  // `finish` must not count on their looks being final.
  timeline.InsertCallback(flight + kPopSeconds, [finish = std::move(finish)] { Call(finish); });
}

void Duplicate(float degrees, std::span<LetterView* const> cells) {
  for (LetterView* cell : cells) {
    cell->AddState(State::Duplicate);
    Timeline(cell->GetNode())
        .Append(tween::PunchRotation(cell, degrees, kShakeSeconds))
        .InsertCallback(kShakeSeconds / 2, [cell] { cell->AddState(State::Success); })
        .AppendCallback([cell] { cell->GetNode().SetRotation(0); });
  }
}

}  // namespace morvane::puzzle::SalverWordsAnimation
