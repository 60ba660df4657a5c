/*
 * Turns closed cells into coin cells, flies a coin to each and pays when such a cell opens.
 * Generate or Owe marks a cell and puts it on `_unshown`; when its plume lands, the cell leaves
 * that list and gets its view. From then on UseCell pays for it, while a cell that opens earlier
 * pays through UseCellWithoutView. The list is what keeps these two ways from both paying for one
 * coin.
 */
#include "mechanics/hints/coin_logic_mechanic.h"
#include "puzzle/grid/letter_view.h"

#include "analytics/reports/hint_reports.h"
#include "analytics/reports/resource_type.h"
#include "engine/tween/tweens.h"
#include "engine/util/enums.h"
#include "engine/util/random.h"
#include "frame/registry/manager_singletons.h"
#include "frame/storage/game_settings.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/vfx/vfx_manager.h"
#include "puzzle/grid/salver_words.h"
#include "remote/config/remote_configs_manager.h"

namespace morvane::mechanics {
namespace {

using analytics::ResourceType;
using puzzle::LetterView;

constexpr float kCashBackDelay = 0.1f;

// Flows whose coin cells pay the cash-back price; any other pays a single coin.
bool PaysFullPrice(ResourceType flow) {
  return flow == ResourceType::MechanicsHintCashback || flow == ResourceType::MechanicsTrain;
}

}  // namespace

CoinLogicMechanic::CoinLogicMechanic() : MarkerMechanic("coin") {}

Views CoinLogicMechanic::Generate(remote::MvHintCashBackSettingsData::HintType hintType) {
  const auto& map = remote::Config().MvHintCashBackSettingsData.Data()->HintsCashbackSettingsMap;
  const auto weights = map.find(hintType);
  if (weights == map.end()) return {};
  const int count = HintRules::DrawCashBackCount(weights->second, Random::Shared());
  const Views marked = AsViews(HintRules::MarkCoinCells(AsCells(Grid().LetterViews()), count, Random::Shared()));
  // Listed before the coins fly, so that a cell opened during the delay or the flight still pays.
  for (LetterView* cell : marked) _unshown.emplace_back(*cell);
  analytics::HintCashbackReportEvent::Send(static_cast<int>(marked.size()));
  return marked;
}

void CoinLogicMechanic::GiveCashBack(remote::MvHintCashBackSettingsData::HintType hintType, std::optional<Vec2> from,
                                     float duration) {
  for (LetterView* coin : Generate(hintType)) {
    // The cell may be gone when the delay ends, so the callback holds a Ref and tests it.
    const Ref<LetterView> cell = *coin;
    tween::After(this, kCashBackDelay, [this, cell, from, duration] {
      if (cell) FlyCoin(*cell, from, duration);
    });
  }
}

bool CoinLogicMechanic::IsUnavailableLetter(const LetterView& cell) {
  return cell.IsSuccessLetter || cell.IndexTypeMechanic != puzzle::Mechanic::Coin;
}

void CoinLogicMechanic::FlyCoin(LetterView& cell, std::optional<Vec2> from, float duration) {
  if (IsUnavailableLetter(cell)) from.reset();
  const Ref<LetterView> ref = cell;
  FlyPlume(*this, from, cell, duration, [this, ref] {
    // Asked again on landing, since the cell can open during the flight. Its coin was then paid
    // without a view, and one made now would sit on an open cell.
    if (!ref || IsUnavailableLetter(*ref)) return;
    ForgetUnshown(*ref);
    presentation::AudioManager::Play(presentation::SoundType::SfxHint);
    ref->ReturnMechanicPool(false);
    ref->ReInitMechanicView(true);
    if (ref->BaseMechanicView) PlayThenIdle(*ref->BaseMechanicView, MarkerClip::Show);
  });
}

int CoinLogicMechanic::Pay(const puzzle::Cell& cell, Vec2 from) {
  const auto named = ParseEnum<ResourceType>(cell.MechanicValue);
  // A value that names no flow counts as cash-back and so pays the full price. With a letter price
  // of 5, such a cell gives 5 coins, and one that names a flow outside PaysFullPrice gives 1.
  const ResourceType flow = named.value_or(ResourceType::MechanicsHintCashback);
  const int coins = PaysFullPrice(flow) ? remote::Config().MvStarWordLetterPrice.Value() : 1;
  frame::GameSettings::Instance().LocaleData.CoinsData.ChangeValue(flow, coins, {}, false);
  // A single coin flies, whatever the cell pays: the counter counts up to the new balance as it lands.
  frame::Services().VfxManager().Play(presentation::VfxType::Coins, 1, from, presentation::FlySettingType::Mechanic);
  return coins;
}

void CoinLogicMechanic::Owe(LetterView& cell, ResourceType flow) {
  cell.IndexTypeMechanic = puzzle::Mechanic::Coin;
  cell.MechanicValue = std::string(EnumName(flow));
  // Taken off before it is added, so a cell marked twice is still listed once.
  ForgetUnshown(cell);
  _unshown.emplace_back(cell);
}

bool CoinLogicMechanic::TakeOwed(LetterView& cell) {
  // ForgetUnshown stands first because it must run even when the other tests fail. After true the
  // cell is off the list and UseCellWithoutView pays nothing for it, so the caller has to show the
  // coin.
  return ForgetUnshown(cell) && !IsUnavailableLetter(cell) && !cell.BaseMechanicView;
}

bool CoinLogicMechanic::ForgetUnshown(const LetterView& cell) {
  return std::erase_if(_unshown, [&cell](const Ref<LetterView>& unshown) { return unshown.Get() == &cell; }) > 0;
}

void CoinLogicMechanic::OpenLevel(frame::Town& /*town*/) { _unshown.clear(); }

void CoinLogicMechanic::UseCellWithoutView(LetterView& cell) {
  // Removal is also the test: a second call finds no entry and pays nothing.
  if (ForgetUnshown(cell)) Pay(cell, cell.GetNode().WorldPosition());
}

// Pays without a look at `_unshown`, because FlyCoin takes the cell off that list before it makes
// the view.
void CoinLogicMechanic::UseCell(LetterView& cell, puzzle::BaseMechanicView& view) {
  Pay(cell, cell.GetNode().WorldPosition());
  view.ReturnInPool();
}

}  // namespace morvane::mechanics
