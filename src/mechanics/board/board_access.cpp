#include "mechanics/board/board_access.h"
#include "puzzle/grid/letter_view.h"
#include "frame/registry/manager_singletons.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "engine/util/random.h"
#include "frame/pools/pool_manager.h"
#include "frame/storage/game_settings.h"
#include "mechanics/hints/plume_view.h"
#include "presentation/audio/audio_manager.h"
#include "puzzle/flow/game_controller.h"
#include "puzzle/grid/salver_words.h"
#include "puzzle/grid/table_panels.h"

namespace morvane::mechanics {

puzzle::LevelState& Level() { return frame::Services().GameController().LevelState(); }
puzzle::SalverWords& Grid() { return Level().SalverWords; }
puzzle::GameStateProcess& Play() { return frame::Services().GameController().GameStateProcess(); }

HintRules::Cells AsCells(std::span<puzzle::LetterView* const> views) { return {views.begin(), views.end()}; }

Views AsViews(std::span<puzzle::Cell* const> cells) {
  Views views;
  // Every cell of the board in play is a view.
  for (puzzle::Cell* cell : cells) views.push_back(static_cast<puzzle::LetterView*>(cell));
  return views;
}

Views ClosedCells() {
  Views closed;
  std::ranges::copy_if(Grid().LetterViews(), std::back_inserter(closed),
                       [](const puzzle::LetterView* cell) { return !cell->IsSuccessLetter; });
  return closed;
}

void FlyMoney(Vec2 /*from*/, int coins, analytics::ResourceType flow) {
  if (coins <= 0) return;
  frame::GameSettings::Instance().LocaleData.CoinsData.ChangeValue(flow, coins, {}, true);
  // TODO(vfx): fly the coins from `from` to the counter (VfxManager::Play, VfxType::Coins, setting Mechanic) and let the
  // counter catch up as they land, instead of at once.
}

void FlyPlume(Object& owner, std::optional<Vec2> from, puzzle::LetterView& cell, float seconds, Action arrive) {
  if (!from) {
    tween::After(&owner, seconds, std::move(arrive));
    return;
  }
  presentation::AudioManager::Play(presentation::SoundType::SfxWordToCell);
  PlumeView& plume = frame::SharedPool<PlumeView>().Pop(Grid().TablePanels().CurrentLettersPanelRectTransform());
  plume.GetNode().SetWorldPosition(*from);
  plume.Play();
  const float power = Random::Shared().Range(-1.f, 1.f) * kWorldUnit;
  const Ref<PlumeView> ref = plume;
  Timeline(&owner)
      .Insert(0, tween::Jump(plume.GetNode(), cell.GetNode().WorldPosition(), power, 1, seconds).SetEase(Ease::InOutCubic))
      .InsertCallback(seconds,
                      [ref] {
                        if (ref) ref->Land();
                      })
      .InsertCallback(seconds, std::move(arrive))
      .InsertCallback(seconds + PlumeView::kLingerSeconds, [ref] {
        if (ref) ref->ReturnInPool();
      });
}

}  // namespace morvane::mechanics
