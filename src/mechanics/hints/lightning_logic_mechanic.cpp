/*
 * Opens a group of cells with one hint, their flights starting a moment apart. Use reports,
 * charges and settles how many cells to open, then passes on to UseSpecial, which can also be
 * called directly and charges nothing. UseSpecial turns play off, has HintRules choose the cells,
 * marks them open and schedules a HintLogicMechanic::FlyHint for each. The flights share one
 * Group, and the last of them is flagged so that the level is checked once.
 */
#include "mechanics/hints/lightning_logic_mechanic.h"
#include "dialogs/tutorials/tutorials_manager.h"
#include "frame/registry/manager_singletons.h"
#include "puzzle/grid/letter_view.h"

#include "analytics/reports/hint_reports.h"
#include "engine/tween/tweens.h"
#include "engine/util/enums.h"
#include "engine/util/random.h"
#include "frame/storage/game_settings.h"
#include "mechanics/hints/coin_logic_mechanic.h"
#include "mechanics/hints/hint_button_view.h"
#include "mechanics/hints/hint_logic_mechanic.h"
#include "puzzle/grid/salver_words.h"
#include "puzzle/state/game_state_process.h"
#include "remote/config/remote_configs_manager.h"
#include "remote/documents/hint_documents.h"

namespace morvane::mechanics {
namespace {

using puzzle::LetterView;
using remote::LightningOpenTypeConfigData;

constexpr float kLightningSeconds = 0.8f;
constexpr float kBetweenCells = 0.1f;

// Built on the first call, so an override can be set whatever the order in which other statics are
// initialised.
std::function<std::optional<int>()>& CountOverride() {
  static std::function<std::optional<int>()> count;
  return count;
}

}  // namespace

void LightningLogicMechanic::SetCountOverride(std::function<std::optional<int>()> count) {
  CountOverride() = std::move(count);
}

void LightningLogicMechanic::OpenLevel(frame::Town& town) { _button.ReInit(town); }

void LightningLogicMechanic::Use(Views cells, std::optional<Vec2> from, bool isVideo, bool isDecreaseAmountOrCoins) {
  const auto openType = remote::Config().MvLightningOpenType.Data();
  // Sent ahead of the charge, so the coins and free hints in the report are those from before
  // paying.
  analytics::ClickHintReportEvent::Send({.mechanic = puzzle::Mechanic::Lightning,
                                         .enoughCoins = frame::GameSettings::Instance().LocaleData.CoinsData.Amount() -
                                                            remote::Config().MvLightningHintCost.Value() >=
                                                        0,
                                         .isVideo = isVideo,
                                         .amountFree = _button.AmountFree(),
                                         .lightningType = EnumName(openType->LightningOpenTypeValue())},
                                        Level());
  if (isDecreaseAmountOrCoins && !isVideo) _button.DecreaseFreeOrCoins();
  frame::Services().TutorialsManager().GetHintTutorialsHelper().StopTutorials();
  int count = openType->LightningOpenTypeValue() == LightningOpenTypeConfigData::LightningOpenType::Random
                  ? openType->CountRandom()
                  : -1;
  // An override replaces the count for either open type: 3 gives three random cells even where the
  // configuration asks for the most frequent letter. An empty result leaves the count as it was.
  if (const std::optional<int> tested = CountOverride() ? CountOverride()() : std::nullopt) count = *tested;
  UseSpecial(std::move(cells), from, 0, kLightningSeconds, count, isVideo);
}

void LightningLogicMechanic::UseSpecial(Views cells, std::optional<Vec2> from, float timeStart, float duration,
                                        int countOpenRandom, bool isVideo) {
  Play().SetGameActivity(false);
  const Views chosen = AsViews(HintRules::LightningCells(AsCells(cells), countOpenRandom, Random::Shared()));
  // No cell will land to bring about the level check, so it is made here.
  if (chosen.empty()) {
    Grid().CheckSuccessGame(false, {}, 0, false);
    return;
  }
  const bool playTutorialInfoWord = !Grid().IsLastStep(static_cast<int>(chosen.size()));
  // All are marked before the first flight starts. The later ones wait for their turn, and a hint
  // used meanwhile could otherwise choose them again.
  for (LetterView* cell : chosen) cell->IsSuccessLetter = true;

  auto group = std::make_shared<HintLogicMechanic::Group>();
  auto& hints = frame::Services().Get<HintLogicMechanic>();
  for (size_t i = 0; i < chosen.size(); ++i) {
    const Ref<LetterView> cell = *chosen[i];
    const bool isLast = i + 1 == chosen.size();
    // Four cells with a timeStart of 0 set off at 0, 0.1, 0.2 and 0.3 seconds, the fourth as the
    // last. A view may be gone when its turn comes, hence the test inside.
    tween::After(this, timeStart + kBetweenCells * static_cast<float>(i),
                 [&hints, group, cell, from, duration, playTutorialInfoWord, isLast] {
                   if (cell) hints.FlyHint(group, *cell, from, duration, playTutorialInfoWord, isLast);
                 });
  }
  // A lightning won by a video gives no coins back. The call runs at once, while the flights are
  // still to come.
  if (!isVideo)
    frame::Services().Get<CoinLogicMechanic>().GiveCashBack(HintLogicMechanic::HintType::Lightning, from, duration);
}

}  // namespace morvane::mechanics
