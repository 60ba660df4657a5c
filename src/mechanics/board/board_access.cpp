/*
 * Gives the mechanics short ways to the level in play and runs the two effects that start or end
 * at a cell: coins paid out and a plume flown in. The accessors ask the game controller on each
 * call and store nothing, so they follow a change of level.
 */
#include "mechanics/board/board_access.h"
#include "frame/registry/manager_singletons.h"
#include "puzzle/grid/letter_view.h"

#include <algorithm>

#include "engine/particles/particles.h"
#include "engine/tween/tweens.h"
#include "engine/util/random.h"
#include "frame/pools/pool_manager.h"
#include "frame/storage/game_settings.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/vfx/plume_view.h"
#include "presentation/vfx/vfx_manager.h"
#include "puzzle/flow/game_controller.h"
#include "puzzle/grid/salver_words.h"
#include "puzzle/grid/table_panels.h"

namespace morvane::mechanics {

puzzle::LevelState& Level() { return frame::Services().GameController().LevelState(); }
puzzle::SalverWords& Grid() { return Level().SalverWords; }
puzzle::GameStateProcess& Play() { return frame::Services().GameController().GameStateProcess(); }

// Copies the pointers into a list of the base type; the cells themselves are shared.
HintRules::Cells AsCells(std::span<puzzle::LetterView* const> views) { return {views.begin(), views.end()}; }

Views AsViews(std::span<puzzle::Cell* const> cells) {
  Views views;
  // Every cell of the board in play is a view.
  for (puzzle::Cell* cell : cells) views.push_back(static_cast<puzzle::LetterView*>(cell));
  return views;
}

// A new list in grid order; it doesn't change when cells open later, so ask again after opening
// some.
Views ClosedCells() {
  Views closed;
  std::ranges::copy_if(Grid().LetterViews(), std::back_inserter(closed),
                       [](const puzzle::LetterView* cell) { return !cell->IsSuccessLetter; });
  return closed;
}

void FlyMoney(Vec2 from, int coins, analytics::ResourceType flow) {
  if (coins <= 0) return;
  // The amount changes before the flight starts, so the balance doesn't depend on the animation
  // reaching its end.
  frame::GameSettings::Instance().LocaleData.CoinsData.ChangeValue(flow, coins, {}, false);
  frame::Services().VfxManager().Play(presentation::VfxType::Coins, coins, from,
                                      presentation::FlySettingType::Mechanic);
}

void FlyPlume(Object& owner, std::optional<Vec2> from, puzzle::LetterView& cell, float seconds, Action arrive) {
  if (!from) {
    // Bound to the owner and to the same delay as the flight, so callers can time their next step
    // alike in both cases.
    tween::After(&owner, seconds, std::move(arrive));
    return;
  }
  presentation::AudioManager::Play(presentation::SoundType::SfxWordToCell);
  using presentation::PlumeView;
  PlumeView& plume = frame::SharedPool<PlumeView>().Pop(Grid().TablePanels().CurrentLettersPanelRectTransform());
  plume.GetNode().SetWorldPosition(*from);
  plume.Play(PlumeView::PlumeType::Default);
  // The sign is random too, so the plume arcs to either side of its straight way.
  const float power = Random::Shared().Range(-1.f, 1.f) * kWorldUnit;
  // Its last sparks fade on the cell before it goes back.
  const float linger = plume.ParticleSystem().Settings().life.max;
  // The callbacks run later and test this reference first, as the plume may be gone by then.
  const Ref<PlumeView> ref = plume;
  // Two moments matter: at `seconds` the sparks stop and `arrive` runs, and only after the linger
  // does the plume return to its pool. A flight of 0.5 s with sparks living up to 1 s returns it
  // at 1.5 s.
  Timeline(&owner)
      .Insert(0,
              tween::Jump(plume.GetNode(), cell.GetNode().WorldPosition(), power, 1, seconds).SetEase(Ease::InOutCubic))
      .InsertCallback(seconds,
                      [ref] {
                        if (ref) ref->ParticleSystem().Stop();
                      })
      .InsertCallback(seconds, std::move(arrive))
      .InsertCallback(seconds + linger, [ref] {
        if (ref) ref->ReturnInPool();
      });
}

}  // namespace morvane::mechanics
